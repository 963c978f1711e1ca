#pragma once
// How text moves between the worksheet's entry line and its cells. Amounts are
// kept in the grid in the grouped two-decimal form of the user's forms
// ("1,500.00", "1.500,00" in German forms), counts as typed; a negative amount
// in parentheses is edited with a leading minus.

#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex::cashflow {

// The entry line's text as the cell stores it: in the amount column a number
// becomes "1,500.00", rounded as money on its exact amount ("1.005" is
// "1.01"); text that is no number (a lone "-" while typing) and any text of
// the count column are stored as typed. Numbers are read and written in
// `forms`.
std::string CellTextForEntry(std::string_view entry, int column,
                             const Locale& forms = Locale::UnitedStates());

// The text the entry line shows when the cell becomes current: "(250.00)"
// becomes "-250.00" (with the forms' minus sign), anything else stays.
std::string EntryTextForCell(std::string_view cell, const Locale& forms = Locale::UnitedStates());

// Whether an entry may leave the cell: empty (blanks only), or a number in
// `forms` with at most one leading money sign ("$").
bool IsAcceptableEntry(std::string_view entry, const Locale& forms = Locale::UnitedStates());

// Whether a typed character belongs in a cell of the column: digits, ",", ".",
// "/" and "-", the minus not in the count column.
bool AcceptsWorksheetCharacter(char character, int column);
// The same for a character as UTF-8, which also lets through the forms'
// decimal sign and grouping separator (a narrow no-break space in French
// forms) and, in the amount column, their minus sign.
bool AcceptsWorksheetCharacter(std::string_view character, int column, const Locale& forms);

}  // namespace quorvex::cashflow
