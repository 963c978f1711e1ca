#include "cashflow/payback_table.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "cashflow/money_math.h"
#include "core/annuity.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

const std::string_view kEnterRateText = "Enter Interest Rate.";

namespace {

constexpr const char* kTooManyPeriods = "The payback table cannot list more than 32,767 periods.";

struct RowFlow {
    double amount = 0;
    std::int64_t periods = 0;
};

// The periods a row adds, from the leading figure of its count. Counts are
// judged before rounding, so a count of any size (even one beyond the integer
// range) is refused with the period limit and never converted out of range.
std::int64_t PeriodsOf(std::string_view countText, double amount) {
    const double count = LeadingValue(countText);
    if (count >= kMaxPaybackPeriods + 1.0) {
        throw CalcError(kTooManyPeriods);
    }
    if (count < -0.5) {
        return 0;  // a negative count repeats nothing
    }
    const std::int64_t periods = RoundToInteger(count);
    return periods == 0 && amount != 0 ? 1 : periods;
}

// FormatValue(value, "###0") for the table's many lines: the value rounded to a
// whole amount, halves away from zero on the value as stored, with no minus on
// a value that rounds to zero. std::round decides halves on the stored value
// exactly, so this agrees with FormatValue while skipping its general digit
// picture, which would cost most of the table's time at 32,767 lines.
std::string WholeAmountText(double value) {
    constexpr double kFastLimit = 1e15;  // whole numbers below this fit 64 bits exactly
    if (!(std::fabs(value) < kFastLimit)) {
        return FormatValue(value, "###0");
    }
    const auto whole = static_cast<std::int64_t>(std::round(value));
    return std::to_string(whole);
}

}  // namespace

PaybackTable Payback(std::span<const WorksheetRow> rows, double rate, std::string_view periodUnit) {
    // Read every row and count the periods first, so a worksheet that would
    // list too many is refused before the table is built.
    std::vector<RowFlow> flows;
    flows.reserve(rows.size());
    std::int64_t total = 0;
    for (const WorksheetRow& row : rows) {
        const std::string_view amountText = Trimmed(row.amount, kWhiteSpace);
        RowFlow flow;
        flow.amount = amountText.empty() ? 0.0 : NumberFromText(amountText);
        flow.periods = PeriodsOf(row.count, flow.amount);
        total += flow.periods;
        if (total > kMaxPaybackPeriods) {
            throw CalcError(kTooManyPeriods);
        }
        flows.push_back(flow);
    }

    PaybackTable table{std::string(periodUnit), "     CumPV", {}};
    table.lines.reserve(static_cast<std::size_t>(total));
    double cumulative = 0;
    int period = 0;
    for (const RowFlow& flow : flows) {
        for (std::int64_t n = 0; n < flow.periods; ++n, ++period) {
            // The amount of period k, paid at its start, is worth
            // amount / (1 + rate)^k at period 0.
            cumulative =
                period == 0 ? flow.amount : cumulative + PV(rate, period, 0, -flow.amount, 0);
            table.lines.push_back({std::to_string(period), WholeAmountText(cumulative)});
        }
    }
    return table;
}

}  // namespace quorvex::cashflow
