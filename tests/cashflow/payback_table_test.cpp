/*
 * These tests cover Payback, which turns worksheet rows, a rate per period and a heading into one
 * line per period. Each line holds the period, the cumulative discounted value rounded to a whole
 * amount as text, and that value as exact Currency. They also cover PaybackCsvText, which writes
 * the table as CSV with a header record. Shown keeps only the two texts the window displays. The
 * cases cover how counts become periods, how rounding works, exact summing, the 32,767-period
 * limit and the failures.
 */
#include "cashflow/payback_table.h"

#include "cashflow/worksheet_row_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cashflow/payback_csv.h"
#include "cashflow/worksheet_row_reading.h"
#include "core/calc_error.h"
#include "csv_reader.h"
#include "expect_calc_error.h"

namespace quorvex::cashflow {
namespace {

using testing::ThrowsCalcError;

// The lines as the window shows them: period and rounded cumulative value.
using Lines = std::vector<std::pair<std::string, std::string>>;

Lines Shown(const PaybackTable& table) {
    Lines shown;
    for (const PaybackLine& line : table.lines)
        shown.emplace_back(line.period, line.cumulative);
    return shown;
}

TEST(Payback, ListsCumulativeDiscountedValuePerPeriod) {
    const std::vector<WorksheetRow> rows{{"-1,000.00", ""}, {"400.00", "4"}, {"", ""}};
    // At 10 %, 400 / 1.1 = 363.64, so period 1 is -1000 + 363.64 = -636.36, shown as -636. Period
    // 4 reaches 267.95, which shows as 268. The blank last row adds no period.
    const PaybackTable table = Payback(rows, 0.10, "Year");

    EXPECT_EQ(table.periodHeading, "Year");
    // The value heading includes its leading spaces, and it is compared exactly.
    EXPECT_EQ(table.valueHeading, "     CumPV");
    const Lines expected{{"0", "-1000"}, {"1", "-636"}, {"2", "-306"}, {"3", "-5"}, {"4", "268"}};
    EXPECT_EQ(Shown(table), expected);
}

TEST(Payback, PeriodsFollowTheCounts) {
    struct Case {
        const char* name;
        std::vector<WorksheetRow> rows;
        Lines lines;
    };
    // At rate 0 each cumulative value is the plain running sum, so idle periods repeat the
    // previous total.
    const std::vector<Case> cases{
        {"empty row between adds no period",
         {{"-100", ""}, {"", ""}, {"60", "2"}},
         {{"0", "-100"}, {"1", "-40"}, {"2", "20"}}},
        {"count without amount adds idle periods",
         {{"-100", ""}, {"", "2"}, {"150", ""}},
         {{"0", "-100"}, {"1", "-100"}, {"2", "-100"}, {"3", "50"}}},
        {"count 0 with an amount is one period", {{"-100", "0"}}, {{"0", "-100"}}},
        {"zero amount is one period",
         {{"-100", ""}, {"0", ""}, {"60", "2"}},
         {{"0", "-100"}, {"1", "-100"}, {"2", "-40"}, {"3", "20"}}},
        {"no rows", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(Payback(c.rows, 0.0, "Month")), c.lines);
    }
}

TEST(Payback, RoundsToWholeAmountsHalvesAwayFromZero) {
    const std::vector<WorksheetRow> rows{{"-2.5", ""}, {"1", ""},     {"0.5", ""},
                                         {"1.49", ""}, {"-0.98", ""}, {"1", ""}};
    // Tracing the rows: -2.5 shows as -3; then -1.5 as -2; -1.0 as -1; 0.49 as 0; -0.49 as 0; 0.51
    // as 1.
    const Lines expected{{"0", "-3"}, {"1", "-2"}, {"2", "-1"}, {"3", "0"}, {"4", "0"}, {"5", "1"}};
    EXPECT_EQ(Shown(Payback(rows, 0.0, "Year")), expected);
}

// The cumulative values are money held exactly: 1.15 then -0.65 leave 0.50,
// a half that shows as 1, although the two as doubles sum to just below it.
TEST(Payback, SumsMoneyExactly) {
    const std::vector<WorksheetRow> rows{{"1.15", ""}, {"-0.65", ""}, {"-1.00", ""}, {"-0.70", ""}};
    const PaybackTable table = Payback(rows, 0.0, "Year");
    const Lines expected{{"0", "1"}, {"1", "1"}, {"2", "-1"}, {"3", "-1"}};
    EXPECT_EQ(Shown(table), expected);
    // FromUnits(5000) equals 0.50, so a unit here is a ten-thousandth. The last line is 0.50 -
    // 1.00 - 0.70 = -1.20, which is -12000 units.
    EXPECT_EQ(table.lines[1].value, Currency::FromUnits(5000));
    EXPECT_EQ(table.lines[3].value, Currency::FromUnits(-12000));
}

TEST(Payback, ListsUpTo32767Periods) {
    // The outlay is period 0 and the 32,766 repeats follow, which makes exactly 32,767 lines. The
    // last cumulative value is -1000 + 32766 = 31766.
    const std::vector<WorksheetRow> rows{{"-1000", ""}, {"1", "32766"}};
    const PaybackTable table = Payback(rows, 0.0, "Day");
    ASSERT_EQ(table.lines.size(), 32767u);
    EXPECT_EQ(table.lines.back(), (PaybackLine{"32766", "31766", Currency::FromDouble(31766)}));
}

TEST(Payback, Failures) {
    struct Case {
        std::vector<WorksheetRow> rows;
        std::string message;
    };
    // Both the summed counts (32,768 and 40,000) and 40,000 one-period rows pass the limit. Counts
    // that cannot be read as a count at all fail with their own message instead.
    const char* tooMany = "The payback table cannot list more than 32,767 periods.";
    const std::vector<Case> cases{
        {{{"-1000", ""}, {"1", "32767"}}, tooMany},
        {{{"1", "20000"}, {"1", "20000"}}, tooMany},
        {{{"", "40000"}}, BadCountText("40000", 0)},
        {{{"1", "1E300"}}, BadCountText("1E300", 0)},
        {{{"1", "1E999"}}, BadCountText("1E999", 0)},
        {std::vector<WorksheetRow>(40000, WorksheetRow{"1", ""}), tooMany},
        {{{"-1000", ""}, {"x", ""}}, "\"x\" is not a number."},
        {{{"1E20", ""}}, "Overflow."},
    };
    for (const Case& c : cases) {
        // The same rate of 0.01 is used throughout, because each case fails before the rate could
        // matter.
        EXPECT_TRUE(ThrowsCalcError([&] { Payback(c.rows, 0.01, "Year"); }, c.message));
    }
}

TEST(Payback, RateOfMinus100PercentIsAnError) {
    EXPECT_THROW(Payback(std::vector<WorksheetRow>{{"-100", ""}, {"50", "2"}}, -1.0, "Year"),
                 CalcError);
}

// The exported table reads back to the cumulative values as summed, with two
// decimals where the window shows whole amounts, a period per record.
TEST(PaybackCsv, ReadsBackToTheExactCumulativeValues) {
    // The 0.004 at period 5 discounts to well under half a cent, so the CSV must carry the exact
    // value rather than the shown whole amount.
    const std::vector<WorksheetRow> rows{{"-1,000.00", ""}, {"400.00", "4"}, {"0.004", ""}};
    const PaybackTable table = Payback(rows, 0.10, "Year");
    const std::vector<testing::Record> records = testing::ReadCsv(PaybackCsvText(table));

    // There is one header record plus one record per period.
    ASSERT_EQ(records.size(), table.lines.size() + 1);
    EXPECT_EQ(records[0], (testing::Record{"period", "cumulative present value"}));
    EXPECT_EQ(records[1], (testing::Record{"0", "-1000.00"}));
    EXPECT_EQ(records[2], (testing::Record{"1", "-636.36"}));
    EXPECT_EQ(records[5], (testing::Record{"4", "267.95"}));
    for (std::size_t i = 0; i < table.lines.size(); ++i) {
        EXPECT_EQ(records[i + 1][0], table.lines[i].period);
        // Two decimals put each value within half a cent of the exact one; the extra 1e-9 allows
        // for reading it back as a double.
        EXPECT_NEAR(std::stod(records[i + 1][1]), table.lines[i].value.ToDouble(), 0.005 + 1e-9)
            << "period " << i;
    }
    // A value that rounds to zero has no minus.
    EXPECT_EQ(PaybackCsvText(Payback(std::vector<WorksheetRow>{{"-0.004", ""}}, 0.0, "Year")),
              "period,cumulative present value\r\n0,0.00\r\n");
}

}  // namespace
}  // namespace quorvex::cashflow
