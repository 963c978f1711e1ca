#pragma once
// The rates of return of a worksheet's flows: every rate per period above
// -100 % at which the flows balance, that is at which their value discounted
// to any one date is zero. The IRR line is built from these in internal_rate.h;
// the dated flows' annualised return (dated/) searches through the same code
// with flows at any times.
//
// Flows that change sign once (an outlay, then returns) have exactly one such
// rate; flows that change sign more often may have several or none. Rates are
// found to the precision of a double, so the flows' value at a rate found is
// zero to well within a cent.

#include <optional>
#include <vector>

#include "cashflow/worksheet.h"

namespace quorvex::cashflow {

// A run of equal flows: `amount` at the ends of periods first + 1 to
// first + count. One flow at time t (in periods, fractions allowed) is
// {amount, t - 1, 1}.
struct FlowRun {
    double amount = 0;
    double first = 0;
    double count = 0;
};

// The rates per period at which the runs balance, ascending, as below.
// `plainSum` is their undiscounted sum, as exactly as the caller holds it (its
// sign and whether it is zero decide the rate of zero). `signChanges` is how
// often the flows change sign in time order, when the caller knows it: flows
// that change sign once have one rate, found without sampling the whole range.
std::vector<double> RatesOfFlowRuns(const std::vector<FlowRun>& runs, double plainSum,
                                    std::optional<int> signChanges);

// The rates per period at which the rows up to `lastRow` balance, ascending,
// each above -1. A rate closer to -100 % than a double can tell from it is
// held as the nearest double above -1. Rates beyond about e^700 per period are
// not looked for. Rows without a count or an amount carry no flow.
std::vector<double> RatesOfReturn(const FlowTable& flows, std::optional<int> lastRow);

}  // namespace quorvex::cashflow
