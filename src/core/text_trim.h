#pragma once
// Cutting blanks from both ends of a text. Which characters count as blanks
// depends on where the text comes from: the sets are in ascii_chars.h.

#include <string_view>

#include "core/ascii_chars.h"

namespace quorvex {

constexpr std::string_view Trimmed(std::string_view text, std::string_view blanks = kSpaces) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace quorvex
