#pragma once
// Character classes and case folding for the plain ASCII texts the program
// reads: numbers, dates, format patterns, tape entries and settings lines.
// Unlike <cctype>, these never depend on the C locale, so a text reads the
// same on every machine. Which characters count as blanks depends on where a
// text comes from, so each caller names its set.

#include <string>
#include <string_view>

namespace quorvex {

// The sets of blanks, from narrowest to widest: entry lines trim spaces only, a
// settings line spaces and tabs, a worksheet cell or a number any white space.
inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kSpacesAndTabs = " \t";
inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

constexpr bool IsBlank(char c, std::string_view blanks) {
    return blanks.find(c) != std::string_view::npos;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

inline std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = Lower(c);
    return lower;
}

}  // namespace quorvex
