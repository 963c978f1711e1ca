#include "cashflow/worksheet_row_reading.h"

#include <cmath>

#include "core/calc_error.h"
#include "core/number_text.h"
#include "core/quoted_text.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

RowPeriods ReadRowPeriods(const WorksheetRow& row, int rowIndex) {
    const std::string_view countText = Trimmed(row.count, kWhiteSpace);
    int count = 0;
    if (!countText.empty()) {
        if (!IsNumberText(countText)) {
            throw CalcError(BadCountText(countText, rowIndex));
        }
        const double value = NumberFromText(countText);
        if (!(value >= 0 && value <= kMaxPeriod) || std::floor(value) != value) {
            throw CalcError(BadCountText(countText, rowIndex));
        }
        count = static_cast<int>(value);
    }
    const bool hasAmount = !Trimmed(row.amount, kWhiteSpace).empty();
    if (hasAmount && count == 0) {
        return {1, true};
    }
    return {count, false};
}

std::string BadCountText(std::string_view countText, int rowIndex) {
    return "The repeat count " + QuotedText(countText) + " in row " + std::to_string(rowIndex + 1) +
           " is not a whole number from 0 to 32,767.";
}

RowReading ReadRow(const WorksheetRow& row, int rowIndex) {
    const std::string_view amountText = Trimmed(row.amount, kWhiteSpace);
    RowReading reading;
    if (!amountText.empty()) {
        reading.amount = Currency::FromDouble(NumberFromText(amountText));
    }
    reading.periods = ReadRowPeriods(row, rowIndex);
    return reading;
}

}  // namespace quorvex::cashflow
