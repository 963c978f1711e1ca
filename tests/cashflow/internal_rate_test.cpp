#include "cashflow/internal_rate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/calc_error.h"

namespace quorvex::cashflow {
namespace {

struct IrrCase {
    const char* name;
    std::vector<WorksheetRow> rows;
    int periodsPerYear;
    const char* line;
};

void PrintTo(const IrrCase& c, std::ostream* out) {
    *out << c.name;
}

class IrrOfWorksheet : public ::testing::TestWithParam<IrrCase> {};

TEST_P(IrrOfWorksheet, ShowsLine) {
    const IrrCase& c = GetParam();
    const IrrResult result = InternalRateOfReturn(ReadWorksheet(c.rows), c.periodsPerYear);
    EXPECT_EQ(result.line, c.line);
    EXPECT_FALSE(result.needBothSigns);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, IrrOfWorksheet,
    ::testing::Values(
        // First search: rates per period between 0 and 4 per year.
        IrrCase{"annual", {{"-1000", ""}, {"300", "4"}}, 1, "IRR = 7.71% per annum"},
        IrrCase{
            "monthly, 7.71 % a month", {{"-1000", ""}, {"300", "4"}}, 12, "IRR = 92.57% per annum"},
        IrrCase{"quarterly", {{"-1,000.00", ""}, {"400.00", "4"}}, 4, "IRR = 87.45% per annum"},
        IrrCase{"higher return", {{"-1000", ""}, {"400", "4"}}, 1, "IRR = 21.86% per annum"},
        // Money received first and more paid back: the rate shows negative.
        IrrCase{"received first", {{"1000", ""}, {"-300", "4"}}, 1, "IRR = -7.71% per annum"},
        IrrCase{
            "received first, 50 %", {{"1000", ""}, {"-1500", ""}}, 1, "IRR = -50.00% per annum"},
        // Second search: a loss, found below zero and shown as found.
        IrrCase{"loss", {{"-1000", ""}, {"300", "3"}}, 1, "IRR = -5.09% per annum"},
        IrrCase{"loss, monthly", {{"-1000", ""}, {"300", "3"}}, 12, "IRR = -61.06% per annum"},
        IrrCase{"received first, less paid back",
                {{"1000", ""}, {"-300", "3"}},
                1,
                "IRR = -5.09% per annum"},
        IrrCase{"nothing gained", {{"-1000", ""}, {"1000", ""}}, 1, "IRR = 0.00% per annum"},
        // An empty row adds no period; a count without an amount adds idle periods.
        IrrCase{"empty row between",
                {{"-1000", ""}, {"", ""}, {"300", "4"}},
                1,
                "IRR = 7.71% per annum"},
        IrrCase{
            "idle period", {{"-1000", ""}, {"", "1"}, {"300", "4"}}, 1, "IRR = 5.40% per annum"},
        IrrCase{"long worksheet", {{"-1000", ""}, {"10", "360"}}, 12, "IRR = 11.63% per annum"},
        // Rates beyond both searches. The figure points the way the rate lies:
        // a large return on an investment is positive, and money received first
        // keeps the sign convention of the first search.
        IrrCase{"350 % return", {{"-100", ""}, {"450", ""}}, 1, "Check input.  350%+"},
        IrrCase{"900 % return", {{"-100", ""}, {"1000", ""}}, 1, "Check input.  400%+"},
        IrrCase{"900 % return, monthly", {{"-100", ""}, {"1000", ""}}, 12, "Check input.  400%+"},
        IrrCase{"received first, 900 %", {{"100", ""}, {"-1000", ""}}, 1, "Check input.  -400%+"},
        IrrCase{"received first, 350 %", {{"100", ""}, {"-450", ""}}, 1, "Check input.  -350%+"},
        // Losses beyond -300 % a year stay negative.
        IrrCase{"monthly loss of half", {{"-1000", ""}, {"500", ""}}, 12, "Check input.  -420%+"},
        IrrCase{"monthly near total loss", {{"-1000", ""}, {"10", ""}}, 12, "Check input.  -420%+"},
        // Losses whose rate lies below zero but far from -100 % a period; a
        // rate at or below -100 % is no rate at all.
        IrrCase{"loss over two years",
                {{"-1000", ""}, {"400", ""}, {"400", ""}},
                1,
                "IRR = -13.67% per annum"},
        IrrCase{"loss over a repeated row",
                {{"-1000", ""}, {"300", "2"}},
                1,
                "IRR = -28.21% per annum"},
        IrrCase{"many small returns on a large loss",
                {{"-100000", ""}, {"10", "600"}},
                12,
                "IRR = -8.52% per annum"},
        IrrCase{"300 years of small returns",
                {{"-100000", ""}, {"1", "300"}},
                1,
                "IRR = -2.59% per annum"},
        // Flows that change sign more than once may balance at several rates:
        // the one nearest zero shows, and the next is named.
        IrrCase{"two rates fit",
                {{"-100", ""}, {"230", ""}, {"-132", ""}},
                1,
                "IRR = 10.00% per annum (20.00% also fits)"},
        IrrCase{"three rates fit",
                {{"-1000", ""}, {"3600", ""}, {"-4310", ""}, {"1716", ""}},
                1,
                "IRR = 10.00% per annum (20.00% and others also fit)"},
        IrrCase{"second rate beyond the range",
                {{"-100", ""}, {"710", ""}, {"-660", ""}},
                1,
                "IRR = 10.00% per annum (a rate above 300% also fits)"},
        IrrCase{"nothing gained, and another rate fits",
                {{"-100", ""}, {"250", ""}, {"-150", ""}},
                1,
                "IRR = 0.00% per annum (50.00% also fits)"},
        // -121 + 220 / 1.1 - 100 / 1.21 = 0 and the curve only touches zero there.
        IrrCase{"rate where the curve touches zero",
                {{"-121", ""}, {"220", ""}, {"-100", ""}},
                1,
                "IRR = -9.09% per annum"},
        // 1000 received, 2000 paid, 900 received: a loan, so its rates show turned.
        IrrCase{"loan with two rates",
                {{"1000", ""}, {"-2000", ""}, {"900", ""}},
                1,
                "IRR = -31.62% per annum (31.62% also fits)"}),
    testing::NameFromCase());

TEST(Irr, FlowsOfOneSignAskForBoth) {
    const std::vector<std::vector<WorksheetRow>> worksheets{
        {},
        std::vector<WorksheetRow>(102),
        {{"100", ""}, {"200", "3"}},
        {{"-100", ""}, {"-200", "3"}},
        {{"", "5"}},
    };
    for (const auto& rows : worksheets) {
        const IrrResult result = InternalRateOfReturn(ReadWorksheet(rows), 1);
        EXPECT_TRUE(result.needBothSigns) << rows.size() << " rows";
        EXPECT_EQ(result.line, "IRR = 0.00% per annum");
    }
    EXPECT_EQ(kNeedBothSignsTitle, "Error");
    EXPECT_EQ(kNeedBothSignsText,
              "You must enter at least one negative amount and one positive amount.");
}

TEST(Irr, ZeroLineAfterAFailedRead) {
    EXPECT_EQ(IrrLine(0), "IRR = 0.00% per annum");
}

// Flows of both signs that balance at no rate above -100 % get a message,
// never a figure: 100 paid, 300 received, 250 paid is a loss at every rate.
TEST(Irr, FlowsThatNeverBalanceAreReported) {
    for (const int periodsPerYear : {1, 12, 365}) {
        SCOPED_TRACE(periodsPerYear);
        const Worksheet sheet =
            ReadWorksheet(std::vector<WorksheetRow>{{"-100", ""}, {"300", ""}, {"-250", ""}});
        try {
            const IrrResult result = InternalRateOfReturn(sheet, periodsPerYear);
            ADD_FAILURE() << "gave \"" << result.line << '"';
        } catch (const CalcError& e) {
            EXPECT_EQ(e.what(), kNoRateOfReturnText);
        }
    }
}

TEST(DiscountSum, DiscountsEachRowFromTheEndOfItsPeriods) {
    const Worksheet sheet = ReadWorksheet(std::vector<WorksheetRow>{{"-1000", ""}, {"300", "4"}});
    // At rate 0 it is minus the plain sum, by the annuity functions' signs.
    EXPECT_EQ(DiscountSum(sheet.flows, sheet.lastRow, 0), Currency::FromDouble(-200));
    // At 10 %: 1000 / 1.1 = 909.0909, and 300 a period over periods 2 to 5
    // is -950.9596 at period 1, -864.5087 at period 0.
    EXPECT_EQ(DiscountSum(sheet.flows, sheet.lastRow, 0.1), Currency::FromDouble(44.5822));
    EXPECT_EQ(DiscountSum(sheet.flows, std::nullopt, 0.1), Currency());
}

}  // namespace
}  // namespace quorvex::cashflow
