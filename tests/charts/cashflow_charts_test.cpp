/*
 * Checks the cash-flow charts built from a read worksheet: the NPV profile, the payback series and
 * the pictures drawn from both. The profile test runs over several flow patterns. For each rate
 * the IRR search finds, it demands an exact sample at that rate, a zero mark on the chart and a
 * sign change across it. Other tests check the worksheet's own rate as a crossing, the payback
 * series against the payback table, the chart titles, and that an unreadable worksheet throws.
 */
#include "charts/cashflow_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cashflow/internal_rate.h"
#include "cashflow/worksheet.h"
#include "core/calc_error.h"

namespace quorvex::charts {
namespace {

struct ProfileCase {
    std::string name;
    std::vector<cashflow::WorksheetRow> rows;
    int periodsPerYear;
    std::size_t rates;  // how many rates of return the flows have
};

// Names each instance after its case, so failures show which flows broke.
std::string CaseName(const testing::TestParamInfo<ProfileCase>& info) {
    return info.param.name;
}

class NpvProfileMarksEveryRate : public testing::TestWithParam<ProfileCase> {};

// Every rate the IRR search reports is on the profile as a sample of its own
// with a marked point, and the curve has opposite signs at the samples either
// side of it.
TEST_P(NpvProfileMarksEveryRate, AndTheCurveCrossesZeroThere) {
    const ProfileCase& c = GetParam();
    const cashflow::Worksheet sheet = cashflow::ReadWorksheet(c.rows);
    const cashflow::IrrResult irr = cashflow::InternalRateOfReturn(sheet, c.periodsPerYear);
    ASSERT_EQ(irr.ratesPerPeriod.size(), c.rates);

    const NpvProfile profile = BuildNpvProfile(sheet, c.periodsPerYear, std::nullopt);
    ASSERT_EQ(profile.ratesOfReturn.size(), c.rates);
    const Picture picture = NpvProfileChart(profile);
    const Panel& panel = picture.panels.at(0);
    ASSERT_EQ(panel.points.size(), c.rates);

    // IRR results are rates per period, while the profile works in annual percent, so each rate is
    // converted with AnnualPercent before it is looked up.
    for (const double perPeriod : irr.ratesPerPeriod) {
        const double annual = AnnualPercent(perPeriod, c.periodsPerYear);
        SCOPED_TRACE(annual);
        EXPECT_NE(std::find(profile.ratesOfReturn.begin(), profile.ratesOfReturn.end(), annual),
                  profile.ratesOfReturn.end());
        const auto mark = std::find_if(panel.points.begin(), panel.points.end(),
                                       [&](const Mark& m) { return m.x == annual; });
        ASSERT_NE(mark, panel.points.end());
        EXPECT_EQ(mark->y, 0);
        // rfind from position 0 tests that the label begins with "IRR ".
        EXPECT_EQ(mark->label.rfind("IRR ", 0), 0u);

        const auto at = std::find_if(profile.points.begin(), profile.points.end(),
                                     [&](const Point& p) { return p.x == annual; });
        ASSERT_NE(at, profile.points.end());
        ASSERT_NE(at, profile.points.begin());
        ASSERT_NE(at + 1, profile.points.end());
        // A negative product means the samples just before and after the rate lie on opposite
        // sides of zero.
        EXPECT_LT((at - 1)->y * (at + 1)->y, 0) << (at - 1)->y << " " << (at + 1)->y;
        EXPECT_LT(std::abs(at->y), 1e-6);
        // Within the axis.
        EXPECT_GE(annual, panel.x.min);
        EXPECT_LE(annual, panel.x.max);
    }
    // The profile may hold up to twice kMostProfilePoints samples, and its x values must be in
    // ascending order.
    EXPECT_LE(profile.points.size(), 2 * kMostProfilePoints);
    EXPECT_TRUE(std::is_sorted(profile.points.begin(), profile.points.end(),
                               [](const Point& a, const Point& b) { return a.x < b.x; }));
}

// Worked example: with x = 1/(1+r), the flows -1000, 2300, -1320 have roots where 1320x² - 2300x +
// 1000 = 0, giving r = 10% and r = 20%. The flows 1000, -3600, 4310, -1716 vanish at 1 + r = 1.1,
// 1.2 and 1.3, which gives three rates.
INSTANTIATE_TEST_SUITE_P(
    Flows, NpvProfileMarksEveryRate,
    testing::Values(
        ProfileCase{"OutlayThenReturns", {{"-1000", "1"}, {"300", "4"}}, 1, 1},
        ProfileCase{"MonthlyFlows", {{"-5000", "1"}, {"150", "48"}}, 12, 1},
        ProfileCase{"TwoRatesFarApart", {{"-1000", "1"}, {"2300", "1"}, {"-1320", "1"}}, 1, 2},
        // 10.2 % and 10.3 %: the value between them never reaches a cent.
        ProfileCase{
            "TwoRatesATenthApart", {{"-1000", "1"}, {"2205", "1"}, {"-1215.506", "1"}}, 1, 2},
        ProfileCase{
            "ThreeRates", {{"1000", "1"}, {"-3600", "1"}, {"4310", "1"}, {"-1716", "1"}}, 1, 3}),
    CaseName);

TEST(NpvProfile, MarksTheWorksheetsRateAndHasNoRateWithoutBothSigns) {
    const std::vector<cashflow::WorksheetRow> rows = {{"1000", "3"}};
    const cashflow::Worksheet sheet = cashflow::ReadWorksheet(rows);
    // Flows that are all positive have no rate of return. A worksheet rate of 0.01 a month over 12
    // periods shows as 12.0 and is drawn as a crossing labelled with two decimals.
    const NpvProfile profile = BuildNpvProfile(sheet, 12, 0.01);
    EXPECT_TRUE(profile.ratesOfReturn.empty());
    ASSERT_TRUE(profile.worksheetRate.has_value());
    EXPECT_DOUBLE_EQ(*profile.worksheetRate, 12.0);
    const Picture picture = NpvProfileChart(profile);
    ASSERT_EQ(picture.panels[0].crossings.size(), 1u);
    EXPECT_EQ(picture.panels[0].crossings[0].label, "Rate 12.00%");
    EXPECT_EQ(picture.panels[0].x.title, "Annual rate");
    EXPECT_EQ(picture.panels[0].y.title, "Net present value");
}

TEST(PaybackSeries, IsThePaybackTablesCumulativeValues) {
    const std::vector<cashflow::WorksheetRow> rows = {{"-1000", "1"}, {"300", "5"}};
    cashflow::AnalysisInputs inputs;
    inputs.rows = rows;
    inputs.ratePerPeriod = 0.1;
    inputs.term = tvm::Term::Annual;
    inputs.periodsPerYear = 1;
    const cashflow::PaybackTable table =
        *cashflow::RunAnalysis(cashflow::Analysis::Payback, inputs).payback;
    const PaybackSeries series = PaybackSeriesOf(table);
    ASSERT_EQ(series.points.size(), table.lines.size());
    for (std::size_t i = 0; i < table.lines.size(); ++i)
        EXPECT_EQ(series.points[i].y, table.lines[i].value.ToDouble());
    std::optional<int> firstPaid;
    for (std::size_t i = 1; i < table.lines.size() && !firstPaid; ++i) {
        if (table.lines[i].value.ToDouble() >= 0)
            firstPaid = int(i);
    }
    EXPECT_EQ(series.paybackPeriod, firstPaid);
    ASSERT_TRUE(series.paybackPeriod.has_value());

    // The rate text "10" appears in the title as 10.00%, and the payback crossing lies at the
    // payback period.
    const CashFlowPictures pictures = CashFlowCharts(inputs, "10");
    const Panel& payback = pictures.payback.panels.at(0);
    EXPECT_EQ(payback.title, "Cumulative present value at 10.00% a year");
    ASSERT_EQ(payback.crossings.size(), 1u);
    EXPECT_EQ(payback.crossings[0].x, *series.paybackPeriod);
    EXPECT_EQ(payback.lines[0].points, series.points);
    // The profile of these flows has one IRR mark.
    EXPECT_EQ(pictures.profile.panels.at(0).points.size(), 1u);
}

TEST(CashFlowCharts, AWorksheetThatCannotBeReadThrowsItsReason) {
    const std::vector<cashflow::WorksheetRow> rows = {{"abc", "1"}};
    cashflow::AnalysisInputs inputs;
    inputs.rows = rows;
    // "abc" is not a number, so reading the worksheet throws CalcError out of CashFlowCharts.
    EXPECT_THROW(CashFlowCharts(inputs, ""), CalcError);
}

}  // namespace
}  // namespace quorvex::charts
