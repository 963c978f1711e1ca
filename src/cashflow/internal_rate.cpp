#include "cashflow/internal_rate.h"

#include <algorithm>
#include <cmath>

#include "cashflow/rates_of_return.h"
#include "core/annuity.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/rate_cap.h"

namespace quorvex::cashflow {

const std::string_view kNeedBothSignsTitle = "Error";
const std::string_view kNeedBothSignsText =
    "You must enter at least one negative amount and one positive amount.";
const std::string_view kNoRateOfReturnText = "No rate of return fits these flows.";

namespace {

// A rate beyond the cap (rate_cap.h) either way is queried rather than shown;
// the figure of the query goes no further than these.
constexpr double kHighestQueriedRate = 4.0;
constexpr double kLowestQueriedRate = -4.2;

// The rows up to the last one in use.
int RowsInUse(std::optional<int> lastRow) {
    return lastRow ? std::clamp(*lastRow + 1, 0, kFlowTableRows) : 0;
}

// Whether the first flow is money received.
bool OpensWithInflow(const FlowTable& flows, std::optional<int> lastRow) {
    for (int i = 0; i < RowsInUse(lastRow); ++i) {
        if (flows[i].count != Currency() && flows[i].amount != Currency()) {
            return flows[i].amount > Currency();
        }
    }
    return false;
}

// A rate that is not the one the line shows: its figure, or the side of the
// shown range it lies on.
std::string OtherRateText(double annual, const Locale& forms) {
    if (AboveRateCap(annual)) {
        return "a rate above 300%";
    }
    if (BeyondRateCap(annual)) {
        return "a rate below " + forms.minusSign + "300%";
    }
    return FormatValue(annual, "Percent", forms);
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

std::string IrrLine(double annualRate, const Locale& forms) {
    return "IRR = " + FormatValue(annualRate, "Percent", forms) + " per annum";
}

IrrResult InternalRateOfReturn(const Worksheet& sheet, int periodsPerYear, const Locale& forms) {
    if (periodsPerYear <= 0) {
        throw CalcError("The number of periods per year must be positive.");
    }
    IrrResult result;
    // Flows all of one sign have no rate of return. Only inflows sum to the
    // gross total; only outflows sum to minus it.
    if (sheet.netTotal == sheet.grossTotal || sheet.netTotal == -sheet.grossTotal) {
        result.needBothSigns = true;
        result.line = IrrLine(0, forms);
        return result;
    }

    std::vector<double> rates = RatesOfReturn(sheet.flows, sheet.lastRow);
    // Flows that sum to zero balance at 0 %, within the roundings of their sum.
    if (sheet.netTotal.Sign() == 0 && std::find(rates.begin(), rates.end(), 0.0) == rates.end()) {
        rates.push_back(0.0);
    }
    if (rates.empty()) {
        throw CalcError(std::string(kNoRateOfReturnText));
    }
    // Nearest zero first; of two as near, the one above zero.
    std::sort(rates.begin(), rates.end(), [](double a, double b) {
        return std::fabs(a) != std::fabs(b) ? std::fabs(a) < std::fabs(b) : a > b;
    });
    result.ratesPerPeriod = rates;

    const bool loan = sheet.netTotal.Sign() < 0 && OpensWithInflow(sheet.flows, sheet.lastRow);
    const auto shown = [&](double annual) { return loan ? -annual : annual; };
    const double annual = rates.front() * periodsPerYear;
    if (BeyondRateCap(annual)) {
        result.annualRate = shown(std::clamp(annual, kLowestQueriedRate, kHighestQueriedRate));
        result.line = CheckInputLine(FormatValue(result.annualRate, "####%", forms));
        return result;
    }
    result.annualRate = shown(annual);
    result.line = IrrLine(result.annualRate, forms);
    if (rates.size() > 1) {
        const std::string other = OtherRateText(shown(rates[1] * periodsPerYear), forms);
        result.line += rates.size() == 2 ? " (" + other + " also fits)"
                                         : " (" + other + " and others also fit)";
    }
    return result;
}

}  // namespace quorvex::cashflow
