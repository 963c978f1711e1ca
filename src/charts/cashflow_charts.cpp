/*
 * Builds the two cash-flow charts. BuildNpvProfile takes the IRR search's roots and sets a rate
 * range around them. It samples present values evenly and near each root, refines where the curve
 * bends, and turns the rates into annual percents for NpvProfileChart. PaybackSeriesOf turns the
 * payback table into points and finds where the running total turns non-negative, for
 * PaybackChart. CashFlowCharts reads the worksheet once, drives both paths and throws CalcError
 * when either cannot be built.
 */
#include "charts/cashflow_charts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cashflow/flow_values.h"
#include "cashflow/internal_rate.h"
#include "charts/axis_ticks.h"
#include "core/calc_error.h"
#include "core/format_value.h"

namespace quorvex::charts {

namespace {

// The most ticks RoundAxis is asked for on either axis of both charts.
constexpr int kMostTicks = 8;
// Even samples across the range before any refinement.
constexpr int kEvenSamples = 200;
// Refinement passes: each halves the gaps where the curve leaves the straight
// line between its neighbours by more than kBendTolerance of the value range.
constexpr int kRefinePasses = 6;
constexpr double kBendTolerance = 0.002;
// The range runs this share of its width past the outermost rate each side,
// and at least kLeastMargin a year.
constexpr double kMarginShare = 0.25;
constexpr double kLeastMargin = 0.05;

// The rates of return the IRR search finds, per period, ascending; none when
// the flows are all of one sign or no rate fits.
std::vector<double> SearchRates(const cashflow::Worksheet& sheet, int periodsPerYear) {
    try {
        const cashflow::IrrResult irr = cashflow::InternalRateOfReturn(sheet, periodsPerYear);
        if (irr.needBothSigns)
            return {};
        std::vector<double> rates = irr.ratesPerPeriod;
        std::sort(rates.begin(), rates.end());
        return rates;
    } catch (const CalcError& error) {
        // Only the no-rate error becomes an empty list; any other CalcError from the search goes
        // on to the caller.
        if (error.what() == std::string(cashflow::kNoRateOfReturnText))
            return {};
        throw;
    }
}

std::string PercentText(double annualPercent, const Locale& forms) {
    return FormatValue(annualPercent / 100, "Percent", forms);
}

}  // namespace

double AnnualPercent(double ratePerPeriod, int periodsPerYear) {
    // A per-period rate as a simple annual percent, without compounding: 0.01 a period at 12
    // periods a year gives 12.
    return ratePerPeriod * periodsPerYear * 100;
}

NpvProfile BuildNpvProfile(const cashflow::Worksheet& sheet, int periodsPerYear,
                           std::optional<double> worksheetRatePerPeriod) {
    // Checked before periodsPerYear divides the least margin below.
    if (periodsPerYear <= 0)
        throw CalcError("The number of periods per year must be positive.");
    const std::vector<double> roots = SearchRates(sheet, periodsPerYear);
    const auto value = [&sheet](double rate) { return cashflow::PresentValueAt(sheet, rate); };

    // The range, per period: every root, 0 and the worksheet's rate, with a
    // margin, and above -100 % per period, where the flows have no value.
    double low = 0;
    double high = 0;
    // Both ends start at 0, so the range always holds zero.
    for (const double root : roots) {
        low = std::min(low, root);
        high = std::max(high, root);
    }
    if (worksheetRatePerPeriod) {
        low = std::min(low, *worksheetRatePerPeriod);
        high = std::max(high, *worksheetRatePerPeriod);
    }
    // Example: roots 0.02 and 0.10 per period at 12 a year give a range of 0 to 0.10, since 0 is
    // included. The margin is then max(0.025, 0.05 / 12) = 0.025, so the range runs from -0.025 to
    // 0.125.
    const double margin = std::max((high - low) * kMarginShare, kLeastMargin / periodsPerYear);
    const double lowest = low;
    low -= margin;
    high += margin;
    // When the margin would reach -100 %, the low end goes halfway from -1 to the lowest rate
    // instead: a lowest rate of -0.8 gives -0.9.
    if (low <= -1)
        low = -1 + (lowest + 1) / 2;

    std::vector<double> rates;
    for (int i = 0; i <= kEvenSamples; ++i)
        rates.push_back(low + (high - low) * i / kEvenSamples);
    // Each root itself, a sample on each side of it nearer than any other
    // root, and one between each two roots, so the sign shows on both sides.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // The offset on each side is a quarter of the smallest of the even spacing and the
        // distances to the neighbouring roots. It therefore stays short of the midpoint to the
        // next root.
        double gap = (high - low) / kEvenSamples;
        if (i > 0)
            gap = std::min(gap, roots[i] - roots[i - 1]);
        if (i + 1 < roots.size())
            gap = std::min(gap, roots[i + 1] - roots[i]);
        rates.push_back(roots[i]);
        rates.push_back(roots[i] - gap / 4);
        rates.push_back(roots[i] + gap / 4);
        if (i + 1 < roots.size())
            rates.push_back((roots[i] + roots[i + 1]) / 2);
    }
    if (worksheetRatePerPeriod)
        rates.push_back(*worksheetRatePerPeriod);
    // Sorting and dropping duplicates merge the added rates into the even samples. The last step
    // removes any rate at or below -1.
    std::sort(rates.begin(), rates.end());
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    rates.erase(std::remove_if(rates.begin(), rates.end(), [](double r) { return r <= -1; }),
                rates.end());

