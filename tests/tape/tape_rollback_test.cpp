#include "tape/tape_rollback.h"

#include <gtest/gtest.h>

namespace quorvex::tape {
namespace {

TEST(TapeRollback, RestoredTexts) {
    EXPECT_EQ(RestoredResultText("+500=1,500.00", Decimals::Five), "1,500.00");
    EXPECT_EQ(RestoredResultText("1000", Decimals::Two), "1000");
    EXPECT_EQ(RestoredResultText("-100", Decimals::Two), "-100");
    EXPECT_EQ(RestoredResultText("x2=  7 ", Decimals::Two), "7");
    EXPECT_EQ(RestoredResultText("a=b=c", Decimals::Two), "b=c");
    EXPECT_EQ(RestoredResultText("", Decimals::Two), "");
    EXPECT_EQ(RestoredValue("1,500.00"), 1500.0f);
    EXPECT_EQ(RestoredValue(""), std::nullopt);
    EXPECT_EQ(RestoredValue("-"), std::nullopt);
}

// A first entry that is an operation logs no result; rolling back to it shows
// the result it gave on the empty result box, never the entry's own text.
TEST(TapeRollback, ABareOperationRestoresWhatItGave) {
    EXPECT_EQ(RestoredResultText("x5", Decimals::Two), "0.00");
    EXPECT_EQ(RestoredResultText("R", Decimals::Five), "0");
    EXPECT_EQ(RestoredResultText("10%", Decimals::Two), "0.00");
    EXPECT_EQ(RestoredResultText(" +7 ", Decimals::Two), "+7");
}

TEST(TapeRollback, LastValueInEitherDecimals) {
    EXPECT_EQ(LastValueText(100.1f, Decimals::Five), "100.1");
    EXPECT_EQ(LastValueText(100.1f, Decimals::Two), "100.10");
    EXPECT_EQ(LastValueText(0.0f, Decimals::Five), "0");
    EXPECT_EQ(LastValueText(0.0f, Decimals::Two), "0.00");
    EXPECT_EQ(LastValueText(12345678.0f, Decimals::Five), "1.234568E+07");
}

}  // namespace
}  // namespace quorvex::tape
