// The main window in other regional forms than the United States ones: the
// solver's fields and lines, its money captions, the tape and the Edit menu
// follow the user's forms.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "core/ascii_chars.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "main_window_fixture.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/regional_forms.h"
#include "worked_examples.h"

namespace quorvex::testing {
namespace {

// Each test picks its regional forms before any window exists, so the one shared fixture can run
// the same checks in German, French, Indian, Swiss and United States forms.
class RegionalFormsWindowTest : public MainWindowTest {
protected:
    // The window is built by each test, in its forms.
    void SetUp() override {}
    // The forms go into the platform before StartWindow, so the window reads them while it is
    // built; a test may call this again to start over in other forms.
    void StartIn(const char* locale) {
        platform.forms = RegionalFormsOf(QLocale(QString::fromLatin1(locale)));
        StartWindow();
    }
    CashFlowPanel& Panel() const { return *window->cashFlowPanel(); }
    QLineEdit* Field(SolverField figure) const { return Panel().field(figure); }
    QLineEdit* EntryBox() const { return window->mathPanel()->entryBox(); }
    // Tape lines top to bottom, as the list shows them.
    QStringList Tape() const {
        QStringList lines;
        for (int i = 0; i < window->mathPanel()->tapeList()->count(); ++i)
            lines << window->mathPanel()->tapeList()->item(i)->text();
        return lines;
    }
    // The Return key commits the typed entry as a tape line; typing alone does not.
    void EnterOnTape(const QString& entry) {
        TypeInto(EntryBox(), entry);
        QTest::keyClick(EntryBox(), Qt::Key_Return);
    }
    const EditMenu& Edit() const { return window->editMenu(); }
};

// In de_DE, a 10.000 loan at 12% over 12 months pays 888,49 a month. The other German cases solve
// that loan back for its rate or its periods, or solve other sums. In en_IN, 1,00,00,000 is ten
// million, a thousand times that loan, so the payment is 8,88,487.89. In fr_FR, a 1 000 payment
// gives ten times the German future value for a 100 payment.
TEST_F(RegionalFormsWindowTest, SolverReadsAndAnswersInTheUsersForms) {
    struct Case {
        const char* locale;
        // Same order as Panel().fields(); an empty text means the field is left blank, and that
        // figure is the one to solve.
        std::array<const char*, 5> fields;  // rate, PV, FV, periods, PMT as typed
        SolverField button;
        const char* line;
    };
    const Case cases[] = {
        {"de_DE",
         {"12", "10.000", "", "12", ""},
         SolverField::Payment,
         "Payment per Month = 888,49\u00A0\u20AC"},
        {"de_DE", {"", "10.000", "", "12", "888,49"}, SolverField::Rate, "Rate = 12,00% per annum"},
        {"de_DE", {"12", "10000", "", "", "1.000"}, SolverField::Periods, "Periods = 10,59 months"},
        {"de_DE",
         {"6", "", "", "120", "100"},
         SolverField::FutureValue,
         "Future value = 16.387,93\u00A0\u20AC"},
        {"de_DE",
         {"7,5", "", "", "120", "100"},
         SolverField::PresentValue,
         "Present value = 8.424,47\u00A0\u20AC"},
        // France groups with a narrow no-break space; a typed space groups too.
        {"fr_FR",
         {"6", "", "", "120", "1 000"},
         SolverField::FutureValue,
         "Future value = 163\u202F879,35\u00A0\u20AC"},
        // India groups by two above the thousands.
        {"en_IN",
         {"12", "1,00,00,000", "", "12", ""},
         SolverField::Payment,
         "Payment per Month = \u20B98,88,487.89"},
        // Switzerland groups with "\u2019", typed as "'".
        {"de_CH",
         {"12", "10'000", "", "12", ""},
         SolverField::Payment,
         "Payment per Month = 888.49\u00A0CHF"},
    };
    for (const Case& c : cases) {
        StartIn(c.locale);
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            // Blank fields are not typed into at all, so they stay empty.
            if (*c.fields[i] != '\0')
                TypeInto(Panel().fields()[i], QString::fromUtf8(c.fields[i]));
        }
        // The fields must keep each text exactly as typed, so the forms' grouping and decimal
        // marks pass the field's input filter.
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(Panel().fields()[i]->text(), QString::fromUtf8(c.fields[i])) << c.line;
        // ASSERT rather than EXPECT, because clicking a disabled button would fail every check
        // after it for a reason that is hard to see.
        ASSERT_TRUE(Panel().solveButton(c.button)->isEnabled()) << c.line;
        QTest::mouseClick(Panel().solveButton(c.button), Qt::LeftButton);
        EXPECT_EQ(Panel().resultBox()->text(), QString::fromUtf8(c.line));
        // Any message box means the typed figures were refused.
        EXPECT_TRUE(platform.messages.empty()) << c.line;
    }
}

// A United States line with its figures in other forms: each "$" amount in
// the forms' money form, each other figure with their separators.
std::string LineInForms(const std::string& line, const Locale& forms) {
    // Walks the line once: text is copied a character at a time, and each figure is replaced whole
    // by its text in the forms.
    std::string written;
    for (std::size_t i = 0; i < line.size();) {
        // A '$' starts a money figure only if a digit follows it; its digits then begin just after
        // the sign.
        const bool money = line[i] == '$';
        std::size_t end = money ? i + 1 : i;
        // A lone '$' or any character that does not start a figure is copied as it is.
        if (end == line.size() || !IsDigit(line[end])) {
            written += line[i++];
            continue;
        }
        // A '.' or ',' belongs to the figure only when a digit follows it. In "= $1,500.00." the
        // figure is "1,500.00" and the full stop at the end is copied as text.
        while (end < line.size() &&
               (IsDigit(line[end]) || ((line[end] == '.' || line[end] == ',') &&
                                       end + 1 < line.size() && IsDigit(line[end + 1])))) {
            ++end;
        }
        // The '$' itself is left out; for money it is rebuilt by the currency format.
        const std::string figure = line.substr(money ? i + 1 : i, end - (money ? i + 1 : i));
        // Money is read back to a number and formatted as "Currency", so the forms decide both the
        // symbol and where it goes. Other figures, such as a rate or a count, only have their
        // separators changed from United States ones to the forms' ones.
        written += money ? FormatValue(NumberFromText(figure), "Currency", forms)
                         : NumberTextInForms(figure, Locale::UnitedStates(), forms);
        i = end;
    }
    return written;
}

TEST_F(RegionalFormsWindowTest, CashFlowWorkedExamplesGiveTheirFiguresInGermanForms) {
    int examples = 0;
    for (const WorkedExample& example : WorkedExamples()) {
        // Only worked examples for the cash-flow solver are run here; std::get_if gives null for
        // examples of other windows.
        const auto* in = std::get_if<CashFlowInputs>(&example.window);
        if (in == nullptr)
            continue;
        // Counted so that the check at the end can tell whether any example ran.
        ++examples;
        StartIn("de_DE");
        const PeriodOptions& options = window->periodOptions();
        // Term, day basis and due option are clicked before any field is typed, matching the order
        // a user would follow.
        QTest::mouseClick(options.termOption(in->term), Qt::LeftButton);
        // The day-basis choice applies only to the daily term, so it is clicked only then.
        if (in->term == tvm::Term::Daily)
            QTest::mouseClick(options.dayBasisOption(in->days), Qt::LeftButton);
        QTest::mouseClick(options.dueOption(in->due), Qt::LeftButton);
        for (std::size_t i = 0; i < in->fields.size(); ++i) {
            // The examples store their figures in United States forms; they are typed as a German
            // user would type them. An empty figure stays empty and is skipped.
            const std::string typed =
                NumberTextInForms(in->fields[i], Locale::UnitedStates(), platform.forms);
            if (!typed.empty())
                TypeInto(Panel().fields()[i], QString::fromStdString(typed));
        }
        QTest::mouseClick(Panel().solveButton(in->solve), Qt::LeftButton);
        EXPECT_EQ(Panel().resultBox()->text().toStdString(),
                  LineInForms(example.line, platform.forms))
            << example.name;
    }
    // Guards against a loop that passes because it ran no example, such as when the examples list
    // loses its cash-flow entries.
    EXPECT_GT(examples, 3);
}

TEST_F(RegionalFormsWindowTest, MoneyCaptionsShowTheUsersSymbol) {
    struct Case {
        const char* locale;
        QStringList captions;  // rate, PV, FV, periods, PMT
    };
    // The "C" locale has no currency of its own and falls back to the dollar, just like en_US.
    const Case cases[] = {
        {"de_DE", {"Annual %", "PV \u20AC", "FV \u20AC", "Months", "PMT \u20AC"}},
        {"en_IN", {"Annual %", "PV \u20B9", "FV \u20B9", "Months", "PMT \u20B9"}},
        {"de_CH", {"Annual %", "PV CHF", "FV CHF", "Months", "PMT CHF"}},
        {"en_US", {"Annual %", "PV $", "FV $", "Months", "PMT $"}},
        {"C", {"Annual %", "PV $", "FV $", "Months", "PMT $"}},
    };
    for (const Case& c : cases) {
        StartIn(c.locale);
        QStringList captions;
        for (SolverField figure : kSolverFields)
            captions << Panel().label(figure)->text();
        EXPECT_EQ(captions, c.captions) << c.locale;
    }
}

TEST_F(RegionalFormsWindowTest, FieldsTakeTheCharactersOfTheUsersNumbers) {
    struct Case {
        const char* locale;
        SolverField figure;
        const char* typed;
        const char* kept;
    };
    // Refused characters are dropped one at a time and the rest is kept. "a1.234,5-" in a
    // present-value field loses the letter and the minus and keeps "1.234,5". In en_US, "1 234'5"
    // loses the space and the apostrophe and keeps "12345".
    const Case cases[] = {
        // Only the rate takes a minus sign; letters never pass.
        {"de_DE", SolverField::PresentValue, "a1.234,5-", "1.234,5"},
        {"de_DE", SolverField::Rate, "-2,5", "-2,5"},
        {"fr_FR", SolverField::PresentValue, "1 234,5", "1 234,5"},
        {"de_CH", SolverField::PresentValue, "1'234.5", "1'234.5"},
        // The United States forms take no space and no apostrophe.
        {"en_US", SolverField::PresentValue, "1 234'5", "12345"},
    };
    for (const Case& c : cases) {
        StartIn(c.locale);
        TypeInto(Field(c.figure), QString::fromUtf8(c.typed));
        EXPECT_EQ(Field(c.figure)->text(), QString::fromUtf8(c.kept)) << c.locale << " " << c.typed;
    }
}

// Ten monthly periods are 10/12 of a year, shown in German forms with a decimal comma and 15
// decimals. Going back to monthly gives a plain "10".
TEST_F(RegionalFormsWindowTest, PeriodsFollowATermChangeInTheUsersForms) {
    StartIn("de_DE");
    TypeInto(Field(SolverField::Periods), QStringLiteral("10"));
    QTest::mouseClick(window->periodOptions().termOption(tvm::Term::Annual), Qt::LeftButton);
    EXPECT_EQ(Field(SolverField::Periods)->text(), "0,833333333333333");
    QTest::mouseClick(window->periodOptions().termOption(tvm::Term::Monthly), Qt::LeftButton);
    EXPECT_EQ(Field(SolverField::Periods)->text(), "10");
}

// 100 times 10,5 is 1.050,00, and dividing by 0,5 gives 2.100,00. Each tape line is shown in
// German forms.
TEST_F(RegionalFormsWindowTest, TapeReadsAndShowsTheUsersForms) {
    StartIn("de_DE");
    EnterOnTape(QStringLiteral("100"));
    EnterOnTape(QStringLiteral("x10,5"));
    EXPECT_EQ(Tape(), (QStringList{"100", "x10,5=1.050,00"}));
    EXPECT_EQ(window->mathPanel()->resultBox()->text(), "1.050,00");
    // The instruction text gives its sample figure in the user's forms as well.
    EXPECT_TRUE(window->mathPanel()->instructions()->text().endsWith("(not 0,10%)."));
    // A trailing operator turns into a leading one, as in every forms.
    TypeInto(EntryBox(), QStringLiteral("0,5/"));
    EXPECT_EQ(Tape().back(), "/0,5=2.100,00");
    // Rollback undoes the division, so the result goes back to 1.050,00.
    window->mathPanel()->Rollback();
    EXPECT_EQ(window->mathPanel()->resultBox()->text(), "1.050,00");
    QTest::mouseClick(window->mathPanel()->decimalOption(tape::Decimals::Five), Qt::LeftButton);
    EXPECT_EQ(window->mathPanel()->resultBox()->text(), "1050");

    // A space groups where the forms group with one: it is part of the first number.
    StartIn("fr_FR");
    TypeInto(EntryBox(), QStringLiteral("1 000"));
    EXPECT_EQ(EntryBox()->text(), "1 000");
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    EnterOnTape(QStringLiteral("x2,5"));
    EXPECT_EQ(Tape(), (QStringList{"1 000", "x2,5=2\u202F500,00"}));
}

// In German forms "x1.5" is not a number the tape accepts. The message gives its samples in German
// forms, and the tape keeps only its first line.
TEST_F(RegionalFormsWindowTest, TapeInputErrorShowsSamplesInTheUsersForms) {
    StartIn("de_DE");
    EnterOnTape(QStringLiteral("5"));
    EnterOnTape(QStringLiteral("x1.5"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains("x10,50 or 10,50x"));
    EXPECT_EQ(Tape(), QStringList{"5"});
}

TEST_F(RegionalFormsWindowTest, EditMenuWorksOnTheUsersNumbers) {
    StartIn("de_DE");
    QLineEdit* rate = Field(SolverField::Rate);
    // The rate field has the focus, so the Edit menu's commands act on its text.
    rate->setFocus();
    rate->setText(QStringLiteral("1.234,50"));
    rate->deselect();
    platform.clipboard = QStringLiteral("2,5");
    // Emitting aboutToShow makes the menu work out its enabled states, as opening it would.
    emit Edit().menu->aboutToShow();
    EXPECT_TRUE(Edit().invert->isEnabled());
    EXPECT_TRUE(Edit().paste->isEnabled());
    // "1.234,50" inverts to "-1234,5": the grouping and the trailing zero are dropped, and the
    // decimal comma is kept.
    Edit().invert->trigger();
    EXPECT_EQ(rate->text(), "-1234,5");
    Edit().invert->trigger();
    EXPECT_EQ(rate->text(), "1234,5");
    // A text in the United States forms is no number here.
    platform.clipboard = QStringLiteral("1,234.50");
    emit Edit().menu->aboutToShow();
    EXPECT_FALSE(Edit().paste->isEnabled());
    // Pi goes into the tape's entry box, not into the focused rate field, with eight decimals and
    // a decimal comma.
    Edit().pastePi->trigger();
    EXPECT_EQ(EntryBox()->text(), "3,14159265");
}

}  // namespace
}  // namespace quorvex::testing
