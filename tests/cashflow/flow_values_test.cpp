#include "cashflow/flow_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cashflow/worksheet_row_reading.h"
#include "core/calc_error.h"
#include "expect_calc_error.h"

namespace quorvex::cashflow {
namespace {

using testing::ThrowsCalcError;

struct ValueCase {
    std::vector<WorksheetRow> rows;
    double rate;  // per period
    const char* presentValue;
    const char* futureValue;
};

TEST(FlowValues, PresentAndFutureValueLines) {
    const std::vector<ValueCase> cases{
        // Returns below the rate give a negative present value.
        {{{"-1000", ""}, {"300", "4"}},
         0.10,
         "Present value = ($49.04)",
         "Future value = ($71.80)"},
        {{{"-1,000.00", ""}, {"400.00", "4"}},
         0.10,
         "Present value = $267.95",
         "Future value = $392.30"},
        // At rate 0 both are the plain sum of the flows.
        {{{"-1000", ""}, {"300", "4"}}, 0.0, "Present value = $200.00", "Future value = $200.00"},
        // ... however large the amounts: whole ones gain no cents.
        {{{"1111111110102", "502"}},
         0.0,
         "Present value = $557,777,777,271,204.00",
         "Future value = $557,777,777,271,204.00"},
        // Idle periods discount and grow the later flows; an empty row does not.
        // 2000 at period 4 is worth 1366.03 at period 0; 1000 from period 0 is
        // 1464.10 at period 4.
        {{{"-1000", ""}, {"", "3"}, {"", ""}, {"2000", ""}},
         0.10,
         "Present value = $366.03",
         "Future value = $535.90"},
        {{}, 0.10, "Present value = $0.00", "Future value = $0.00"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.presentValue);
        const Worksheet sheet = ReadWorksheet(c.rows);
        EXPECT_EQ(PresentValueLine(NetPresentValue(sheet, c.rate)), c.presentValue);
        EXPECT_EQ(FutureValueLine(FutureValue(sheet, c.rate)), c.futureValue);
    }
}

// The worksheet holds money exactly, and its lines round that exact amount:
// 1.005 is a half cent here, though the double nearest it lies below.
TEST(FlowValues, LinesRoundTheExactAmount) {
    struct Case {
        const char* amount;
        const char* money;
    };
    const Case cases[] = {{"1.005", "$1.01"},
                          {"2.675", "$2.68"},
                          {"-2.675", "($2.68)"},
                          {"0.125", "$0.13"},
                          {"1.0049", "$1.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const std::vector<WorksheetRow> rows{{c.amount, ""}};
        const Worksheet sheet = ReadWorksheet(rows);
        EXPECT_EQ(PresentValueLine(NetPresentValue(sheet, 0.0)),
                  std::string("Present value = ") + c.money);
        EXPECT_EQ(FutureValueLine(FutureValue(sheet, 0.0)),
                  std::string("Future value = ") + c.money);
        EXPECT_EQ(UndiscountedTotalLine(UndiscountedTotal(rows)),
                  std::string("Undiscounted total = ") + c.money);
    }
}

TEST(FlowValues, ZeroLinesAfterAFailedRead) {
    EXPECT_EQ(PresentValueLine(Currency()), "Present value = $0.00");
    EXPECT_EQ(FutureValueLine(Currency()), "Future value = $0.00");
}

TEST(FlowValues, RateOfMinus100PercentIsAnError) {
    const Worksheet sheet = ReadWorksheet(std::vector<WorksheetRow>{{"-1000", ""}, {"300", "4"}});
    EXPECT_THROW(NetPresentValue(sheet, -1.0), CalcError);
}

// Outflows and inflows of the largest amounts overflow only when the value
// itself leaves the money range (about 922 trillion), not on the way to it.
// At these sizes a double holds amounts to about a tenth of a cent before the
// discounting, so the values are checked to ten cents.
TEST(FlowValues, OverflowOnlyWhenTheValueDoesNotFit) {
    struct Case {
        const char* name;
        std::vector<WorksheetRow> rows;
        double rate;
        std::optional<double> npv;  // none: overflow
        std::optional<double> fv;
    };
    const Case cases[] = {
        {"half a quadrillion out and in, 10 %",
         {{"-5e14", ""}, {"5e14", ""}},
         0.1,
         -45454545454545.45,
         -5e13},
        {"the same at 0 %", {{"-5e14", ""}, {"5e14", ""}}, 0, 0.0, 0.0},
        {"two large inflows, one outflow",
         {{"5e14", ""}, {"5e14", ""}, {"-9e14", ""}},
         0,
         1e14,
         1e14},
        {"value beyond the range", {{"5e14", ""}, {"5e14", ""}}, 0, {}, {}},
        {"outflows beyond the range", {{"-5e14", "2"}}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Worksheet sheet = ReadWorksheet(c.rows);
        if (c.npv) {
            EXPECT_NEAR(NetPresentValue(sheet, c.rate).ToDouble(), *c.npv, 0.1);
            EXPECT_NEAR(FutureValue(sheet, c.rate).ToDouble(), *c.fv, 0.1);
        } else {
            EXPECT_TRUE(
                ThrowsCalcError([&] { return NetPresentValue(sheet, c.rate); }, "Overflow."));
            EXPECT_TRUE(ThrowsCalcError([&] { return FutureValue(sheet, c.rate); }, "Overflow."));
        }
    }
}

TEST(UndiscountedTotal, SumsCountTimesAmount) {
    struct Case {
        std::vector<WorksheetRow> rows;
        const char* line;
    };
    const std::vector<Case> cases{
        {{{"-1000", ""}, {"300", "4"}}, "Undiscounted total = $200.00"},
        {{{"-1,000.00", ""}, {"(300.00)", "4"}}, "Undiscounted total = ($2,200.00)"},
        // A count of 0 with an amount is one period, as an empty one; a zero
        // amount adds nothing however many periods it takes.
        {{{"100", "2"}, {"100", "3"}, {"100", "4"}, {"100", "0"}, {"0", ""}},
         "Undiscounted total = $1,000.00"},
        // A row without an amount adds nothing, whatever its count.
        {{{"100", ""}, {"", "3"}, {"", "32767"}, {" ", ""}}, "Undiscounted total = $100.00"},
        {{}, "Undiscounted total = $0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UndiscountedTotalLine(UndiscountedTotal(c.rows)), c.line);
    }
}

TEST(UndiscountedTotal, TakesAnyNumberOfRows) {
    const std::vector<WorksheetRow> rows(300, WorksheetRow{"1.50", "2"});
    EXPECT_THROW(ReadWorksheet(rows), CalcError);
    EXPECT_EQ(UndiscountedTotal(rows), Currency::FromDouble(900));
}

TEST(UndiscountedTotal, Failures) {
    struct Case {
        std::vector<WorksheetRow> rows;
        std::string message;
    };
    const std::vector<Case> cases{
        {{{"100", ""}, {"12abc", ""}}, "\"12abc\" is not a number."},
        {{{"900,000,000,000,000", "2"}}, "Overflow."},
        {{{"900,000,000,000,000", ""}, {"900,000,000,000,000", ""}}, "Overflow."},
        // Only the total must fit: it may pass the range on the way.
        {{{"900,000,000,000,000", "2"}, {"-900,000,000,000,000", "2"}, {"x", ""}},
         "\"x\" is not a number."},
        {{{"100", "1E999"}}, BadCountText("1E999", 0)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ThrowsCalcError([&] { UndiscountedTotal(c.rows); }, c.message));
    }
}

}  // namespace
}  // namespace quorvex::cashflow
