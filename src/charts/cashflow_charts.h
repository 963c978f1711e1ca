#pragma once
// The cash-flow chart's two views of a worksheet: the NPV profile (the flows'
// present value against the annual rate, with every rate of return the
// worksheet's IRR search finds marked, and the worksheet's own rate) and the
// discounted payback curve (the payback table's cumulative present values).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/analysis.h"
#include "cashflow/payback_table.h"
#include "cashflow/worksheet.h"
#include "charts/chart_picture.h"
#include "core/locale.h"

namespace quorvex::charts {

struct NpvProfile {
    // x: the annual rate in percent; y: the present value at period 0, in
    // money, unrounded. Ascending in x.
    std::vector<Point> points;
    // The rates of return the IRR search found, annual percent, ascending;
    // the value at each is zero.
    std::vector<double> ratesOfReturn;
    // The worksheet's own annual rate in percent, when it holds one.
    std::optional<double> worksheetRate;
};

// A rate per period as the profile's annual percent.
double AnnualPercent(double ratePerPeriod, int periodsPerYear);

// The most points a profile is sampled at, refinements included.
inline constexpr std::size_t kMostProfilePoints = 4000;

// The profile over a range that shows every rate of return, 0 % and the
// worksheet's rate, sampled more densely where the curve bends and on both
// sides of every rate of return, so that the curve changes sign there even
// for two rates a fraction of a percent apart. Throws CalcError when the IRR
// search fails for a reason other than there being no rate.
NpvProfile BuildNpvProfile(const cashflow::Worksheet& sheet, int periodsPerYear,
                           std::optional<double> worksheetRatePerPeriod);

// The chart's figures (ticks, marks, the cursor's text) are written in `forms`.
Picture NpvProfileChart(const NpvProfile& profile, const Locale& forms = Locale::UnitedStates());

struct PaybackSeries {
    // x: the period; y: the cumulative present value as the table sums it.
    std::vector<Point> points;
    // The first period whose cumulative value is at or above zero after a
    // negative one: where the investment pays back.
    std::optional<int> paybackPeriod;
    std::string periodUnit;  // "Year", "Month", ...
};

PaybackSeries PaybackSeriesOf(const cashflow::PaybackTable& table);

// The curve, its payback period marked, titled with the annual rate it
// discounts at (text in the percent form).
Picture PaybackChart(const PaybackSeries& series, const std::string& annualRateText,
                     const Locale& forms = Locale::UnitedStates());

// Both views of the worksheet the analyses would read for these inputs
// (cashflow/analysis.h), the payback table taken from the payback analysis.
// `rateText` is the worksheet's annual rate as typed ("" for none: the
// payback curve is then undiscounted). The rows are read, and the charts
// written, in the inputs' forms. Throws CalcError with the reason the
// worksheet cannot be read or analysed, kNoFlowsText when it is empty.
inline constexpr std::string_view kNoFlowsText = "The worksheet has no cash flows to chart.";
struct CashFlowPictures {
    Picture profile;
    Picture payback;
};
CashFlowPictures CashFlowCharts(const cashflow::AnalysisInputs& inputs,
                                const std::string& rateText);

}  // namespace quorvex::charts
