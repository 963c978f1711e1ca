#pragma once
// Small helpers shared by the worksheet analyses: money products and cell
// trimming. Internal to the cashflow library.

#include <cstdint>
#include <string_view>

#include "core/currency.h"

namespace quorvex::cashflow {

// Currency units (ten-thousandths) in one whole amount or period.
inline constexpr std::int64_t kUnitsPerWhole = 10000;

// count x amount as money: the exact product rounded to the nearest 0.0001,
// halves away from zero, as Currency::FromDouble rounds. Throws "Overflow."
// when it leaves the money range.
Currency Multiply(Currency a, Currency b);

}  // namespace quorvex::cashflow
