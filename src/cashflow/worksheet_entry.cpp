#include "cashflow/worksheet_entry.h"

#include "core/calc_error.h"
#include "core/currency.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

std::string CellTextForEntry(std::string_view entry, int column) {
    if (column != 0 || !IsNumberText(entry))
        return std::string(entry);
    const double number = NumberFromText(entry);
    // An amount is money, held as the analyses hold it (to the ten-thousandth
    // of the amount typed) and rounded on that exact amount: 1.005 is 1.01. A
    // number beyond the money range is shown as the number it is; the analyses
    // report it when they read it.
    try {
        return FormatValue(Currency::FromDouble(number), "Standard");
    } catch (const CalcError&) {
        return FormatValue(number, "Standard");
    }
}

std::string EntryTextForCell(std::string_view cell) {
    if (!cell.empty() && cell.front() == '(') {
        const std::string_view inner = cell.substr(1, cell.size() >= 2 ? cell.size() - 2 : 0);
        return "-" + std::string(inner);
    }
    return std::string(cell);
}

bool IsAcceptableEntry(std::string_view entry) {
    std::string_view text = Trimmed(entry);
    if (text.empty())
        return true;
    if (text.front() == '$')
        text.remove_prefix(1);
    return IsNumberText(text);
}

bool AcceptsWorksheetCharacter(char character, int column) {
    if (character >= '0' && character <= '9')
        return true;
    if (character == '-')
        return column == 0;
    return character == ',' || character == '.' || character == '/';
}

}  // namespace quorvex::cashflow
