// The dated flows' answers against values worked out independently: the roots
// and present values below come from a 60-digit decimal evaluation of the
// actual/365 net present value (bisection over log(1 + r), then Newton steps),
// not from this program's code.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "dated/dated_analysis.h"
#include "expect_calc_error.h"

namespace quorvex::dated {
namespace {

using quorvex::testing::NameFromCase;
using quorvex::testing::ThrowsCalcError;

// Reads the rows into flows. A reading problem fails the test without stopping it, so the later
// checks still run on whatever flows came back.
std::vector<DatedFlow> Flows(const std::vector<DatedRow>& rows) {
    const RowsRead read = ReadDatedRows(rows);
    EXPECT_FALSE(read.problem.has_value());
    return read.flows;
}

// One flow table with every rate that balances it, the present value at 8 % to the earliest date
// as text, and the return line the window shows.
struct ReturnCase {
    const char* name;
    std::vector<DatedRow> rows;
    // Every annual rate that fits, nearest zero first; the present value at
    // 8 % a year to the earliest date, to the cent.
    std::vector<double> rates;
    const char* presentValueAt8;
    const char* line;
};

// Borrowing 10,000 on 1 January 2024 and paying 880 on the first of each month from February 2024
// to January 2025: 12 payments of 10,560 in all. The positive rate found is the loan's cost.
// Months below 10 get a leading zero so each date is ISO text.
std::vector<DatedRow> BorrowerRows() {
    std::vector<DatedRow> rows = {{"2024-01-01", "10000"}};
    for (int month = 2; month <= 12; ++month)
        rows.push_back(
            {"2024-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-01", "-880"});
    rows.push_back({"2025-01-01", "-880"});
    return rows;
}

class AnnualisedReturnOf : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(AnnualisedReturnOf, FindsEveryRateToTheCent) {
    const ReturnCase& c = GetParam();
    const std::vector<DatedFlow> flows = Flows(c.rows);
    const DatedReturn found = AnnualisedReturn(flows);
    ASSERT_EQ(found.rates.size(), c.rates.size()) << found.noRateReason;
    for (std::size_t i = 0; i < c.rates.size(); ++i) {
        // The tolerance is relative above a rate of 1. For 12.40 it is about 1.24e-11, while rates
        // nearer zero get an absolute 1e-12.
        EXPECT_NEAR(found.rates[i], c.rates[i], 1e-12 * std::max(1.0, std::fabs(c.rates[i])))
            << "rate " << i;
        // At the rate found the flows balance to well within a cent.
        EXPECT_LT(
            std::fabs(DatedPresentValue(flows, found.rates[i], EarliestDate(flows)).ToDouble()),
            0.005);
    }
    EXPECT_EQ(ReturnLine(found), c.line);
    // The present value at 8 % to the earliest date is formatted with the "Standard" format and
    // compared as text to the cent.
    EXPECT_EQ(FormatValue(DatedPresentValue(flows, 0.08, EarliestDate(flows)), "Standard"),
              c.presentValueAt8);
}

// 10,000 rows: a payment of 100 to 106 on each of 9,999 days from 1 January
// 2000, and 1,500,000 taken out the day after.
std::vector<DatedRow> TenThousandRows() {
    // Payments cycle through -100 to -106 as i % 7 runs 0 to 6. The single positive amount comes
    // on day 9,999.
    std::vector<DatedRow> rows;
    const DateValue start = MakeDate(2000, 1, 1);
    for (int i = 0; i < 9999; ++i)
        rows.push_back({IsoDateText(start + i), std::to_string(-(100 + i % 7))});
    rows.push_back({IsoDateText(start + 9999), "1500000"});
    return rows;
}

// Same-day case: 1 January 2023 sums to -1,000, and 1 July 2023 to 300 - 100 + 50.25 = 250.25,
// whatever form each date was written in. Two-rates case: on even yearly spacing -100 + 230x -
// 132x^2 = 0 has x = 240/264 and 220/264, that is 10 % and 20 %. 2020 has 366 days, so actual/365
// shifts them to 10.34 % and 19.26 %. The thousand-percent case spans 366 days, so the rate is
// 13.5^(365/366) - 1. At 8 %, the later flows of the 9,000-year case discount to nothing, leaving
// -1,000.00.
INSTANTIATE_TEST_SUITE_P(
    Flows, AnnualisedReturnOf,
    ::testing::Values(
        ReturnCase{"ordinary investment",
                   {{"2008-01-01", "-10000"},
                    {"2008-03-01", "2750"},
                    {"2008-10-30", "4250"},
                    {"2009-02-15", "3250"},
                    {"2009-04-01", "2750"}},
                   {0.3733625335188315103},
                   "2,180.51",
                   "Annualised return = 37.34% per year"},
        ReturnCase{"rows out of date order",
                   {{"2009-02-15", "3250"},
                    {"2008-10-30", "4250"},
                    {"2009-04-01", "2750"},
                    {"2008-01-01", "-10000"},
                    {"2008-03-01", "2750"}},
                   {0.3733625335188315103},
                   "2,180.51",
                   "Annualised return = 37.34% per year"},
        ReturnCase{"a loan seen from the borrower shows its cost",
                   BorrowerRows(),
                   {0.1066297797632147305},
                   "-131.07",
                   "Annualised return = 10.66% per year"},
        ReturnCase{"two rates fit",
                   {{"2020-01-01", "-100"}, {"2021-01-01", "230"}, {"2022-01-01", "-132"}},
                   {0.1033979277006572609, 0.1925857862637242436},
                   "-0.23",
                   "Annualised return = 10.34% per year (19.26% also fits)"},
        ReturnCase{"above a thousand percent",
                   {{"2024-01-01", "-100"}, {"2025-01-01", "1,350"}},
                   {12.404339682646291792},
                   "1,149.74",
                   "Annualised return = 1240.43% per year"},
        ReturnCase{"a loss",
                   {{"2023-03-01", "-1000"}, {"2024-03-01", "120"}},
                   {-0.8793028141541265360},
                   "-888.91",
                   "Annualised return = -87.93% per year"},
        ReturnCase{"flows spanning 9,000 years",
                   {{"0500-03-01", "-1000"}, {"4000-06-15", "20"}, {"9500-03-01", "5000"}},
                   {0.0001799128794096857808},
                   "-1,000.00",
                   "Annualised return = 0.02% per year"},
        ReturnCase{"same-day flows count as their sum",
                   {{"2023-01-01", "-600"},
                    {"1/1/2023", "-400"},
                    {"2023-07-01", "300"},
                    {"Jul 1, 2023", "-100"},
                    {"2024-01-01", "900"},
                    {"2023-07-01", "50.25"}},
                   {0.1709752650924170448},
                   "74.21",
                   "Annualised return = 17.10% per year"},
        ReturnCase{"10,000 rows",
                   TenThousandRows(),
                   {0.02626045859380690585},
                   "-247,046.38",
                   "Annualised return = 2.63% per year"}),
    NameFromCase());

struct NoRateCase {
    const char* name;
    std::vector<DatedRow> rows;
    std::string_view reason;
};

class NoRateFor : public ::testing::TestWithParam<NoRateCase> {};

// With no rate, the reason alone is the return line.
TEST_P(NoRateFor, SaysWhy) {
    const DatedReturn found = AnnualisedReturn(Flows(GetParam().rows));
    EXPECT_TRUE(found.rates.empty());
    EXPECT_EQ(found.noRateReason, GetParam().reason);
    EXPECT_EQ(ReturnLine(found), GetParam().reason);
}

// When days sum to zero they drop out. In the mixed case the +5 left alone balances at no rate,
// while zero on every day fits every rate.
INSTANTIATE_TEST_SUITE_P(
    Flows, NoRateFor,
    ::testing::Values(
        // -100 + 300 x - 300 x^2 has no real root: no rate balances these.
        NoRateCase{"flows that never balance",
                   {{"2020-01-01", "-100"}, {"2021-01-01", "300"}, {"2022-01-01", "-300"}},
                   kNeverBalanceText},
        NoRateCase{
            "only money put in", {{"2020-01-01", "-100"}, {"2021-01-01", "-5"}}, kOneSignText},
        NoRateCase{"only money taken out", {{"2020-01-01", "100"}}, kOneSignText},
        NoRateCase{
            "everything on one day", {{"2020-01-01", "-100"}, {"2020-01-01", "150"}}, kOneDayText},
        NoRateCase{"one day summing to zero",
                   {{"2020-01-01", "-100"}, {"2020-01-01", "100"}},
                   kEveryRateText},
        NoRateCase{"days each summing to zero",
                   {{"2020-01-01", "-100"},
                    {"2020-01-01", "100"},
                    {"2021-01-01", "-5"},
                    {"2021-01-01", "5"}},
                   kEveryRateText},
        NoRateCase{"a day that sums to zero and one that does not",
                   {{"2020-01-01", "-100"}, {"2020-01-01", "100"}, {"2021-01-01", "5"}},
                   kNeverBalanceText},
        NoRateCase{
            "only zero amounts", {{"2020-01-01", "0"}, {"2021-01-01", "0.00"}}, kAllZeroText}),
    NameFromCase());

// Moving the date from 2008-01-01 to 2009-04-01, 456 days later, multiplies the value by
// 1.09^(456/365): 2,086.65 becomes 2,323.84. A rate of -100 % a year is refused.
TEST(DatedPresentValue, DiscountsToTheDateChosen) {
    const std::vector<DatedFlow> flows = Flows({{"2008-01-01", "-10000"},
                                                {"2008-03-01", "2750"},
                                                {"2008-10-30", "4250"},
                                                {"2009-02-15", "3250"},
                                                {"2009-04-01", "2750"}});
    EXPECT_EQ(DatedPresentValue(flows, 0.09, EarliestDate(flows)), Currency::FromDouble(2086.6476));
    EXPECT_EQ(DatedPresentValue(flows, 0.09, MakeDate(2009, 4, 1)), Currency::FromDouble(2323.842));
    EXPECT_TRUE(ThrowsCalcError([&] { return DatedPresentValue(flows, -1.0, 0); },
                                "The rate must be above -100% a year."));
}

// The blank row is skipped, and "2,750.00" and "$3,250" read as plain amounts. The rate "9" means
// 9.00 % and the value is taken on the date given. Paid out is 2,750 + 4,250 + 3,250 + 2,750 =
// 13,000, so the net is 3,000.
TEST(AnswerDatedQuestion, GivesTheWindowsLines) {
    const DatedQuestion question{{{"2008-01-01", "-10000"},
                                  {"", ""},
                                  {"2008-03-01", "2,750.00"},
                                  {"2008-10-30", "4250"},
                                  {"2009-02-15", "$3,250"},
                                  {"2009-04-01", "2750"}},
                                 "9",
                                 "4/1/2009",
                                 true};
    const std::vector<std::string> expected = {
        "Annualised return = 37.34% per year",
        "Net present value at 9.00% per year on 4/1/2009 = $2,323.84", "Paid in = $10,000.00",
        "Paid out = $13,000.00", "Net = $3,000.00"};
    EXPECT_EQ(AnswerDatedQuestion(question).lines, expected);
}

TEST(AnswerDatedQuestion, RefusesARowNamingIt) {
    struct Case {
        std::vector<DatedRow> rows;
        const char* message;
    };
    // Rows are counted from 1 including blank ones, so the amount without a date is Row 2. A
    // five-digit year is no date, and an all-blank table has nothing to work on.
    const Case cases[] = {
        {{{"2020-01-01", "-1"}, {"2020-02-01", ""}}, "Row 2: a date without an amount."},
        {{{"", ""}, {"", "5"}}, "Row 2: an amount without a date."},
        {{{"2020-02-30", "5"}}, "Row 1: \"2020-02-30\" is not a date."},
        {{{"2020-01-01", "5"}, {"1/1/99999", "5"}}, "Row 2: \"1/1/99999\" is not a date."},
        {{{"2020-01-01", "five"}}, "Row 1: \"five\" is not a number."},
        {{{"", ""}}, "There are no dated amounts to work on."},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ThrowsCalcError(
            [&] {
                return AnswerDatedQuestion({c.rows, "", "", true});
            },
            c.message));
}

TEST(RateFigure, ShowsRatesOfAnySize) {
    // The figure is the rate times 100, with two decimals. A rate too large for that is shown in
    // exponent form.
    EXPECT_EQ(RateFigure(0.0742), "7.42%");
    EXPECT_EQ(RateFigure(-0.183), "-18.30%");
    EXPECT_EQ(RateFigure(12.5), "1250.00%");
    EXPECT_EQ(RateFigure(1e18), "1E+20%");
}

TEST(ReturnLine, NamesEveryOtherRate) {
    // The first rate heads the line and the rest follow. One other takes "also fits"; several are
    // joined with commas and "and" and take "also fit".
    EXPECT_EQ(ReturnLine({{0.1, -0.183}, {}}),
              "Annualised return = 10.00% per year (-18.30% also fits)");
    EXPECT_EQ(ReturnLine({{0.1, -0.2, 0.3, 0.4}, {}}),
              "Annualised return = 10.00% per year (-20.00%, 30.00% and 40.00% also fit)");
}

}  // namespace
}  // namespace quorvex::dated
