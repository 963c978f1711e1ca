#pragma once
// What one character typed into the tape's entry box does, decided before the
// box would insert it. Trailing operators ('1000+', '50/', '10.50x') are turned
// into leading forms as they are typed, and on an empty tape an operator typed
// after the first number completes that number and starts the next entry.

#include <string_view>

namespace quorvex::tape {

enum class KeyAction {
    Insert,      // the box inserts the character as usual
    Evaluate,    // Enter or "=" (also on an empty tape): evaluate the entry; the
                 // character is dropped
    Prefix,      // put the character in front of the entry, then evaluate
    Append,      // put the character after the entry ('%'), then evaluate
    FirstEntry,  // evaluate the entry, then the box holds the character alone
                 // (evaluated at once as well when it is 'R' or 'r')
};

// The characters besides the digits that stand inside a number in the United
// States forms: its separators and the minus sign.
inline constexpr std::string_view kUnitedStatesNumberCharacters = ".,-";

// `key` is the typed character, '\r' for Enter (main or keypad), '\b' for
// Backspace. `numberCharacters` are the characters besides the digits that a
// number typed in the user's forms holds (a space where it groups thousands
// with one): on an empty tape they go on with the first number.
KeyAction DecideTapeKey(bool tapeEmpty, bool entryEmpty, char key,
                        std::string_view numberCharacters = kUnitedStatesNumberCharacters);

}  // namespace quorvex::tape
