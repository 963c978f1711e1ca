// The one entry point of the worksheet's analyses: what the window and
// quorvex-calc both get for the same rows, rate and term.

#include "cashflow/analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "cashflow/internal_rate.h"
#include "expect_calc_error.h"

namespace quorvex::cashflow {
namespace {

using testing::ThrowsCalcErrorContaining;

// The shared worksheet is an outlay of 1,000.00 with a blank count, then 300.00 for four periods;
// undiscounted, that gives -1000 + 4 × 300 = 200.
const std::vector<WorksheetRow> kOutlayThenReturns = {{"-1,000.00", ""}, {"300.00", "4"}};

// The rate, term and periodsPerYear are packed in that order into the input of RunAnalysis. The
// defaults give 10 % a year over one period a year, so 0.1 is also the rate per period.
AnalysisResult Analyse(Analysis analysis, const std::vector<WorksheetRow>& rows, double rate = 0.1,
                       tvm::Term term = tvm::Term::Annual, int periodsPerYear = 1) {
    return RunAnalysis(analysis, {rows, rate, term, periodsPerYear});
}

// Every flow analysis and the total answer with a line alone: no failure and no payback table.
TEST(RunAnalysis, LinesOfTheWorksheet) {
    struct Case {
        Analysis analysis;
        const char* line;
    };
    const Case cases[] = {
        {Analysis::Irr, "IRR = 7.71% per annum"},
        {Analysis::Npv, "Present value = ($49.04)"},
        {Analysis::Fv, "Future value = ($71.80)"},
        {Analysis::Total, "Undiscounted total = $200.00"},
    };
    for (const Case& c : cases) {
        const AnalysisResult result = Analyse(c.analysis, kOutlayThenReturns);
        ASSERT_TRUE(result.line) << c.line;
        EXPECT_EQ(*result.line, c.line);
        EXPECT_FALSE(result.failure) << *result.failure;
        EXPECT_FALSE(result.payback);
    }
}

// Row 0 has an amount but a blank count, so the reading fills in "1". Row 1 has a count but a
// blank amount, so it gets "0". Row 2 has both cells typed and gets no write.
TEST(RunAnalysis, FlowAnalysesReturnTheCellsTheReadingFilledIn) {
    const std::vector<WorksheetRow> rows = {{"-1000", ""}, {"", "2"}, {"600", "2"}};
    for (Analysis analysis : {Analysis::Irr, Analysis::Npv, Analysis::Fv}) {
        EXPECT_EQ(Analyse(analysis, rows).writes,
                  (std::vector<CellWrite>{{0, WorksheetColumn::Count, "1"},
                                          {1, WorksheetColumn::Amount, "0"}}))
            << int(analysis);
    }
    // The total and the payback table read the texts as they stand.
    EXPECT_TRUE(Analyse(Analysis::Total, rows).writes.empty());
    EXPECT_TRUE(Analyse(Analysis::Payback, rows).writes.empty());
}

// "abc" cannot be read. The failure quotes it, the flow analyses still show their zero line, and
// no cell is written, even though row 0's blank count would otherwise be filled in.
TEST(RunAnalysis, UnreadableWorksheetGivesItsDescriptionAndTheZeroAnswer) {
    const std::vector<WorksheetRow> rows = {{"-1000", ""}, {"abc", ""}};
    struct Case {
        Analysis analysis;
        const char* line;
    };
    const Case cases[] = {{Analysis::Irr, "IRR = 0.00% per annum"},
                          {Analysis::Npv, "Present value = $0.00"},
                          {Analysis::Fv, "Future value = $0.00"}};
    for (const Case& c : cases) {
        const AnalysisResult result = Analyse(c.analysis, rows);
        ASSERT_TRUE(result.failure) << c.line;
        EXPECT_NE(result.failure->find("\"abc\""), std::string::npos) << *result.failure;
        EXPECT_EQ(result.line, c.line);
        EXPECT_TRUE(result.writes.empty());
    }
    // The total and the payback table have no zero answer: only the failure.
    for (Analysis analysis : {Analysis::Total, Analysis::Payback}) {
        const AnalysisResult result = Analyse(analysis, rows);
        EXPECT_TRUE(result.failure) << int(analysis);
        EXPECT_FALSE(result.line) << int(analysis);
        EXPECT_FALSE(result.payback) << int(analysis);
    }
}

// The read succeeded before the discounting failed, so row 0's filled count is still returned
// alongside the failure.
TEST(RunAnalysis, AnswerThatCannotBeWorkedOutKeepsTheCellsFilledIn) {
    // At -100 % per period nothing can be discounted.
    const AnalysisResult result = Analyse(Analysis::Npv, {{"-1000", ""}, {"300", "4"}}, -1.0);
    EXPECT_TRUE(result.failure);
    EXPECT_FALSE(result.line);
    EXPECT_EQ(result.writes, (std::vector<CellWrite>{{0, WorksheetColumn::Count, "1"}}));
}

// A single positive flow sets needBothSigns rather than failure, and the line reads as zero.
TEST(RunAnalysis, IrrOfFlowsOfOneSignAsksForBoth) {
    const AnalysisResult result = Analyse(Analysis::Irr, {{"500", ""}});
    EXPECT_TRUE(result.needBothSigns);
    EXPECT_EQ(result.line, "IRR = 0.00% per annum");
    EXPECT_FALSE(result.failure);
}

// Only the period heading follows the term; the 0.1 rate and one period a year stay fixed. The
// table therefore has periods 0 to 4.
TEST(RunAnalysis, PaybackTableIsHeadedByTheTermsPeriod) {
    for (const auto& [term, heading] :
         {std::pair{tvm::Term::Annual, "Year"}, std::pair{tvm::Term::Quarterly, "Quarter"},
          std::pair{tvm::Term::Monthly, "Month"}, std::pair{tvm::Term::Daily, "Day"}}) {
        const AnalysisResult result = Analyse(Analysis::Payback, kOutlayThenReturns, 0.1, term);
        ASSERT_TRUE(result.payback) << heading;
        EXPECT_EQ(result.payback->periodHeading, heading);
        ASSERT_EQ(result.payback->lines.size(), 5u);
        // The cumulative value at period 4 is the present value, -49.04, rounded to a whole
        // amount.
        EXPECT_EQ(result.payback->lines[4].cumulative, "-49");
        EXPECT_FALSE(result.line);
    }
}

TEST(WorksheetRatePerPeriod, AnnualPercentOverThePeriodsOfAYear) {
    // The percent text is divided by 100 and then by the periods of a year, so 6 over 4 periods
    // gives 0.015.
    EXPECT_DOUBLE_EQ(WorksheetRatePerPeriod("6", 4), 0.015);
    EXPECT_DOUBLE_EQ(WorksheetRatePerPeriod("12", 12), 0.01);
    EXPECT_EQ(WorksheetRatePerPeriod("", 365), 0);
    // Blanks are text, which is no number.
    EXPECT_TRUE(
        ThrowsCalcErrorContaining([] { WorksheetRatePerPeriod("1.2.3", 12); }, "\"1.2.3\""));
    // An empty fragment only checks that a CalcError is thrown, whatever its message.
    EXPECT_TRUE(ThrowsCalcErrorContaining([] { WorksheetRatePerPeriod(" ", 12); }, ""));
}

}  // namespace
}  // namespace quorvex::cashflow
