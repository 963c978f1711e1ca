// The paper tape in other regional forms than the United States ones: entries
// are read and results written in the user's forms.

#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "tape/tape_entry.h"
#include "tape/tape_keys.h"
#include "tape/tape_session.h"
#include "widgets/regional_forms.h"

namespace quorvex::tape {
namespace {

using Lines = std::vector<std::string>;

Locale FormsOf(const char* name) {
    return RegionalFormsOf(QLocale(QString::fromLatin1(name)));
}

TapeSession SessionAfter(const char* locale, const Lines& entries) {
    TapeSession session(FormsOf(locale));
    for (const std::string& entry : entries)
        session.Enter(entry);
    return session;
}

TEST(TapeForms, EntriesAreReadAndResultsWrittenInTheUsersForms) {
    struct Case {
        const char* locale;
        Lines entries;
        Lines lines;
        const char* result;
    };
    const Case cases[] = {
        // A comma is the decimal sign and a point groups thousands.
        {"de_DE", {"100", "x10,5"}, {"100", "x10,5=1.050,00"}, "1.050,00"},
        {"de_DE", {"1.000", "+0,25", "10%"}, {"1.000", "+0,25=1.000,25", "*10%=100,03"}, "100,03"},
        // A leading decimal sign gains its zero, and a bare number adds.
        {"de_DE", {"1", ",5"}, {"1", "+0,5=1,50"}, "1,50"},
        // In German forms a point groups: "1.5" is no number there.
        {"de_DE", {"1", "x1.5"}, {"1"}, "1,00"},
        // France groups with a narrow no-break space; a typed space groups too.
        {"fr_FR", {"1 000", "/8"}, {"1 000", "/8=125,00"}, "125,00"},
        {"fr_FR", {"2000", "x1,5"}, {"2000", "x1,5=3\u202F000,00"}, "3\u202F000,00"},
        // India groups by two above the thousands.
        {"en_IN", {"1000", "x150"}, {"1000", "x150=1,50,000.00"}, "1,50,000.00"},
        // The United States forms as always.
        {"en_US", {"100", "x10.5"}, {"100", "x10.5=1,050.00"}, "1,050.00"},
    };
    for (const Case& c : cases) {
        const TapeSession session = SessionAfter(c.locale, c.entries);
        EXPECT_EQ(session.Lines(), c.lines) << c.locale << " " << c.entries.back();
        EXPECT_EQ(session.ResultText(), c.result) << c.locale << " " << c.entries.back();
    }
}

TEST(TapeForms, RollbackAndDecimalsStayInTheUsersForms) {
    TapeSession session = SessionAfter("de_DE", {"1000", "/3", "+0,5"});
    session.Rollback();
    EXPECT_EQ(session.ResultText(), "333,33");
    EXPECT_FLOAT_EQ(session.LastValue(), 333.33f);
    session.ChooseDecimals(Decimals::Five);
    EXPECT_EQ(session.ResultText(), "333,33");
    session.Enter("x1,5");
    // Worked in 32-bit floating point, as in every forms.
    EXPECT_EQ(session.Lines().back(), "x1,5=499,99499");
    session.ChooseDecimals(Decimals::Two);
    EXPECT_EQ(session.ResultText(), "499,99");
    EXPECT_DOUBLE_EQ(session.LastResult(), 499.99);
    // A bare first entry that is no number is worked out again in the forms.
    TapeSession first = SessionAfter("de_DE", {"x5", "+1.000"});
    first.Rollback();
    EXPECT_EQ(first.ResultText(), "0,00");
}

TEST(TapeForms, KeysOfANumberGoOnWithTheFirstEntry) {
    // On an empty tape a character that is no part of a number enters the
    // number typed so far; the forms say which are part of one.
    const std::string french = ",\u202F -";
    EXPECT_EQ(DecideTapeKey(true, false, ' ', french), KeyAction::Insert);
    EXPECT_EQ(DecideTapeKey(true, false, ' '), KeyAction::FirstEntry);
    EXPECT_EQ(DecideTapeKey(true, false, '\'', ".'-"), KeyAction::Insert);
    EXPECT_EQ(DecideTapeKey(true, false, 'x', french), KeyAction::FirstEntry);
    EXPECT_EQ(DecideTapeKey(false, false, '-', french), KeyAction::Prefix);
}

TEST(TapeForms, TheInputErrorShowsItsSamplesInTheUsersForms) {
    EXPECT_EQ(InputErrorText(Locale::UnitedStates()), kInputErrorText);
    const std::string german = InputErrorText(FormsOf("de_DE"));
    EXPECT_NE(german.find("*10,50 or 10,50* or x10,50 or 10,50x\r\n"), std::string::npos);
    EXPECT_EQ(german.find("10.50"), std::string::npos);
}

}  // namespace
}  // namespace quorvex::tape
