#include "cashflow/payback_table.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "cashflow/money_math.h"
#include "cashflow/worksheet_row_reading.h"
#include "core/annuity.h"
#include "core/calc_error.h"

namespace quorvex::cashflow {

const std::string_view kEnterRateText = "Enter Interest Rate.";

namespace {

struct RowFlow {
    Currency amount;
    std::int64_t periods = 0;
};

// A computed value to the nearest ten-thousandth. Currency::FromDouble rounds
// the shortest decimal text of a double, as a typed amount must be; a value
// computed by discounting has no such text to honour, and this is several
// times faster over the table's many lines. Throws "Overflow." beyond the
// money range.
Currency NearestMoney(double value) {
    const double units = std::round(value * kUnitsPerWhole);
    // 2^63, the first value beyond the 64-bit range (NaN fails too).
    if (!(std::fabs(units) < 9223372036854775808.0)) {
        throw CalcError("Overflow.");
    }
    return Currency::FromUnits(static_cast<std::int64_t>(units));
}

// FormatValue(value, "###0") for the table's many lines: the exact amount
// rounded to a whole one, halves away from zero, with no minus on a value that
// rounds to zero. Whole units are counted directly rather than through the
// general digit picture, which would cost most of the table's time at 32,767
// lines.
std::string WholeAmountText(Currency value, const Locale& forms) {
    const std::int64_t units = value.Units();
    // Halves away from zero: round the magnitude, in unsigned arithmetic so the
    // most negative amount has one.
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const std::uint64_t whole =
        magnitude / kUnitsPerWhole + (magnitude % kUnitsPerWhole >= kUnitsPerWhole / 2 ? 1 : 0);
    return (units < 0 && whole != 0 ? forms.minusSign : "") + std::to_string(whole);
}

}  // namespace

PaybackTable Payback(std::span<const WorksheetRow> rows, double rate, std::string_view periodUnit,
                     const Locale& forms) {
    // Read every row and count the periods first, so a worksheet that would
    // list too many is refused before the table is built.
    std::vector<RowFlow> flows;
    flows.reserve(rows.size());
    std::int64_t total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowReading row = ReadRow(rows[i], static_cast<int>(i), forms);
        const RowFlow flow{row.amount, row.periods.periods};
        total += flow.periods;
        if (total > kMaxPaybackPeriods) {
            throw CalcError("The payback table cannot list more than " + MostPeriodsText(forms) +
                            " periods.");
        }
        flows.push_back(flow);
    }

    PaybackTable table{std::string(periodUnit), "     CumPV", {}};
    table.lines.reserve(static_cast<std::size_t>(total));
    // Money held exactly: each period's discounted amount is rounded to money,
    // as the other analyses round each row's, and the sum is exact, so a total
    // of 0.50 shows 1 however its amounts would have summed as doubles.
    Currency cumulative;
    int period = 0;
    for (const RowFlow& flow : flows) {
        const double amount = flow.amount.ToDouble();
        for (std::int64_t n = 0; n < flow.periods; ++n, ++period) {
            // The amount of period k, paid at its start, is worth
            // amount / (1 + rate)^k at period 0.
            cumulative += period == 0 || rate == 0 ? flow.amount
                                                   : NearestMoney(PV(rate, period, 0, -amount, 0));
            table.lines.push_back(
                {std::to_string(period), WholeAmountText(cumulative, forms), cumulative});
        }
    }
    return table;
}

}  // namespace quorvex::cashflow
