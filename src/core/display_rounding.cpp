#include "core/display_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace quorvex {

namespace {

// Every double's exact decimal expansion ends within 1074 places after the
// point, so std::to_chars at this precision prints it without any rounding.
constexpr int kExactPlaces = 1074;

// Adds one in the last place of integerDigits.fractionDigits.
void IncrementLastPlace(DisplayDigits& digits) {
    for (auto* part : {&digits.fractionDigits, &digits.integerDigits}) {
        for (auto it = part->rbegin(); it != part->rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return;
            }
            *it = '0';
        }
    }
    digits.integerDigits.insert(digits.integerDigits.begin(), '1');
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
    std::string integer(exact.substr(0, point));
    std::string fraction(exact.substr(point + 1));

    // Multiplying by 10^shift moves digits from the fraction into the integer part.
    const auto moved = static_cast<std::size_t>(shift);
    if (fraction.size() < moved) {
        fraction.append(moved - fraction.size(), '0');
    }
    integer.append(fraction, 0, moved);
    fraction.erase(0, moved);

    const auto places = static_cast<std::size_t>(decimals);
    const bool roundUp = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));

    DisplayDigits digits{std::move(integer), std::move(fraction)};
    if (roundUp) {
        IncrementLastPlace(digits);
    }
    return digits;
}

}  // namespace quorvex
