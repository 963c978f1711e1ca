#include "cashflow/internal_rate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/annuity.h"
#include "core/calc_error.h"
#include "core/format_value.h"

namespace quorvex::cashflow {

const std::string_view kNeedBothSignsTitle = "Error";
const std::string_view kNeedBothSignsText =
    "You must enter at least one negative amount and one positive amount.";

namespace {

constexpr int kMaxSteps = 25;
// A discounted sum closer to zero than this ends a search.
constexpr std::int64_t kCloseEnoughUnits = 10;  // 0.001
// Above this nominal annual rate (300 %) a result is out of the searched range.
constexpr double kLargestShownRate = 3.0;

// The rows up to the last one in use.
int RowsInUse(std::optional<int> lastRow) {
    return lastRow ? std::clamp(*lastRow + 1, 0, kFlowTableRows) : 0;
}

struct SearchEnd {
    double rate = 0;
    bool onRate = false;  // stopped because the discounted sum was close enough to zero
};

// Halving search from `start`, moving against the sign of the discounted sum:
// down while it is positive, up while it is negative. With a negative start
// the step is negative too, so the moves turn round.
SearchEnd Search(const FlowTable& flows, std::optional<int> lastRow, double start) {
    double rate = start;
    double step = start;
    for (int i = 0; i < kMaxSteps; ++i) {
        step /= 2;
        const std::int64_t f = DiscountSum(flows, lastRow, rate).Units();
        if (f > -kCloseEnoughUnits && f < kCloseEnoughUnits) {
            return {rate, true};
        }
        rate += f > 0 ? -step : step;
    }
    return {rate, false};
}

// Whether the first flow is an outflow. For flows that sum to more than zero
// the discounted sum then changes sign at some rate above zero: the rate lies
// at or above the first search's range rather than below zero.
bool OpensWithOutflow(const FlowTable& flows, std::optional<int> lastRow) {
    for (int i = 0; i < RowsInUse(lastRow); ++i) {
        if (flows[i].count != Currency() && flows[i].amount != Currency()) {
            return flows[i].amount < Currency();
        }
    }
    return false;
}

}  // namespace

Currency DiscountSum(const FlowTable& flows, std::optional<int> lastRow, double rate) {
    Currency sum;
    for (int i = 0; i < RowsInUse(lastRow); ++i) {
        const Flow& flow = flows[i];
        if (flow.count == Currency()) {
            continue;
        }
        const Currency atRowStart =
            Currency::FromDouble(PV(rate, flow.count.ToDouble(), flow.amount.ToDouble(), 0, 0));
        sum += Currency::FromDouble(atRowStart.ToDouble() /
                                    std::pow(1 + rate, flow.firstPeriod.ToDouble()));
    }
    return sum;
}

std::string IrrLine(double annualRate) {
    return "IRR = " + FormatValue(annualRate, "Percent") + " per annum";
}

IrrResult InternalRateOfReturn(const Worksheet& sheet, int periodsPerYear) {
    if (periodsPerYear <= 0) {
        throw CalcError("The number of periods per year must be positive.");
    }
    IrrResult result;
    // Flows all of one sign have no rate of return. Only inflows sum to the
    // gross total; only outflows sum to minus it.
    if (sheet.netTotal == sheet.grossTotal || sheet.netTotal == -sheet.grossTotal) {
        result.needBothSigns = true;
        result.line = IrrLine(0);
        return result;
    }
    if (sheet.netTotal == Currency()) {
        result.line = IrrLine(0);
        return result;
    }

    // The searches work on flows that sum to more than zero.
    FlowTable flows = sheet.flows;
    const bool negated = sheet.netTotal < Currency();
    if (negated) {
        for (int i = 0; i < RowsInUse(sheet.lastRow); ++i) {
            flows[i].amount = -flows[i].amount;
        }
    }
    const auto shown = [&](double ratePerPeriod) { return ratePerPeriod * periodsPerYear; };

    // First search: rates per period from 0 up to 4 per year, starting at 2 per
    // year held as a 32-bit float. Its rate is shown with the sign turned when
    // the flows were negated.
    const double start = static_cast<float>(2.0 / periodsPerYear);
    const SearchEnd first = Search(flows, sheet.lastRow, start);
    const double firstAnnual = shown(negated ? -first.rate : first.rate);
    if (std::fabs(firstAnnual) <= kLargestShownRate) {
        result.annualRate = firstAnnual;
        result.line = IrrLine(firstAnnual);
        return result;
    }

    // Second search: rates from -4.2 per year up to 0, on the same flows. A rate
    // found here is a loss (or money received first and less paid back) and is
    // shown as found, whichever way the flows were turned.
    const SearchEnd second = Search(flows, sheet.lastRow, -2.1 / periodsPerYear);
    const double secondAnnual = shown(second.rate);
    if (std::fabs(secondAnnual) <= kLargestShownRate) {
        result.annualRate = secondAnnual;
        result.line = IrrLine(secondAnnual);
        return result;
    }

    // Neither search has a rate to show. The figure of "Check input." comes
    // from the search whose side the rate lies on: the first (with its sign
    // convention) when it ended on the rate or the rate lies beyond its top,
    // else the second. Taking the second search's figure every time would show
    // a return of 900 % on an investment as "-420%+".
    const bool rateAbove = first.onRate || OpensWithOutflow(flows, sheet.lastRow);
    result.annualRate = rateAbove ? firstAnnual : secondAnnual;
    result.line = "Check input.  " + FormatValue(result.annualRate, "####%") + "+";
    return result;
}

}  // namespace quorvex::cashflow
