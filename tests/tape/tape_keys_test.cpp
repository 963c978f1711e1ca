#include "tape/tape_keys.h"

#include <gtest/gtest.h>

namespace quorvex::tape {
namespace {

TEST(TapeKeys, Decisions) {
    struct Case {
        bool tapeEmpty;
        bool entryEmpty;
        char key;
        KeyAction expected;
    };
    const Case cases[] = {
        // Empty tape: digits and the number's own characters are typed...
        {true, false, '5', KeyAction::Insert},
        {true, false, ',', KeyAction::Insert},
        {true, false, '.', KeyAction::Insert},
        {true, true, '\b', KeyAction::Insert},
        {true, true, '\r', KeyAction::Evaluate},
        // ...a minus after the first number becomes its leading operator...
        {true, false, '-', KeyAction::Prefix},
        {true, true, '-', KeyAction::Insert},
        // ...and anything else completes the first entry.
        {true, false, 'x', KeyAction::FirstEntry},
        {true, false, '+', KeyAction::FirstEntry},
        {true, true, 'R', KeyAction::FirstEntry},
        // "=" enters the first number as Enter does.
        {true, false, '=', KeyAction::Evaluate},
        {true, true, '=', KeyAction::Evaluate},
        {true, false, '%', KeyAction::FirstEntry},
        // Tape not empty: trailing operators turn into leading ones.
        {false, false, '/', KeyAction::Prefix},
        {false, false, ':', KeyAction::Prefix},
        {false, false, 'X', KeyAction::Prefix},
        {false, false, '*', KeyAction::Prefix},
        {false, false, '%', KeyAction::Append},
        {false, false, '=', KeyAction::Evaluate},
        {false, true, '=', KeyAction::Evaluate},
        // An operator into an empty entry box is simply typed ('^' must be).
        {false, true, '/', KeyAction::Insert},
        {false, true, '^', KeyAction::Insert},
        {false, false, '^', KeyAction::Insert},
        {false, false, 'R', KeyAction::Insert},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecideTapeKey(c.tapeEmpty, c.entryEmpty, c.key), c.expected)
            << c.tapeEmpty << c.entryEmpty << " '" << c.key << "'";
    }
}

}  // namespace
}  // namespace quorvex::tape
