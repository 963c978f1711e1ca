#pragma once
// What one character typed into the tape's entry box does, decided before the
// box would insert it. Trailing operators ('1000+', '50/', '10.50x') are turned
// into leading forms as they are typed, and on an empty tape an operator typed
// after the first number completes that number and starts the next entry.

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

// `key` is the typed character, '\r' for Enter (main or keypad), '\b' for Backspace.
KeyAction DecideTapeKey(bool tapeEmpty, bool entryEmpty, char key);

}  // namespace quorvex::tape
