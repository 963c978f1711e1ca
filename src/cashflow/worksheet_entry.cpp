#include "cashflow/worksheet_entry.h"

#include "core/calc_error.h"
#include "core/currency.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

std::string CellTextForEntry(std::string_view entry, int column, const Locale& forms) {
    if (column != 0 || !IsNumberText(entry, forms))
        return std::string(entry);
    const double number = NumberFromText(entry, forms);
    // An amount is money, held as the analyses hold it (to the ten-thousandth
    // of the amount typed) and rounded on that exact amount: 1.005 is 1.01. A
    // number beyond the money range is shown as the number it is; the analyses
    // report it when they read it.
    try {
        return FormatValue(Currency::FromDouble(number), "Standard", forms);
    } catch (const CalcError&) {
        return FormatValue(number, "Standard", forms);
    }
}

std::string EntryTextForCell(std::string_view cell, const Locale& forms) {
    if (!cell.empty() && cell.front() == '(') {
        const std::string_view inner = cell.substr(1, cell.size() >= 2 ? cell.size() - 2 : 0);
        return forms.minusSign + std::string(inner);
    }
    return std::string(cell);
}

bool IsAcceptableEntry(std::string_view entry, const Locale& forms) {
    std::string_view text = Trimmed(entry);
    if (text.empty())
        return true;
    if (text.starts_with(forms.currencySymbol))
        text.remove_prefix(forms.currencySymbol.size());
    return IsNumberText(text, forms);
}

bool AcceptsWorksheetCharacter(char character, int column) {
    if (character >= '0' && character <= '9')
        return true;
    if (character == '-')
        return column == 0;
    return character == ',' || character == '.' || character == '/';
}

bool AcceptsWorksheetCharacter(std::string_view character, int column, const Locale& forms) {
    if (character.size() == 1 && AcceptsWorksheetCharacter(character.front(), column))
        return true;
    if (character == forms.minusSign)
        return column == 0;
    return character == forms.decimalSign || character == forms.groupSeparator;
}

}  // namespace quorvex::cashflow
