#pragma once
// The Edit menu's change of sign: a text that reads as a number in the user's
// forms becomes the plain text of 0 minus that number in those forms ("12" ->
// "-12", "-0.5" -> "0.5", "1,000" -> "-1000"; "1.234,50" -> "-1234,5" where the
// decimal sign is a comma); any other text gives nothing and stays as it is.

#include <optional>
#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex {

std::optional<std::string> InvertedNumberText(std::string_view text,
                                              const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex
