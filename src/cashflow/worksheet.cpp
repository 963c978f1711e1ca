/*
 * Turns the grid's row texts into the flow table that IRR, NPV and FV use, in one pass. Each row
 * is read by ReadRow and stored with the period it starts in, while the period counter and the net
 * and gross totals grow row by row. Fill-in texts are collected, not written.
 */
#include "cashflow/worksheet.h"

#include <string>
#include <string_view>

#include "cashflow/worksheet_row_reading.h"
#include "core/calc_error.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

namespace {

constexpr const char* kTooManyRows =
    "The worksheet has more than 104 rows, the most that IRR, NPV and FV can take.";

}  // namespace

Worksheet ReadWorksheet(std::span<const WorksheetRow> rows, const Locale& forms) {
    // The row limit is checked before any row is read, so an over-long worksheet fails without
    // reporting cell errors.
    if (rows.size() > static_cast<std::size_t>(kFlowTableRows)) {
        throw CalcError(kTooManyRows);
    }
    Worksheet sheet;
    int counter = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!Trimmed(rows[i].amount, kWhiteSpace).empty() ||
            !Trimmed(rows[i].count, kWhiteSpace).empty()) {
            sheet.lastRow = row;
        }
        const RowReading reading = ReadRow(rows[i], row, forms);
        const Currency amount = reading.amount;
        const int periods = reading.periods.periods;

        // The grid shows what was computed: the "1" an amount without a count
        // stands for, the "0" of a count without an amount.
        if (reading.periods.countImplied) {
            sheet.writes.push_back({row, WorksheetColumn::Count, "1"});
        } else if (amount == Currency() && periods != 0) {
            sheet.writes.push_back({row, WorksheetColumn::Amount, "0"});
        }

        // Written this way so the sum cannot overflow: with counter 32760, a row of 8 periods
        // fails (8 > 7), while 7 brings the counter to exactly 32767.
        if (periods > kMaxPeriod - counter) {
            throw CalcError("The worksheet has more than " + MostPeriodsText(forms) + " periods.");
        }
        const Currency count = Currency::FromUnits(periods * kUnitsPerWhole);
        // firstPeriod is the counter before this row is added: rows with counts 3 and 2 start at
        // periods 0 and 3.
        sheet.flows[i] = {count, amount, Currency::FromUnits(counter * kUnitsPerWhole)};
        counter += periods;

        sheet.netTotal.AddProduct(count, amount);
        sheet.grossTotal.AddProduct(count, amount < Currency() ? -amount : amount);
    }
    return sheet;
}

}  // namespace quorvex::cashflow
