#pragma once
// What a key press means to the program's entry rules. Keys held with Ctrl
// or Alt are commands (menu shortcuts, editing keys) and never count as
// typing; Shift may be held.

#include <QString>
#include <optional>

#include "core/locale.h"

class QChar;
class QKeyEvent;

namespace quorvex {

// Whether Ctrl or Alt is held: the key is a command, not typing.
bool HoldsCommandModifier(const QKeyEvent& key);

// Whether the key types text: it carries a printable first character and
// neither Ctrl nor Alt is held.
bool TypesText(const QKeyEvent& key);

// The one printable character the key types, when it types exactly one.
std::optional<QChar> TypedCharacter(const QKeyEvent& key);

// Enter on the main keyboard or on the numeric keypad.
bool IsEnterKey(const QKeyEvent& key);

// The characters besides the digits that a number typed in the forms takes:
// the decimal sign, then the grouping separator with what a keyboard types for
// it where it has no key of its own (a plain space where the group is a
// no-break space, "'" where it is "’"). The United States forms give ".,".
QString NumberSeparatorCharacters(const Locale& forms);

// The minus signs typed in the forms: "-", and the locale's own minus sign
// where that is another character ("−").
QString MinusCharacters(const Locale& forms);

}  // namespace quorvex
