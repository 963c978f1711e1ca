/*
 * Tests the date calculator's core: CalculateDates, ResultLine, DateEcho and HandOverText.
 * CalculateDates reads FROM and TO texts. A date in TO gives a signed day count, a number in TO
 * gives a date with its weekday, and unreadable input gives no result, which Answer shows as
 * "(nothing)". Answers beyond the calendar's ends throw instead of giving nothing. DateEcho shows
 * a typed text as a date, or empty text when it is none, and HandOverText gives text only for a
 * day count.
 */
#include "datecalc/date_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "expect_calc_error.h"

namespace quorvex::datecalc {
namespace {

using quorvex::testing::NameFromCase;

// What Calculate shows for two texts; "(nothing)" when it does nothing.
std::string Answer(const std::string& from, const std::string& to) {
    // An empty optional means the input could not be read; otherwise ResultLine turns the result
    // into the line the window shows.
    const std::optional<DateResult> result = CalculateDates(from, to);
    return result ? ResultLine(*result) : "(nothing)";
}

// One table row: a name used for the test's name, the FROM and TO texts, and the line expected
// back.
struct CalcCase {
    std::string name;
    std::string from;
    std::string to;
    std::string expected;
};

class Calculate : public ::testing::TestWithParam<CalcCase> {};

TEST_P(Calculate, ShowsTheAnswer) {
    EXPECT_EQ(Answer(GetParam().from, GetParam().to), GetParam().expected);
}

// The count is TO minus FROM. 2000 is divisible by 400 and so has 29 February, giving 2 days from
// 28 February to 1 March. 1900 is divisible by 100 but not by 400, so the same span is 1 day.
INSTANTIATE_TEST_SUITE_P(
    DaysBetween, Calculate,
    ::testing::Values(CalcCase{"later TO date", "4/18/97", "5/1/97", "13"},
                      CalcCase{"earlier TO date is negative", "5/1/97", "4/18/97", "-13"},
                      CalcCase{"same day", "4/18/1997", "Apr 18, 1997", "0"},
                      CalcCase{"times of day are dropped", "4/18/97 23:30", "4/19/97 0:10", "1"},
                      CalcCase{"leap day in 2000", "2/28/2000", "3/1/2000", "2"},
                      CalcCase{"no leap day in 1900", "2/28/1900", "3/1/1900", "1"},
                      CalcCase{"mixed forms", "18 April 1997", "1997-05-01", "13"},
                      CalcCase{"across the year windows", "12/31/1999", "1/1/00", "1"},
                      CalcCase{"whole calendar range", "1/1/100", "12/31/9999", "3615899"}),
    NameFromCase());

// Fractions go to the earlier whole day. 1.5 from 18 April lands on the 19th, and -0.5 lands on
// the 17th. 18:00 plus 0.5 stays on the 18th because the time is dropped before the days are
// added.
INSTANTIATE_TEST_SUITE_P(
    DatePlusDays, Calculate,
    ::testing::Values(
        CalcCase{"thirty days on", "4/18/97", "30", "18-May-1997 (Sunday)"},
        CalcCase{"ten days back", "4/18/97", "-10", "8-Apr-1997 (Tuesday)"},
        CalcCase{"a day and a half on shows the day", "4/18/97", "1.5", "19-Apr-1997 (Saturday)"},
        CalcCase{"half a day back falls on the day before", "4/18/97", "-0.5",
                 "17-Apr-1997 (Thursday)"},
        CalcCase{"the FROM time of day is dropped", "4/18/97 18:00", "0.5", "18-Apr-1997 (Friday)"},
        CalcCase{"grouped thousands are a thousand days", "4/18/97", "1,000",
                 "13-Jan-2000 (Thursday)"},
        CalcCase{"trailing minus", "4/18/97", "10-", "8-Apr-1997 (Tuesday)"}),
    NameFromCase());

// Two-digit years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s. Three or more digits are
// taken as written.
INSTANTIATE_TEST_SUITE_P(
    TwoDigitYears, Calculate,
    ::testing::Values(CalcCase{"29 is 2029", "1/1/29", "0", "1-Jan-2029 (Monday)"},
                      CalcCase{"30 is 1930", "1/1/30", "0", "1-Jan-1930 (Wednesday)"},
                      CalcCase{"00 is 2000", "1-Jan-00", "0", "1-Jan-2000 (Saturday)"},
                      CalcCase{"three digits stand", "1/1/100", "0", "1-Jan-100 (Friday)"}),
    NameFromCase());

// Empty, unreadable or impossible input yields no result at all, not an error.
INSTANTIATE_TEST_SUITE_P(
    DoesNothing, Calculate,
    ::testing::Values(CalcCase{"days with an empty FROM", "", "30", "(nothing)"},
                      CalcCase{"days with an unreadable FROM", "someday", "30", "(nothing)"},
                      CalcCase{"a date with an empty FROM", "", "5/1/97", "(nothing)"},
                      CalcCase{"an unreadable TO", "4/18/97", "soon", "(nothing)"},
                      CalcCase{"a day its month lacks", "4/18/97", "2/30/1997", "(nothing)"},
                      CalcCase{"both empty", "", "", "(nothing)"}),
    NameFromCase());

// 12/31/9999 and 1/1/100 are the calendar's ends, as in the whole-range case, so one day past
// either throws. So does a count of 1e300 days.
TEST(Calculate, RefusesAnswersOutsideTheCalendar) {
    EXPECT_TRUE(quorvex::testing::ThrowsCalcErrorContaining(
        [] { return CalculateDates("12/31/9999", "1"); }, ""));
    EXPECT_TRUE(quorvex::testing::ThrowsCalcErrorContaining(
        [] { return CalculateDates("1/1/100", "-1"); }, ""));
    EXPECT_TRUE(quorvex::testing::ThrowsCalcErrorContaining(
        [] { return CalculateDates("4/18/97", "1e300"); }, ""));
}

struct EchoCase {
    std::string name;
    std::string text;
    std::string expected;
};

class Echo : public ::testing::TestWithParam<EchoCase> {};

TEST_P(Echo, ShowsTheTextAsADate) {
    EXPECT_EQ(DateEcho(GetParam().text), GetParam().expected);
}

// Every accepted form gives the same date. A bare number, a half-typed date, a day its month lacks
// and empty text all echo as empty.
INSTANTIATE_TEST_SUITE_P(
    AcceptedForms, Echo,
    ::testing::Values(EchoCase{"month day short year", "4/18/97", "18-Apr-1997 Friday"},
                      EchoCase{"dashes", "4-18-1997", "18-Apr-1997 Friday"},
                      EchoCase{"points", "04.18.1997", "18-Apr-1997 Friday"},
                      EchoCase{"year first", "1997-04-18", "18-Apr-1997 Friday"},
                      EchoCase{"month name first", "Apr 18, 1997", "18-Apr-1997 Friday"},
                      EchoCase{"day month name year", "18 April 1997", "18-Apr-1997 Friday"},
                      EchoCase{"abbreviated with dashes", "18-Apr-97", "18-Apr-1997 Friday"},
                      EchoCase{"with a time of day", "4/18/97 2:30 PM", "18-Apr-1997 Friday"},
                      EchoCase{"a number of days", "30", ""}, EchoCase{"half typed", "4/18/", ""},
                      EchoCase{"a day its month lacks", "2/29/1997", ""},
                      EchoCase{"empty", "", ""}),
    NameFromCase());

// Only a day count has text to hand over; a date answer gives nullopt.
TEST(HandOver, OnlyADayCountGoesToTheTape) {
    EXPECT_EQ(HandOverText(DayCount{13}), "13");
    EXPECT_EQ(HandOverText(DayCount{-12}), "-12");
    EXPECT_EQ(HandOverText(DayCount{1000}), "1000");
    EXPECT_EQ(HandOverText(DateAnswer{35568}), std::nullopt);
}

}  // namespace
}  // namespace quorvex::datecalc