    std::vector<Point> samples;
    for (const double rate : rates)
        samples.push_back({rate, value(rate)});
    // Where the curve bends, halve the gaps.
    for (int pass = 0; pass < kRefinePasses && samples.size() < kMostProfilePoints; ++pass) {
        double top = -std::numeric_limits<double>::infinity();
        double bottom = std::numeric_limits<double>::infinity();
        for (const Point& p : samples) {
            top = std::max(top, p.y);
            bottom = std::min(bottom, p.y);
        }
        // A share of the current value range, with a floor of 1e-9 so that a flat curve does not
        // turn every midpoint into a bend.
        const double tolerance = std::max(top - bottom, 1e-9) * kBendTolerance;
        std::vector<Point> refined;
        refined.reserve(samples.size() * 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            refined.push_back(samples[i]);
            // No midpoint follows the last sample, and none is added once the samples plus the
            // refined list so far reach twice kMostProfilePoints.
            if (i + 1 == samples.size() ||
                samples.size() + refined.size() >= 2 * kMostProfilePoints)
                continue;
            const Point& a = samples[i];
            const Point& b = samples[i + 1];
            const double middle = (a.x + b.x) / 2;
            // When the two rates are neighbouring doubles, the midpoint equals one of them and the
            // gap cannot be halved further.
            if (middle <= a.x || middle >= b.x)
                continue;
            const Point m{middle, value(middle)};
            if (std::fabs(m.y - (a.y + b.y) / 2) > tolerance)
                refined.push_back(m);
        }
        if (refined.size() == samples.size())
            break;
        samples = std::move(refined);
    }

    NpvProfile profile;
    for (const Point& p : samples) {
        // Points whose values are not finite are left off the plot; the roots and the worksheet
        // rate are still reported.
        if (std::isfinite(p.y))
            profile.points.push_back({AnnualPercent(p.x, periodsPerYear), p.y});
    }
    for (const double root : roots)
        profile.ratesOfReturn.push_back(AnnualPercent(root, periodsPerYear));
    if (worksheetRatePerPeriod)
        profile.worksheetRate = AnnualPercent(*worksheetRatePerPeriod, periodsPerYear);
    return profile;
}

Picture NpvProfileChart(const NpvProfile& profile, const Locale& forms) {
    Picture picture;
    picture.title = "Net present value by rate";
    Panel panel;
    panel.title = "NPV profile";
    double lowY = 0;
    double highY = 0;
    double lowX = 0;
    double highX = 0;
    for (const Point& p : profile.points) {
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
    }
    // The points rise in rate, so the first and last give the x range. The loop's x values,
    // starting from 0, are used only when there are no points.
    if (!profile.points.empty()) {
        lowX = profile.points.front().x;
        highX = profile.points.back().x;
    }
    panel.x = RoundAxis("Annual rate", lowX, highX, kMostTicks, PercentTicks(forms));
    panel.y = RoundAxis("Net present value", lowY, highY, kMostTicks, MoneyTicks(forms));
    panel.lines.push_back({"Net present value", profile.points});
    panel.zeroLine = true;
    for (const double rate : profile.ratesOfReturn)
        panel.points.push_back({rate, 0, "IRR " + PercentText(rate, forms)});
    if (profile.worksheetRate)
        panel.crossings.push_back(
            {*profile.worksheetRate, 0, "Rate " + PercentText(*profile.worksheetRate, forms)});
    // The lambda captures copies of the points and forms, so it stays usable after the profile is
    // gone.
    const std::vector<Point> points = profile.points;
    panel.cursorText = [points, forms](std::size_t i) {
        if (i >= points.size())
            return std::string();
        return "At " + PercentText(points[i].x, forms) +
               " a year: " + FormatValue(points[i].y, "Currency", forms);
    };
    picture.panels.push_back(std::move(panel));
    return picture;
}

