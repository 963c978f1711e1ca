#include "core/currency.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/calc_error.h"
#include "core/scientific_digits.h"

namespace quorvex {

namespace {

[[noreturn]] void ThrowOverflow() {
    throw CalcError("Overflow.");
}

// Units are whole ten-thousandths: ten to this power per currency unit.
constexpr int kDecimals = 4;

// More digits than this before the ten-thousandths cut cannot fit 64 bits.
constexpr int kMaxUnitDigits = 20;

}  // namespace

Currency Currency::FromDouble(double value) {
    if (!std::isfinite(value)) {
        ThrowOverflow();
    }
    // Round the shortest decimal text that reads back as this double, not its
    // exact binary value: 1.00005 is held just below 1.00005, yet an amount
    // typed as 1.00005 must become 1.0001.
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific);
    const auto [digits, exponent] = SplitScientific(std::string_view(buffer, printed.ptr));

    // Digit k stands for 10^(exponent - k); in units that is 10^(exponent - k + 4),
    // so the first `kept` digits are whole units and digit `kept` decides the rounding.
    const int kept = exponent + kDecimals + 1;
    if (kept > kMaxUnitDigits) {
        ThrowOverflow();
    }
    std::uint64_t units = 0;
    for (int k = 0; k < kept; ++k) {
        const auto digit =
            static_cast<std::uint64_t>(k < static_cast<int>(digits.size()) ? digits[k] - '0' : 0);
        if (__builtin_mul_overflow(units, 10u, &units) ||
            __builtin_add_overflow(units, digit, &units)) {
            ThrowOverflow();
        }
    }
    // Halves away from zero: the magnitude rounds up, the sign comes after.
    if (kept >= 0 && kept < static_cast<int>(digits.size()) && digits[kept] >= '5') {
        if (__builtin_add_overflow(units, 1u, &units)) {
            ThrowOverflow();
        }
    }

    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (value < 0) {
        if (units > kMax + 1) {
            ThrowOverflow();
        }
        // -(units - 1) - 1 stays in range even for the most negative value.
        return FromUnits(units == 0 ? 0 : -static_cast<std::int64_t>(units - 1) - 1);
    }
    if (units > kMax) {
        ThrowOverflow();
    }
    return FromUnits(static_cast<std::int64_t>(units));
}

double Currency::ToDouble() const {
    // Read as the decimal "<units>e-4", which rounds once to the nearest double.
    // Converting the units to a double first would round twice: past 2^53 units
    // (about 900 billion) they have more digits than a double, and a whole amount
    // such as 557,777,777,271,204 came out 6 cents off.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, units_).ptr;
    for (const char c : {'e', '-', '4'}) {
        *end++ = c;
    }
    double value = 0;
    std::from_chars(text, end, value);
    return value;
}

Currency Currency::operator+(Currency other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(units_, other.units_, &sum)) {
        ThrowOverflow();
    }
    return FromUnits(sum);
}

Currency Currency::operator-(Currency other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(units_, other.units_, &difference)) {
        ThrowOverflow();
    }
    return FromUnits(difference);
}

Currency Currency::operator-() const {
    return Currency() - *this;
}

Currency Currency::operator*(std::int64_t count) const {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(units_, count, &product)) {
        ThrowOverflow();
    }
    return FromUnits(product);
}

Currency& Currency::operator+=(Currency other) {
    return *this = *this + other;
}

Currency& Currency::operator-=(Currency other) {
    return *this = *this - other;
}

}  // namespace quorvex
