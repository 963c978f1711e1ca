#include "tape/tape_keys.h"

#include <string_view>

namespace quorvex::tape {

KeyAction DecideTapeKey(bool tapeEmpty, bool entryEmpty, char key,
                        std::string_view numberCharacters) {
    const bool isDigit = key >= '0' && key <= '9';
    // "=" is Enter's twin everywhere: right after the first number it enters
    // that number, rather than starting an entry that can never be evaluated.
    const bool isEnter = key == '\r' || key == '=';
    const bool inNumber = numberCharacters.find(key) != std::string_view::npos;
    if (tapeEmpty && !isDigit && !isEnter && !inNumber && key != '\b') {
        return KeyAction::FirstEntry;
    }
    if (!entryEmpty) {
        if (std::string_view("+/:-*Xx").find(key) != std::string_view::npos) {
            return KeyAction::Prefix;
        }
        if (key == '%')
            return KeyAction::Append;
    }
    if (isEnter)
        return KeyAction::Evaluate;
    return KeyAction::Insert;
}

}  // namespace quorvex::tape
