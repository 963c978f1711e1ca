#pragma once
// How text moves between the worksheet's entry line and its cells. Amounts are
// kept in the grid in the grouped two-decimal form, counts as typed; a negative
// amount in parentheses is edited with a leading minus.

#include <string>
#include <string_view>

namespace quorvex::cashflow {

// The entry line's text as the cell stores it: in the amount column a number
// becomes "1,500.00", rounded as money on its exact amount ("1.005" is
// "1.01"); text that is no number (a lone "-" while typing) and any text of
// the count column are stored as typed.
std::string CellTextForEntry(std::string_view entry, int column);

// The text the entry line shows when the cell becomes current: "(250.00)"
// becomes "-250.00", anything else stays.
std::string EntryTextForCell(std::string_view cell);

// Whether an entry may leave the cell: empty (blanks only), or a number with at
// most one leading "$".
bool IsAcceptableEntry(std::string_view entry);

// Whether a typed character belongs in a cell of the column: digits, ",", ".",
// "/" and "-", the minus not in the count column.
bool AcceptsWorksheetCharacter(char character, int column);

}  // namespace quorvex::cashflow
