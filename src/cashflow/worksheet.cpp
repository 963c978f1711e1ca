#include "cashflow/worksheet.h"

#include <cmath>
#include <string>
#include <string_view>

#include "cashflow/money_math.h"
#include "core/calc_error.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

namespace {

constexpr const char* kTooManyRows =
    "The worksheet has more than 104 rows, the most that IRR, NPV and FV can take.";
constexpr const char* kTooManyPeriods = "The worksheet has more than 32,767 periods.";

// A cell read as money: 0 when empty.
Currency CellValue(std::string_view text) {
    return text.empty() ? Currency() : Currency::FromDouble(NumberFromText(text));
}

// The period counter after a row: the counter plus the row's count (not
// negative), rounded to a whole period (halves to even) and kept to 16 bits.
int NextPeriod(int counter, Currency count) {
    const double sum = counter + count.ToDouble();
    // Checked before rounding so that a count near the money limit reports the
    // period limit rather than a bare overflow.
    if (sum > kMaxPeriod + 1.0) {
        throw CalcError(kTooManyPeriods);
    }
    const std::int64_t next = RoundToInteger(sum);
    if (next > kMaxPeriod) {
        throw CalcError(kTooManyPeriods);
    }
    return static_cast<int>(next);
}

}  // namespace

Worksheet ReadWorksheet(std::span<const WorksheetRow> rows) {
    if (rows.size() > static_cast<std::size_t>(kFlowTableRows)) {
        throw CalcError(kTooManyRows);
    }
    Worksheet sheet;
    int counter = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        const std::string_view amountText = Trimmed(rows[i].amount, kWhiteSpace);
        const std::string_view countText = Trimmed(rows[i].count, kWhiteSpace);
        if (!amountText.empty() || !countText.empty()) {
            sheet.lastRow = row;
        }
        const Currency amount = CellValue(amountText);
        Currency count = CellValue(countText);
        if (count < Currency()) {
            throw CalcError(std::string(kCountOutOfRangeText));
        }

        // An amount stands for one period until a count says otherwise; a count
        // without an amount is that many periods of nothing.
        if (amount != Currency() && count == Currency()) {
            sheet.writes.push_back({row, WorksheetColumn::Count, "1"});
            count = Currency::FromUnits(kUnitsPerWhole);
        }
        if (amount == Currency() && count != Currency()) {
            sheet.writes.push_back({row, WorksheetColumn::Amount, "0"});
        }

        const int next = NextPeriod(counter, count);
        sheet.flows[i] = {count, amount, Currency::FromUnits(next * kUnitsPerWhole) - count};
        counter = next;

        const Currency flow = Multiply(count, amount);
        sheet.netTotal += flow;
        sheet.grossTotal += flow < Currency() ? -flow : flow;
    }
    return sheet;
}

}  // namespace quorvex::cashflow