PaybackSeries PaybackSeriesOf(const cashflow::PaybackTable& table) {
    PaybackSeries series;
    series.periodUnit = table.periodHeading;
    for (std::size_t i = 0; i < table.lines.size(); ++i) {
        const double value = table.lines[i].value.ToDouble();
        series.points.push_back({double(i), value});
        // The payback period is the first index whose value is non-negative right after a negative
        // one; a series that starts at zero or above has none. For -100, -40, 15 it is 2.
        if (!series.paybackPeriod && i > 0 && series.points[i - 1].y < 0 && value >= 0)
            series.paybackPeriod = int(i);
    }
    return series;
}

Picture PaybackChart(const PaybackSeries& series, const std::string& annualRateText,
                     const Locale& forms) {
    Picture picture;
    picture.title = "Discounted payback";
    Panel panel;
    panel.title = "Cumulative present value at " + annualRateText + " a year";
    double lowY = 0;
    double highY = 0;
    for (const Point& p : series.points) {
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    }
    // An empty or one-point series still gets an axis from 0 to at least 1.
    const double lastX = series.points.empty() ? 1 : series.points.back().x;
    panel.x = RoundAxis(series.periodUnit.empty() ? "Period" : series.periodUnit, 0,
                        std::max(lastX, 1.0), kMostTicks, WholeTicks(forms));
    panel.y = RoundAxis("Cumulative present value", lowY, highY, kMostTicks, MoneyTicks(forms));
    panel.lines.push_back({"Cumulative present value", series.points});
    panel.zeroLine = true;
    if (series.paybackPeriod)
        panel.crossings.push_back(
            {double(*series.paybackPeriod), 0,
             "Paid back: " + series.periodUnit + " " + std::to_string(*series.paybackPeriod)});
    const std::vector<Point> points = series.points;
    const std::string unit = series.periodUnit;
    panel.cursorText = [points, unit, forms](std::size_t i) {
        if (i >= points.size())
            return std::string();
        return unit + " " + std::to_string(i) + ": " + FormatValue(points[i].y, "Currency", forms);
    };
    picture.panels.push_back(std::move(panel));
    return picture;
}

CashFlowPictures CashFlowCharts(const cashflow::AnalysisInputs& inputs,
                                const std::string& rateText) {
    const cashflow::Worksheet sheet = cashflow::ReadWorksheet(inputs.rows, inputs.forms);
    // A worksheet with no last row has no flows and fails with kNoFlowsText.
    if (!sheet.lastRow)
        throw CalcError(std::string(kNoFlowsText));
    // An empty rate text marks no worksheet rate on the profile, and the payback title then shows
    // 0 percent.
    const bool hasRate = !rateText.empty();
    const std::optional<double> rate =
        hasRate ? std::optional<double>(inputs.ratePerPeriod) : std::nullopt;
    CashFlowPictures pictures;
    pictures.profile =
        NpvProfileChart(BuildNpvProfile(sheet, inputs.periodsPerYear, rate), inputs.forms);
    const cashflow::AnalysisResult payback =
        cashflow::RunAnalysis(cashflow::Analysis::Payback, inputs);
    // The payback analysis reports failure as text, and this turns it into a CalcError like every
    // other failure here.
    if (payback.failure)
        throw CalcError(*payback.failure);
    pictures.payback = PaybackChart(
        PaybackSeriesOf(*payback.payback),
        PercentText(hasRate ? AnnualPercent(inputs.ratePerPeriod, inputs.periodsPerYear) : 0,
                    inputs.forms),
        inputs.forms);
    return pictures;
}

}  // namespace quorvex::charts
