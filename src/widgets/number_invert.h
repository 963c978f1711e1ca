#pragma once
// The Edit menu's change of sign: a text that reads as a number becomes the
// plain text of 0 minus that number ("12" -> "-12", "-0.5" -> "0.5",
// "1,000" -> "-1000"); any other text gives nothing and stays as it is.

#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

std::optional<std::string> InvertedNumberText(std::string_view text);

}  // namespace quorvex
