#include "tape/tape_entry.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "case_names.h"

namespace quorvex::tape {
namespace {

using Outcome = TapeEvaluation::Outcome;
using testing::NameFromCase;

struct EntryCase {
    const char* name;
    const char* resultText;
    const char* entry;
    Decimals decimals;
    const char* expectedResult;
    const char* expectedLine;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class TapeEntryEvaluates : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TapeEntryEvaluates, ShowsResultAndLogsLine) {
    const EntryCase& c = GetParam();
    const TapeEvaluation result = EvaluateTapeEntry({c.resultText, c.entry, c.decimals});
    ASSERT_EQ(result.outcome, Outcome::Done) << c.entry;
    EXPECT_EQ(result.resultText, c.expectedResult);
    EXPECT_EQ(result.tapeLine, c.expectedLine);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TapeEntryEvaluates,
    ::testing::Values(
        // First entries are logged bare.
        EntryCase{"first entry", "", "1000", Decimals::Two, "1,000.00", "1000"},
        EntryCase{"first entry negative", "", "-100", Decimals::Two, "-100.00", "-100"},
        EntryCase{"first entry fraction", "", "0.5", Decimals::Two, "0.50", "0.5"},
        // Later entries carry their prefix, the entry, "=" and the result.
        EntryCase{"x multiplies", "1,000.00", "x10.50", Decimals::Two, "10,500.00",
                  "x10.50=10,500.00"},
        EntryCase{"percent multiplies", "10,500.00", "10%", Decimals::Two, "1,050.00",
                  "*10%=1,050.00"},
        EntryCase{"bare number adds", "1,000.00", "500", Decimals::Two, "1,500.00",
                  "+500=1,500.00"},
        EntryCase{"trailing minus subtracts", "1,000.00", "100-", Decimals::Two, "900.00",
                  "+100-=900.00"},
        EntryCase{"leading minus subtracts", "10,500.00", "-100", Decimals::Two, "10,400.00",
                  "-100=10,400.00"},
        EntryCase{"R takes the square root", "10.00", "R", Decimals::Two, "3.16", "R=3.16"},
        EntryCase{"lowercase r takes the square root", "16.00", "r", Decimals::Two, "4.00",
                  "r=4.00"},
        EntryCase{"R ignores its number", "16", "R5", Decimals::Two, "4.00", "R5=4.00"},
        EntryCase{"caret raises to a power", "3", "^2", Decimals::Two, "9.00", "^2=9.00"},
        EntryCase{"colon divides", "100", ":8", Decimals::Two, "12.50", ":8=12.50"},
        EntryCase{"capital X multiplies", "7", "X3", Decimals::Two, "21.00", "X3=21.00"},
        EntryCase{"star multiplies a grouped number", "2", "*1,000", Decimals::Two, "2,000.00",
                  "*1,000=2,000.00"},
        // The running value is what the box shows: two decimals carry the rounding.
        EntryCase{"a third in two decimals", "1.00", "/3", Decimals::Two, "0.33", "/3=0.33"},
        EntryCase{"running value is the shown one", "0.33", "x3", Decimals::Two, "0.99", "x3=0.99"},
        EntryCase{"a third in five decimals", "1", "/3", Decimals::Five, "0.33333", "/3=0.33333"},
        // 32-bit arithmetic and the downward cut show in five decimals.
        EntryCase{"float cuts a first entry down", "", "0.29", Decimals::Five, "0.28999", "0.29"},
        EntryCase{"float cuts a sum down", "100", "+0.1", Decimals::Five, "100.09999",
                  "+0.1=100.09999"},
        EntryCase{"negative result cut downwards", "-1", "/3", Decimals::Five, "-0.33334",
                  "/3=-0.33334"},
        EntryCase{"minus zero shows zero", "0", "-0", Decimals::Five, "0", "-0=0"}),
    NameFromCase());

TEST(TapeEntry, LeadingPointGainsAZero) {
    const TapeEvaluation result = EvaluateTapeEntry({"1.00", ".5", Decimals::Two});
    EXPECT_EQ(result.entry, "0.5");
    EXPECT_EQ(result.tapeLine, "+0.5=1.50");
}

TEST(TapeEntry, KeepsValuesAsFloatAndDisplayedNumber) {
    const TapeEvaluation result = EvaluateTapeEntry({"1", "/3", Decimals::Two});
    EXPECT_EQ(result.lastValue, 0.33333f);
    EXPECT_EQ(result.lastResult, 0.33);
}

TEST(TapeEntry, EmptyEntryDoesNothing) {
    const TapeEvaluation result = EvaluateTapeEntry({"5.00", "", Decimals::Two});
    EXPECT_EQ(result.outcome, Outcome::Nothing);
}

TEST(TapeEntry, Failures) {
    struct Case {
        const char* resultText;
        const char* entry;
    };
    const Case cases[] = {
        {"5", "/0"},      // division by zero
        {"-4", "R"},      // root of a negative value
        {"5", "+"},       // operator without a number
        {"5", "16R"},     // digit-led text that is no number
        {"5", "Rabc"},    // the rest must read even where it is ignored
        {"-8", "^0.5"},   // no real power
        {"0", "^-1"},     // zero to a negative power
        {"3e38", "x10"},  // beyond the float range
        {"5", "x1e39"},   // operand beyond the float range
        {"5", "a5"},      // names no operation
        {"5", "=5"},      // names no operation
        {"5", "r5"},      // lower-case r only stands alone
        {"abc", "5"},     // the result box is no number
        {"abc", ""},      // ... even for an empty entry
    };
    for (const Case& c : cases) {
        const TapeEvaluation result = EvaluateTapeEntry({c.resultText, c.entry, Decimals::Two});
        EXPECT_EQ(result.outcome, Outcome::Failed) << c.resultText << " " << c.entry;
        EXPECT_EQ(result.entry, c.entry);
    }
}

// The largest float shows rounded up in its last digit ("...529,000..." for
// "...528,859..."): that text still reads as the largest float, so the next
// entry works on it, while anything rounding past it stays an overflow.
TEST(TapeEntry, AResultAtTheLargestFloatReadsBack) {
    const TapeEvaluation largest =
        EvaluateTapeEntry({"", "340282346638528859811704183484516925440", Decimals::Two});
    ASSERT_EQ(largest.outcome, Outcome::Done);
    EXPECT_EQ(largest.resultText, "340,282,346,638,529,000,000,000,000,000,000,000,000.00");
    const TapeEvaluation next = EvaluateTapeEntry({largest.resultText, "+0", Decimals::Five});
    ASSERT_EQ(next.outcome, Outcome::Done);
    EXPECT_EQ(next.lastValue, std::numeric_limits<float>::max());
    EXPECT_EQ(next.resultText, "3.40282346638529E+38");
    EXPECT_EQ(EvaluateTapeEntry({next.resultText, "+0", Decimals::Two}).outcome, Outcome::Done);
    EXPECT_EQ(EvaluateTapeEntry({next.resultText, "x1.0000001", Decimals::Two}).outcome,
              Outcome::Failed);
    EXPECT_EQ(EvaluateTapeEntry({"", "3.41e38", Decimals::Two}).outcome, Outcome::Failed);
}

TEST(TapeEntry, AFailedEntryStillGainsItsLeadingZero) {
    const TapeEvaluation dotted = EvaluateTapeEntry({"0", ".x", Decimals::Two});
    EXPECT_EQ(dotted.outcome, Outcome::Failed);
    EXPECT_EQ(dotted.entry, "0.x");
}

TEST(TapeEntry, FiveDecimalsUsesExponentFormForHugeValues) {
    const TapeEvaluation result = EvaluateTapeEntry({"", "2e15", Decimals::Five});
    EXPECT_EQ(result.resultText, "1.99999997398221E+15");  // 2e15 as a float
}

TEST(TapeEntry, InputErrorTextHasNoBreakAfterLastLine) {
    EXPECT_EQ(kInputErrorText.substr(0, 41), "Invalid Input.  Sample of input formats:\r");
    EXPECT_NE(kInputErrorText.back(), '\n');
    EXPECT_EQ(kInputErrorTitle, "Input Error");
}

}  // namespace
}  // namespace quorvex::tape
