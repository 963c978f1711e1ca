// Every analysis, the printout and quorvex-calc read a row's amount and
// repeat count the same way: a count is a whole number of periods, and an
// amount (0 included) without a count is one period.

#include "cashflow/worksheet_row_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cashflow/analysis.h"
#include "cashflow/worksheet_report.h"
#include "recording_surface.h"

namespace quorvex::cashflow {
namespace {

AnalysisResult Analyse(Analysis analysis, const std::vector<WorksheetRow>& rows,
                       double rate = 0.1) {
    return RunAnalysis(analysis, {rows, rate, tvm::Term::Annual, 1});
}

// A zero amount is a period like any other: the flows after it are one period
// later, in every analysis.
TEST(ZeroAmounts, TakeOnePeriodInEveryAnalysis) {
    struct Case {
        const char* name;
        std::vector<WorksheetRow> rows;
        const char* irr;
        const char* npv;
        const char* total;
        std::vector<std::string> payback;
    };
    const Case cases[] = {
        {"zero amount between outlay and return",
         {{"-1000", ""}, {"0", ""}, {"1210", ""}},
         "IRR = 10.00% per annum",
         "Present value = $0.00",
         "Undiscounted total = $210.00",
         {"-1000", "-1000", "0"}},
        {"zero amount in money form",
         {{"-1,000.00", ""}, {"0.00", ""}, {"1,210.00", ""}},
         "IRR = 10.00% per annum",
         "Present value = $0.00",
         "Undiscounted total = $210.00",
         {"-1000", "-1000", "0"}},
        {"zero amount with a count of 0",
         {{"-1000", ""}, {"0", "0"}, {"1210", ""}},
         "IRR = 10.00% per annum",
         "Present value = $0.00",
         "Undiscounted total = $210.00",
         {"-1000", "-1000", "0"}},
        {"both cells empty add nothing",
         {{"-1000", ""}, {"", ""}, {"1100", ""}},
         "IRR = 10.00% per annum",
         "Present value = $0.00",
         "Undiscounted total = $100.00",
         {"-1000", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Analyse(Analysis::Irr, c.rows).line, c.irr);
        EXPECT_EQ(Analyse(Analysis::Npv, c.rows).line, c.npv);
        EXPECT_EQ(Analyse(Analysis::Total, c.rows).line, c.total);
        const AnalysisResult payback = Analyse(Analysis::Payback, c.rows);
        ASSERT_TRUE(payback.payback);
        std::vector<std::string> cumulative;
        for (const PaybackLine& line : payback.payback->lines)
            cumulative.push_back(line.cumulative);
        EXPECT_EQ(cumulative, c.payback);
    }
    // The zero amount's count is filled in like any other.
    EXPECT_EQ(Analyse(Analysis::Npv, {{"-1000", ""}, {"0", ""}, {"1210", ""}}).writes,
              (std::vector<CellWrite>{{0, WorksheetColumn::Count, "1"},
                                      {1, WorksheetColumn::Count, "1"},
                                      {2, WorksheetColumn::Count, "1"}}));
}

// The count of the second row, as each analysis and the printout take it:
// the periods it adds, or the message that names the row.
TEST(RepeatCounts, ReadTheSameWayEverywhere) {
    struct Case {
        const char* count;
        std::optional<int> periods;  // none: refused
        const char* total = "";      // 100 paid out, then 1 in each of the periods
    };
    const Case cases[] = {
        {"", 1, "($99.00)"},
        {"0", 1, "($99.00)"},
        {"1", 1, "($99.00)"},
        {" 3 ", 3, "($97.00)"},
        {"3.00", 3, "($97.00)"},
        {"1,000", 1000, "$900.00"},
        {"32766", 32766, "$32,666.00"},
        {"2.5", {}},
        {"abc", {}},
        {"3abc", {}},
        {"-1", {}},
        {"-0.4", {}},
        {"32768", {}},
        {"1E300", {}},
        {"(2)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("count \"") + c.count + "\"");
        const std::vector<WorksheetRow> rows{{"-100", ""}, {"1", c.count}};
        for (Analysis analysis : kAnalyses) {
            SCOPED_TRACE("analysis " + std::to_string(static_cast<int>(analysis)));
            const AnalysisResult result = Analyse(analysis, rows, 0);
            if (!c.periods) {
                EXPECT_EQ(result.failure, BadCountText(c.count, 1));
                continue;
            }
            EXPECT_FALSE(result.failure) << *result.failure;
            if (analysis == Analysis::Total) {
                EXPECT_EQ(result.line, std::string("Undiscounted total = ") + c.total);
            }
            if (analysis == Analysis::Payback) {
                EXPECT_EQ(result.payback->lines.size(), static_cast<std::size_t>(1 + *c.periods));
            }
        }
        if (c.periods) {
            EXPECT_EQ(ReadRowPeriods(rows[1], 1).periods, *c.periods);
            EXPECT_EQ(ReadWorksheet(rows).flows[1].count.Units(), *c.periods * 10000LL);
        }
        // The printout shows the count the analyses take, or the text they
        // refuse as it stands.
        testing::RecordingSurface surface;
        PrintWorksheet(surface, rows, 0);
        std::string lastCount;
        for (const testing::PrintedItem& item : surface.record().items)
            if (item.kind == testing::PrintedKind::Text && item.x == 0)
                lastCount = item.text;
        const bool implied =
            c.periods && (std::string(c.count).empty() || c.count == std::string("0"));
        EXPECT_EQ(lastCount, implied ? "1" : c.count);
    }
    EXPECT_EQ(ReadRowPeriods({"", "32,767"}, 0).periods, 32767);
    EXPECT_EQ(BadCountText("2.5", 2),
              "The repeat count \"2.5\" in row 3 is not a whole number from 0 to 32,767.");
}

}  // namespace
}  // namespace quorvex::cashflow
