/*
 * Checks ReadWorksheet, which turns amount and count texts into flows, each with a count, an
 * amount and the period it starts in. It also produces net and gross totals, the last row in use,
 * and the cell writes that fill in missing counts and amounts. The tests further cover the row and
 * period limits and the messages for refused input. They also check that a count below zero is
 * refused with the same message by the IRR, NPV and FV reading, by the undiscounted total and by
 * the payback table.
 */
#include "cashflow/worksheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cashflow/flow_values.h"
#include "cashflow/payback_table.h"
#include "cashflow/worksheet_row_reading.h"
#include "core/calc_error.h"
#include "expect_calc_error.h"

namespace quorvex::cashflow {
namespace {

using testing::ThrowsCalcError;

Currency Money(double value) {
    return Currency::FromDouble(value);
}

// Counts and periods are compared as Currency values, like amounts; the trace names the row in any
// failure.
void ExpectFlow(const Worksheet& sheet, int row, double count, double amount, double firstPeriod) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(sheet.flows[row].count, Money(count));
    EXPECT_EQ(sheet.flows[row].amount, Money(amount));
    EXPECT_EQ(sheet.flows[row].firstPeriod, Money(firstPeriod));
}

TEST(ReadWorksheet, NumbersPeriodsThroughTheCounts) {
    const std::vector<WorksheetRow> rows{
        {"-1,000.00", ""}, {"300.00", "4"}, {"(250.00)", "2"}, {"$1,500.00", " 1 "}};
    const Worksheet sheet = ReadWorksheet(rows);

    // Each row starts where the previous one ended: row 1 at 0 + 1, row 2 at 1 + 4 = 5, and row 3
    // at 5 + 2 = 7. Parentheses make an amount negative, a "$" and commas are accepted, and the
    // count " 1 " is read despite its spaces.
    ExpectFlow(sheet, 0, 1, -1000, 0);
    ExpectFlow(sheet, 1, 4, 300, 1);
    ExpectFlow(sheet, 2, 2, -250, 5);
    ExpectFlow(sheet, 3, 1, 1500, 7);
    // Row 4 lies past the given rows and reads as all zero.
    ExpectFlow(sheet, 4, 0, 0, 0);
    EXPECT_EQ(sheet.netTotal.Value(), Money(-1000 + 1200 - 500 + 1500));
    // The gross total adds amount times count with the signs dropped: 1000 + 1200 + 500 + 1500 =
    // 4200, against a net total of 1200.
    EXPECT_EQ(sheet.grossTotal.Value(), Money(1000 + 1200 + 500 + 1500));
    EXPECT_EQ(sheet.lastRow, 3);
}

TEST(ReadWorksheet, FillsInMissingCountsAndAmounts) {
    // An amount alone is one period; a count alone is that many periods of 0.
    const std::vector<WorksheetRow> rows{{"-1000", ""}, {"", "3"}, {"500", "0"}, {"0.00", "2"}};
    const Worksheet sheet = ReadWorksheet(rows);

    // A count of "0" beside an amount is written back as "1", and the amount "0.00" is rewritten
    // as "0".
    const std::vector<CellWrite> expected{{0, WorksheetColumn::Count, "1"},
                                          {1, WorksheetColumn::Amount, "0"},
                                          {2, WorksheetColumn::Count, "1"},
                                          {3, WorksheetColumn::Amount, "0"}};
    EXPECT_EQ(sheet.writes, expected);
    ExpectFlow(sheet, 1, 3, 0, 1);
    ExpectFlow(sheet, 2, 1, 500, 4);
    ExpectFlow(sheet, 3, 2, 0, 5);
}

TEST(ReadWorksheet, EmptyRowsAddNoPeriods) {
    const std::vector<WorksheetRow> rows{
        {"-1000", ""}, {"", ""}, {"1100", ""}, {"  ", ""}, {"", ""}};
    const Worksheet sheet = ReadWorksheet(rows);

    // The empty row 1 has count 0, so row 2 starts at period 1 as well; only rows 0 and 2 get a
    // count written.
    ExpectFlow(sheet, 1, 0, 0, 1);
    ExpectFlow(sheet, 2, 1, 1100, 1);
    // Trailing empty (or blank) rows are not in use.
    EXPECT_EQ(sheet.lastRow, 2);
    EXPECT_EQ(sheet.writes.size(), 2u);
}

TEST(ReadWorksheet, EmptyWorksheetHasNoLastRow) {
    const Worksheet sheet = ReadWorksheet(std::vector<WorksheetRow>(102));
    EXPECT_FALSE(sheet.lastRow.has_value());
    EXPECT_EQ(sheet.netTotal.Value(), Currency());
    EXPECT_TRUE(sheet.writes.empty());
}

TEST(ReadWorksheet, HoldsUpTo104RowsAnd32767Periods) {
    std::vector<WorksheetRow> rows(104, WorksheetRow{"1", "1"});
    // The last row's 32664 periods start at period 103, giving 103 + 32664 = 32767 periods in all,
    // exactly the limit.
    rows.back().count = std::to_string(32767 - 103);
    const Worksheet sheet = ReadWorksheet(rows);
    EXPECT_EQ(sheet.flows[103].firstPeriod, Money(103));
    EXPECT_EQ(sheet.lastRow, 103);
}

TEST(ReadWorksheet, Failures) {
    struct Case {
        std::vector<WorksheetRow> rows;
        std::string message;
    };
    // The fourth case reaches 32767 + 1 periods. A count must be a whole number within range, so
    // "32767.5" and "1E300" fail as count text, while "1E300" as an amount overflows.
    const std::vector<Case> cases{
        {{{"-1000", ""}, {"abc", "2"}}, "\"abc\" is not a number."},
        {{{"-1000", ""}, {"300", "4x"}}, BadCountText("4x", 1)},
        {{{"-1000", ""}, {"-", ""}}, "\"-\" is not a number."},
        {{{"1", "32767"}, {"1", ""}}, "The worksheet has more than 32,767 periods."},
        {{{"1", "32767.5"}}, BadCountText("32767.5", 0)},
        {{{"1", "99999999999"}}, BadCountText("99999999999", 0)},
        {{{"1", "1E300"}}, BadCountText("1E300", 0)},
        {{{"1E300", "1"}}, "Overflow."},
        {std::vector<WorksheetRow>(105),
         "The worksheet has more than 104 rows, the most that IRR, NPV and FV can take."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ThrowsCalcError([&] { ReadWorksheet(c.rows); }, c.message));
    }
}

// A count is a number of periods: one below zero, pasted in or read from a
// file, is refused alike by every analysis, whether or not the row has an
// amount, rather than counted by some and skipped by others.
TEST(RepeatCounts, BelowZeroAreRefusedByEveryAnalysis) {
    // Each analysis takes the rows as a span, so one table of worksheets runs against all three.
    const std::vector<std::pair<const char*, std::function<void(std::span<const WorksheetRow>)>>>
        analyses{
            {"IRR, NPV and FV", [](auto rows) { ReadWorksheet(rows); }},
            {"Total", [](auto rows) { UndiscountedTotal(rows); }},
            {"Payback", [](auto rows) { Payback(rows, 0.1, "Year"); }},
        };
    struct Case {
        std::vector<WorksheetRow> rows;
        std::string message;
    };
    const std::vector<Case> worksheets{
        {{{"-1000", ""}, {"300", "-2"}, {"900", ""}}, BadCountText("-2", 1)},
        {{{"-1000", ""}, {"", "-3"}, {"1100", ""}}, BadCountText("-3", 1)},
        {{{"-1000", ""}, {"300", "-0.4"}}, BadCountText("-0.4", 1)},
        {{{"-1000", "-1"}, {"300", "4"}}, BadCountText("-1", 0)},
    };
    for (const auto& [name, analysis] : analyses) {
        for (const Case& c : worksheets) {
            SCOPED_TRACE(std::string(name) + ": " + c.message);
            EXPECT_TRUE(ThrowsCalcError([&] { analysis(c.rows); }, c.message));
        }
    }
    // A count of minus zero is zero.
    EXPECT_NO_THROW(Payback(std::vector<WorksheetRow>{{"-1000", "-0"}, {"300", ""}}, 0.1, "Year"));
}

}  // namespace
}  // namespace quorvex::cashflow
