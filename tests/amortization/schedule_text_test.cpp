#include "amortization/schedule_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "amortization_test_support.h"
#include "core/dates.h"

namespace quorvex::amortization {
namespace {

// The lines of the table view for a loan of 1,000 at 12 % with twelve monthly
// payments of 88.85 and the subsequent terms given.
std::vector<ViewLine> ViewLines(const char* payments, Timing timing,
                                const SubsequentTerms& terms = {}) {
    const Loan loan{
        {"11/30/1997", "1000", "12", payments, "88.85"}, terms, TermKind::Monthly, timing};
    LoanState state;
    ViewLineWriter writer;
    std::vector<ViewLine> lines;
    GenerateSchedule(state, loan, LastPaymentRule::Magnitude, [&](const ScheduleItem& item) {
        if (auto line = writer.LineFor(item)) {
            lines.push_back(*line);
        }
    });
    return lines;
}

TEST(ViewLines, ShowRowsWithTheTermRateBeforeTheirFirstInterest) {
    // Ten payments of the loan, then the last two at 9.50 %.
    const auto lines = ViewLines("10", Timing::EndOfPeriod, {{{"2", "9.50", "89"}}});
    ASSERT_EQ(lines.size(), 14u);  // 12 rows, a year and a final sub-total
    EXPECT_EQ(lines[0], (ViewLine{"1", "97-11-30", "12% 10.00", "78.85", "88.85", "921.15"}));
    EXPECT_EQ(lines[1], (ViewLine{"2", "97-12-31", "9.21", "79.64", "88.85", "841.51"}));
    EXPECT_EQ(lines[2], (ViewLine{"", "Sub-Total", "19.21*", "158.49*", "177.70*", ""}));
    EXPECT_EQ(lines[3][0], "3");
    EXPECT_EQ(lines[3][1], "98-01-31");
    // The rate as typed for the subsequent term; its last payment takes up the
    // remaining 0.86.
    EXPECT_EQ(lines[11], (ViewLine{"11", "98-09-30", "9.50% 1.39", "87.61", "89.00", "87.45"}));
    EXPECT_EQ(lines[12], (ViewLine{"12", "98-10-31", "0.69", "87.45", "88.14", "0.00"}));
    EXPECT_EQ(lines[13], (ViewLine{"", " Sub-Total", "46.43*", "841.51*", "887.94*", ""}));
}

TEST(ViewLines, ShowWaivedFirstInterestAsAPlainZero) {
    const auto lines = ViewLines("12", Timing::BeginningOfPeriod);
    EXPECT_EQ(lines[0], (ViewLine{"1", "97-11-30", "12% 0", "88.85", "88.85", "911.15"}));
    EXPECT_EQ(lines[1][2], "9.11");

    // With no initial rows the waived interest falls on a subsequent term's first
    // row, which shows its interest in the usual form.
    const auto later = ViewLines("0.5", Timing::BeginningOfPeriod, {{{"1", "7", "1000"}}});
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0], (ViewLine{"1", "97-11-30", "7% 0.00", "1,000.00", "1,000.00", "0.00"}));
    EXPECT_EQ(later[1], (ViewLine{"", " Sub-Total", "0.00*", "1,000.00*", "1,000.00*", ""}));
}

TEST(ScheduleTexts, SharedByViewAndReport) {
    EXPECT_EQ(PaymentNumberText(100000), "100000");
    EXPECT_EQ(PaymentDateText(MakeDate(2005, 3, 7)), "05-03-07");
    EXPECT_EQ(SubTotalSumText(1066.19), "1,066.19*");
    EXPECT_EQ(SubTotalSumText(-0.5), "-0.50*");
}

}  // namespace
}  // namespace quorvex::amortization
