#include "cashflow/money_math.h"

#include <cmath>
#include <limits>

#include "core/calc_error.h"

namespace quorvex::cashflow {

namespace {

// Two 64-bit unit counts multiply into up to 127 bits before the scale is taken
// off again.
__extension__ using Wide = __int128;

// The product of two unit counts in units, halves away from zero.
Wide WideProduct(Currency a, Currency b) {
    const Wide product = static_cast<Wide>(a.Units()) * b.Units();
    const bool negative = product < 0;
    const Wide magnitude = negative ? -product : product;
    const Wide units = (magnitude + kUnitsPerWhole / 2) / kUnitsPerWhole;
    return negative ? -units : units;
}

// Within this magnitude a value is rounded exactly as Currency::FromDouble
// rounds it; beyond, a double has no digits below the cent left to round.
constexpr double kMoneyMagnitude = 9e14;
// Far beyond any money: a sum of such terms cannot come back into range.
constexpr double kWideMagnitude = 1e30;

}  // namespace

Currency Multiply(Currency a, Currency b) {
    const Wide units = WideProduct(a, b);
    if (units > std::numeric_limits<std::int64_t>::max() ||
        units < std::numeric_limits<std::int64_t>::min()) {
        throw CalcError("Overflow.");
    }
    return Currency::FromUnits(static_cast<std::int64_t>(units));
}

void MoneySum::Add(double value) {
    if (std::fabs(value) < kMoneyMagnitude) {
        units_ += Currency::FromDouble(value).Units();
        return;
    }
    if (!(std::fabs(value) < kWideMagnitude)) {
        throw CalcError("Overflow.");
    }
    units_ += static_cast<Wide>(std::round(value * static_cast<double>(kUnitsPerWhole)));
}

void MoneySum::Add(Currency value) {
    units_ += value.Units();
}

void MoneySum::AddProduct(Currency count, Currency amount) {
    units_ += WideProduct(count, amount);
}

MoneySum MoneySum::operator-() const {
    MoneySum negated;
    negated.units_ = -units_;
    return negated;
}

double MoneySum::ToDouble() const {
    if (units_ >= std::numeric_limits<std::int64_t>::min() &&
        units_ <= std::numeric_limits<std::int64_t>::max()) {
        return Currency::FromUnits(static_cast<std::int64_t>(units_)).ToDouble();
    }
    return static_cast<double>(units_) / static_cast<double>(kUnitsPerWhole);
}

Currency MoneySum::Value() const {
    if (units_ > std::numeric_limits<std::int64_t>::max() ||
        units_ < std::numeric_limits<std::int64_t>::min()) {
        throw CalcError("Overflow.");
    }
    return Currency::FromUnits(static_cast<std::int64_t>(units_));
}

}  // namespace quorvex::cashflow
