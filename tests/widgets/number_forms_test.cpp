// The shared widgets in other regional forms than the United States ones: the
// characters the figure fields take, Invert and the Edit menu's rules on the
// user's numbers, money captions, result boxes and the leading value that
// empties a field.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <memory>

#include "widgets/edit_menu_rules.h"
#include "widgets/field_rules.h"
#include "widgets/key_filters.h"
#include "widgets/money_caption.h"
#include "widgets/number_invert.h"
#include "widgets/regional_forms.h"
#include "widgets/result_box.h"

namespace quorvex::testing {
namespace {

// FormsOf builds the program's Locale from a QLocale name such as "de_DE", so each case names its
// forms the same way.
Locale FormsOf(const char* name) {
    return RegionalFormsOf(QLocale(QString::fromLatin1(name)));
}

// Each string holds the ten digits, then the decimal separator, then the grouping characters the
// field also takes; for de_DE that gives "," before ".".
TEST(NumberForms, FiguresTakeTheSeparatorsAndMinusSignsOfTheForms) {
    struct Case {
        const char* locale;
        const char* figure;  // FigureCharacters
        const char* minus;   // MinusCharacters
    };
    const Case cases[] = {
        {"C", "0123456789.,", "-"},
        {"en_US", "0123456789.,", "-"},
        {"de_DE", "0123456789,.", "-"},
        {"en_IN", "0123456789.,", "-"},
        // A narrow no-break space groups; the keyboard's space and the
        // no-break space stand for it.
        {"fr_FR", "0123456789,\u202F \u00A0", "-"},
        // The typographic apostrophe groups; the keyboard's "'" stands for it.
        {"de_CH", "0123456789.\u2019'", "-"},
        // Swedish writes its minus as U+2212.
        {"sv_SE", "0123456789,\u00A0 \u202F", "-\u2212"},
    };
    for (const Case& c : cases) {
        const Locale forms = FormsOf(c.locale);
        EXPECT_EQ(FigureCharacters(forms), QString::fromUtf8(c.figure)) << c.locale;
        EXPECT_EQ(MinusCharacters(forms), QString::fromUtf8(c.minus)) << c.locale;
    }
    // The forms of the United States give the same characters as the fixed kFigureCharacters
    // constant.
    EXPECT_EQ(FigureCharacters(Locale::UnitedStates()), kFigureCharacters);
}

// Each text is read in its own forms: German reads "1.234,50" as 1234.5 and rejects the United
// States "1,234.50", and en_IN takes the grouping of "1,00,000".
TEST(NumberForms, InvertWorksOnTheUsersNumbers) {
    struct Case {
        const char* locale;
        const char* text;
        std::optional<std::string> inverted;
    };
    const Case cases[] = {
        {"de_DE", "1.234,50", "-1234,5"},    {"de_DE", "-0,5", "0,5"},
        {"de_DE", "1,234.50", std::nullopt}, {"fr_FR", "1 234,5", "-1234,5"},
        {"en_IN", "1,00,000", "-100000"},    {"en_US", "1,000.50", "-1000.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvertedNumberText(c.text, FormsOf(c.locale)), c.inverted) << c.locale << c.text;
}

// The fields not set here keep their defaults; in German forms the rules read "2,5" as a figure,
// so Invert is on, and take "1.234,50" as a figure to paste.
TEST(NumberForms, EditMenuReadsFiguresInTheUsersForms) {
    EditContext context;
    context.textField = true;
    context.text = "2,5";
    context.clipboard = "1.234,50";
    const Locale german = FormsOf("de_DE");
    const EditMenuStates inGerman = EditMenuStatesFor(context, PasteTakes::Number, german);
    EXPECT_TRUE(inGerman.paste);
    EXPECT_TRUE(inGerman.invert);
    context.clipboard = "1,234.50";
    EXPECT_FALSE(EditMenuStatesFor(context, PasteTakes::Number, german).paste);
    // The call without forms reads the United States text that the German forms refuse.
    EXPECT_TRUE(EditMenuStatesFor(context, PasteTakes::Number).paste);
}

// The window's "$" is replaced by the forms' currency symbol, which may be longer than one
// character, as "CHF" is; text without "$" is kept as it is, and the C forms keep "$".
TEST(NumberForms, MoneyCaptionsShowTheFormsSymbol) {
    EXPECT_EQ(MoneyCaption(QStringLiteral("PV $"), FormsOf("de_DE")), "PV \u20AC");
    EXPECT_EQ(MoneyCaption(QStringLiteral("PMT $"), FormsOf("ja_JP")), "PMT \uFFE5");
    EXPECT_EQ(MoneyCaption(QStringLiteral("Loan $ amount"), FormsOf("de_CH")), "Loan CHF amount");
    EXPECT_EQ(MoneyCaption(QStringLiteral("Annual %"), FormsOf("de_DE")), "Annual %");
    EXPECT_EQ(MoneyCaption(QStringLiteral("PV $"), FormsOf("C")), "PV $");
}

// The result box gives back its text unchanged, no-break spaces included, on one line or several.
TEST(NumberForms, ResultBoxGivesBackTheNoBreakSpacesOfMoney) {
    ResultBox box(nullptr);
    box.setText(QStringLiteral("Payment per Month = 888,49\u00A0\u20AC"));
    EXPECT_EQ(box.text(), QStringLiteral("Payment per Month = 888,49\u00A0\u20AC"));
    box.setText(QStringLiteral("IRR = 10,00%\nNPV = 5,00\u00A0\u20AC"));
    EXPECT_EQ(box.text(), QStringLiteral("IRR = 10,00%\nNPV = 5,00\u00A0\u20AC"));
}

// With emptyWithoutFigure a field whose value is zero in its forms is emptied when it gets focus:
// "0,00" becomes empty, while "0,50" and "1.000,00" stay as they are.
TEST(NumberForms, AFieldWithoutAFigureIsEmptiedInTheUsersForms) {
    struct Case {
        const char* locale;
        const char* text;
        const char* afterFocus;
    };
    const Case cases[] = {
        {"de_DE", "0,00", ""},     {"de_DE", "0,50", "0,50"}, {"de_DE", "1.000,00", "1.000,00"},
        {"en_US", "0.50", "0.50"}, {"en_US", "0.00", ""},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        FieldRuleSet rules;
        rules.emptyWithoutFigure = true;
        rules.forms = FormsOf(c.locale);
        new FieldRules(field, nullptr, std::move(rules));
        field->setText(QString::fromUtf8(c.text));
        window.show();
        // Focus goes to the other field first, so the later setFocus is a real change of focus.
        other->setFocus();
        // Qt sends focus events only to widgets in the active window, so the window is made active
        // before the field gets focus.
        QApplication::setActiveWindow(&window);
        field->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.afterFocus)) << c.locale << " " << c.text;
    }
}

}  // namespace
}  // namespace quorvex::testing
