#include "cashflow/money_math.h"

#include <limits>

#include "core/calc_error.h"

namespace quorvex::cashflow {

namespace {

// Two 64-bit unit counts multiply into up to 127 bits before the scale is taken
// off again.
__extension__ using Wide = __int128;

}  // namespace

Currency Multiply(Currency a, Currency b) {
    const Wide product = static_cast<Wide>(a.Units()) * b.Units();
    const bool negative = product < 0;
    const Wide magnitude = negative ? -product : product;
    // Halves away from zero: round the magnitude, then restore the sign.
    const Wide units = (magnitude + kUnitsPerWhole / 2) / kUnitsPerWhole;
    if (units > static_cast<Wide>(std::numeric_limits<std::int64_t>::max())) {
        throw CalcError("Overflow.");
    }
    const auto result = static_cast<std::int64_t>(units);
    return Currency::FromUnits(negative ? -result : result);
}

}  // namespace quorvex::cashflow
