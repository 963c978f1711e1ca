#include "core/display_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace quorvex {

namespace {

// Every double's exact decimal expansion ends within 1074 places after the
// point, so std::to_chars at this precision prints it without any rounding.
constexpr int kExactPlaces = 1074;

// Money carries four decimals.
constexpr std::size_t kMoneyDecimals = 4;

// Adds one in the last place of `digits`; a carry out of the first digit
// prepends a "1". Returns whether it did.
bool IncrementLast(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Rounds `digits` to its first `kept` digits, halves away from zero (the
// digit at `kept` decides); returns whether a carry added a digit in front.
bool RoundAt(std::string& digits, std::size_t kept) {
    const bool roundUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept);
    return roundUp && IncrementLast(digits);
}

// Rounds the exact decimal integer.fraction, times 10^shift, to `decimals`
// places, halves away from zero. With a significance limit the value is first
// rounded to that many significant digits, the places below standing as
// zeros: a double's digits past its 15th are noise of the binary form, so a
// computed 1000.005 (held as 1000.00499999999999545...) is the half it stands
// for and shows 1000.01.
DisplayDigits RoundDecimal(std::string integer, std::string_view fraction, int shift, int decimals,
                           int significantLimit) {
    // Multiplying by 10^shift moves the point to the right.
    std::string digits = std::move(integer);
    digits += fraction;
    std::size_t point = digits.size() - fraction.size() + static_cast<std::size_t>(shift);
    const std::size_t wanted = point + static_cast<std::size_t>(decimals);
    if (digits.size() < wanted) {
        digits.append(wanted - digits.size(), '0');
    }

    if (significantLimit > 0) {
        const std::size_t first = digits.find_first_not_of('0');
        const std::size_t significant = first + static_cast<std::size_t>(significantLimit);
        if (first != std::string::npos && significant < digits.size()) {
            const std::size_t length = digits.size();
            if (RoundAt(digits, significant)) {
                ++point;  // 9.99 became 10.0: one more integer digit
            }
            digits.resize(std::max(length, point + static_cast<std::size_t>(decimals)), '0');
        }
    }
    if (RoundAt(digits, point + static_cast<std::size_t>(decimals))) {
        ++point;
    }
    digits.resize(point + static_cast<std::size_t>(decimals), '0');

    std::string integerDigits = digits.substr(0, point);
    integerDigits.erase(0, std::min(integerDigits.find_first_not_of('0'), integerDigits.size()));
    return {std::move(integerDigits), digits.substr(point)};
}

}  // namespace

bool DisplayDigits::IsZero() const {
    return integerDigits.empty() && std::all_of(fractionDigits.begin(), fractionDigits.end(),
                                                [](char c) { return c == '0'; });
}

DisplayDigits RoundForDisplay(double value, int shift, int decimals) {
    // The largest double has 309 integer digits.
    char buffer[320 + kExactPlaces];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::fixed, kExactPlaces);
    const std::string_view exact(buffer, printed.ptr);
    const std::size_t point = exact.find('.');
    return RoundDecimal(std::string(exact.substr(0, point)), exact.substr(point + 1), shift,
                        decimals, kSignificantDigits);
}

DisplayDigits RoundForDisplay(Currency value, int shift, int decimals) {
    // The magnitude in units; unsigned, so the most negative amount has one too.
    const std::int64_t units = value.Units();
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string text = std::to_string(magnitude);
    if (text.size() <= kMoneyDecimals) {
        text.insert(0, kMoneyDecimals + 1 - text.size(), '0');
    }
    const std::size_t point = text.size() - kMoneyDecimals;
    return RoundDecimal(text.substr(0, point), std::string_view(text).substr(point), shift,
                        decimals, 0);
}

}  // namespace quorvex
