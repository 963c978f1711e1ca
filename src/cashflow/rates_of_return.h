#pragma once
// The rates of return of a worksheet's flows: every rate per period above
// -100 % at which the flows balance, that is at which their value discounted
// to any one date is zero. Internal to the cashflow library; the IRR line is
// built from these in internal_rate.h.
//
// Flows that change sign once (an outlay, then returns) have exactly one such
// rate; flows that change sign more often may have several or none. Rates are
// found to the precision of a double, so the flows' value at a rate found is
// zero to well within a cent.

#include <optional>
#include <vector>

#include "cashflow/worksheet.h"

namespace quorvex::cashflow {

// The rates per period at which the rows up to `lastRow` balance, ascending,
// each above -1. A rate closer to -100 % than a double can tell from it is
// held as the nearest double above -1. Rates beyond about e^700 per period are
// not looked for. Rows without a count or an amount carry no flow.
std::vector<double> RatesOfReturn(const FlowTable& flows, std::optional<int> lastRow);

}  // namespace quorvex::cashflow
