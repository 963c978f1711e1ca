#pragma once
// Taking back the tape's last entry, and showing the last value in the other
// number of decimals. Neither recomputes anything: the result box simply shows
// a text again, and the next entry works on that text.

#include <optional>
#include <string>
#include <string_view>

#include "tape/tape_entry.h"

namespace quorvex::tape {

// The result text a tape line records: the part after its first "=", or the
// whole line (a bare first entry), blanks trimmed at both ends. So
// "+500=1,500.00" gives "1,500.00" and "1000" gives "1000". A bare first entry
// that is no number ("x5", "R", "10%") worked on an empty result box: the
// restored text is what it gave then, in the chosen decimals, so the result
// box never holds text that the next entry cannot read.
// Texts are read and written in the user's `forms`.
std::string RestoredResultText(std::string_view tapeLine, Decimals decimals,
                               const Locale& forms = Locale::UnitedStates());

// The last value as the chosen decimals show it in the forms: grouped with two
// decimals, or the plain text of the 32-bit value with up to 7 significant digits.
std::string LastValueText(float lastValue, Decimals decimals,
                          const Locale& forms = Locale::UnitedStates());

// The restored text's value when it reads as a number in the forms, for the
// last value.
std::optional<float> RestoredValue(std::string_view restoredText,
                                   const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::tape
