/*
 * Turns a row's two cell texts into numbers. ReadRow reads the amount as money and then asks
 * ReadRowPeriods for the periods, which also settles whether the count is implied. BadCountText
 * and MostPeriodsText build the one message that every count refusal carries.
 */
#include "cashflow/worksheet_row_reading.h"

#include <cmath>

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/quoted_text.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

RowPeriods ReadRowPeriods(const WorksheetRow& row, int rowIndex, const Locale& forms) {
    const std::string_view countText = Trimmed(row.count, kWhiteSpace);
    int count = 0;
    if (!countText.empty()) {
        if (!IsNumberText(countText, forms)) {
            throw CalcError(BadCountText(countText, rowIndex, forms));
        }
        const double value = NumberFromText(countText, forms);
        // The negated range test also refuses NaN. "2.5" fails the floor test and "-1" fails the
        // range test, and both get the same message.
        if (!(value >= 0 && value <= kMaxPeriod) || std::floor(value) != value) {
            throw CalcError(BadCountText(countText, rowIndex, forms));
        }
        count = static_cast<int>(value);
    }
    const bool hasAmount = !Trimmed(row.amount, kWhiteSpace).empty();
    // Only the trimmed text is tested, so an amount of "0" still counts as an amount and takes one
    // period.
    if (hasAmount && count == 0) {
        return {1, true};
    }
    return {count, false};
}

std::string BadCountText(std::string_view countText, int rowIndex, const Locale& forms) {
    return "The repeat count " + QuotedText(countText) + " in row " + std::to_string(rowIndex + 1) +
           " is not a whole number from 0 to " + MostPeriodsText(forms) + ".";
}

std::string MostPeriodsText(const Locale& forms) {
    return FormatValue(kMaxPeriod, "#,##0", forms);
}

RowReading ReadRow(const WorksheetRow& row, int rowIndex, const Locale& forms) {
    const std::string_view amountText = Trimmed(row.amount, kWhiteSpace);
    RowReading reading;
    if (!amountText.empty()) {
        reading.amount = Currency::FromDouble(NumberFromText(amountText, forms));
    }
    reading.periods = ReadRowPeriods(row, rowIndex, forms);
    return reading;
}

}  // namespace quorvex::cashflow
