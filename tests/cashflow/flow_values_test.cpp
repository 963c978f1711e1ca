#include "cashflow/flow_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(UndiscountedTotal, SumsCountTimesAmount) {
    struct Case {
        std::vector<WorksheetRow> rows;
        const char* line;
    };
    const std::vector<Case> cases{
        {{{"-1000", ""}, {"300", "4"}}, "Undiscounted total = $200.00"},
        {{{"-1,000.00", ""}, {"(300.00)", "4"}}, "Undiscounted total = ($2,200.00)"},
        // Counts are read from their leading figure and rounded halves to even.
        {{{"100", "2.5"}, {"100", "3.5"}, {"100", "4 x"}, {"100", "0"}},
         "Undiscounted total = $1,000.00"},
        // A row without an amount adds nothing, whatever its count.
        {{{"100", ""}, {"", "3"}, {"", "1E999"}, {" ", ""}}, "Undiscounted total = $100.00"},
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
        const char* message;
    };
    const std::vector<Case> cases{
        {{{"100", ""}, {"12abc", ""}}, "\"12abc\" is not a number."},
        {{{"900,000,000,000,000", "2"}}, "Overflow."},
        {{{"900,000,000,000,000", ""}, {"900,000,000,000,000", ""}}, "Overflow."},
        {{{"100", "1E999"}}, "Overflow."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ThrowsCalcError([&] { UndiscountedTotal(c.rows); }, c.message));
    }
}

}  // namespace
}  // namespace quorvex::cashflow
