#pragma once
// The parts of a magnitude printed by std::to_chars in scientific form
// ("1.2345e+02"): its significant digits without the point, and the power of
// ten of the first one. Money and plain text both start from them, so that a
// value is rounded or written from the shortest text that reads back as it.

#include <charconv>
#include <string>
#include <string_view>

namespace quorvex {

struct ScientificDigits {
    std::string digits;  // "12345"
    int exponent = 0;    // 2: the first digit stands for 10^2
};

// `scientific` holds no sign: "d[.ddd]e[+-]xx".
inline ScientificDigits SplitScientific(std::string_view scientific) {
    ScientificDigits parts;
    const std::size_t e = scientific.find('e');
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            parts.digits += c;
        }
    }
    std::string_view exponentText = scientific.substr(e + 1);
    const bool negative = exponentText.front() == '-';
    exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), parts.exponent);
    if (negative) {
        parts.exponent = -parts.exponent;
    }
    return parts;
}

}  // namespace quorvex
