#pragma once
// Cutting blanks from both ends of a text. Which characters count as blanks
// depends on where the text comes from: the entry lines trim spaces only, a
// settings line spaces and tabs, a worksheet cell any white space.

#include <string_view>

namespace quorvex {

inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kSpacesAndTabs = " \t";
inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

constexpr std::string_view Trimmed(std::string_view text, std::string_view blanks = kSpaces) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace quorvex
