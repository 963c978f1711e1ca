/*
 * Checks the time-value period helpers. PeriodsPerYear counts periods from a term and a day basis.
 * The unit captions come from a term, and the plural and singular words are derived from a label's
 * text. ConvertPeriodsText rescales a period count typed under one number of periods per year to
 * another, and returns nullopt when the text cannot be read or the result would overflow.
 */
#include "tvm/period_conventions.h"

#include <gtest/gtest.h>

namespace quorvex::tvm {
namespace {

TEST(PeriodConventions, PeriodsPerYearByTermAndDayBasis) {
    struct Case {
        Term term;
        DayBasis basis;
        int expected;
    };
    const Case cases[] = {
        // The day basis matters for the daily term only.
        {Term::Annual, DayBasis::Days365, 1},    {Term::Annual, DayBasis::Days360, 1},
        {Term::Quarterly, DayBasis::Days366, 4}, {Term::Monthly, DayBasis::Days365, 12},
        {Term::Monthly, DayBasis::Days360, 12},  {Term::Daily, DayBasis::Days365, 365},
        {Term::Daily, DayBasis::Days366, 366},   {Term::Daily, DayBasis::Days360, 360},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodsPerYear(c.term, c.basis), c.expected)
            << static_cast<int>(c.term) << "/" << static_cast<int>(c.basis);
    }
}

TEST(PeriodConventions, UnitCaptionsAndDerivedWords) {
    struct Case {
        Term term;
        const char* label;
        const char* button;
        const char* plural;
        const char* singular;
    };
    const Case cases[] = {
        {Term::Annual, "Years", "&Years", "years", "Year"},
        {Term::Quarterly, "Quarters", "Quarter&s", "quarters", "Quarter"},
        {Term::Monthly, "Months", "&Months", "months", "Month"},
        {Term::Daily, "Days", "&Days", "days", "Day"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitLabel(c.term), c.label);
        EXPECT_EQ(UnitButtonCaption(c.term), c.button);
        // The plural and singular are derived from the label text itself, and an empty label
        // yields an empty word.
        EXPECT_EQ(UnitPlural(UnitLabel(c.term)), c.plural);
        EXPECT_EQ(UnitSingular(UnitLabel(c.term)), c.singular);
    }
    EXPECT_EQ(UnitSingular(""), "");
}

TEST(PeriodConventions, ConvertsPeriodsBetweenTerms) {
    struct Case {
        const char* text;
        int oldPerYear;
        int newPerYear;
        const char* expected;
    };
    // For example, 10 months at 12 a year becomes 10 / 12 × 1 = 0.833333333333333, written to 15
    // significant digits.
    const Case cases[] = {
        {"12", 12, 1, "1"},
        {"10", 12, 1, "0.833333333333333"},
        {"36", 12, 1, "3"},
        {"3", 1, 4, "12"},
        {"2", 1, 365, "730"},
        // Divided before multiplied: the other order ends in ...334.
        {"730", 360, 12, "24.3333333333333"},
        {"12.5", 12, 4, "4.16666666666667"},
        // Whatever NumberFromText reads is written back plain.
        {"1,200", 12, 1, "100"},
        {"0", 12, 365, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertPeriodsText(c.text, c.oldPerYear, c.newPerYear), c.expected) << c.text;
    }
}

TEST(PeriodConventions, LeavesUnconvertibleTextAlone) {
    // Blank, sign-only and partly numeric texts fail to read, and 1e999 is beyond the double
    // range.
    for (const char* text : {"", " ", ".", "-", "12a", "1e999"}) {
        // nullopt means the caller leaves the field's text alone.
        EXPECT_EQ(ConvertPeriodsText(text, 12, 1), std::nullopt) << '"' << text << '"';
    }
    // The figure itself would overflow.
    EXPECT_EQ(ConvertPeriodsText("1e308", 1, 366), std::nullopt);
}

}  // namespace
}  // namespace quorvex::tvm
