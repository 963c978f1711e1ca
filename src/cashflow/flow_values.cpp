#include "cashflow/flow_values.h"

#include <cmath>

#include "cashflow/money_math.h"
#include "core/annuity.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::cashflow {

namespace {

// Payment timing of the annuity functions.
constexpr int kAtPeriodEnd = 0;
constexpr int kAtPeriodStart = 1;

Currency Round(double value) {
    return Currency::FromDouble(value);
}

double ToDouble(Currency value) {
    return value.ToDouble();
}
double ToDouble(double value) {
    return value;
}

// Calls `each` for the rows up to the last one in use that carry periods.
template <typename Each>
void ForEachFlow(const Worksheet& sheet, Each each) {
    if (!sheet.lastRow) {
        return;
    }
    for (int i = 0; i <= *sheet.lastRow && i < kFlowTableRows; ++i) {
        if (sheet.flows[i].count != Currency()) {
            each(sheet.flows[i]);
        }
    }
}

}  // namespace

// The flows discounted to period 0, each row's value passed through `round`
// at the row's start and at period 0. Both sums run in the annuity functions'
// convention, where a value balances the flows and so has the opposite sign;
// the result is turned back.
template <typename Value, typename Rounding>
Value DiscountedFlows(const Worksheet& sheet, double rate, Rounding round) {
    Value npv{};
    ForEachFlow(sheet, [&](const Flow& flow) {
        const double atRowStart = ToDouble(
            round(PV(rate, flow.count.ToDouble(), flow.amount.ToDouble(), 0, kAtPeriodStart)));
        npv += round(atRowStart / std::pow(1 + rate, flow.firstPeriod.ToDouble()));
    });
    return -npv;
}

Currency NetPresentValue(const Worksheet& sheet, double rate) {
    return DiscountedFlows<Currency>(sheet, rate, Round);
}

double PresentValueAt(const Worksheet& sheet, double rate) {
    return DiscountedFlows<double>(sheet, rate, [](double value) { return value; });
}

Currency FutureValue(const Worksheet& sheet, double rate) {
    Currency fv;
    ForEachFlow(sheet, [&](const Flow& flow) {
        const double periods = flow.count.ToDouble();
        fv = Round(fv.ToDouble() * std::pow(1 + rate, periods)) +
             Round(FV(rate, periods, flow.amount.ToDouble(), 0, kAtPeriodEnd));
    });
    return -fv;
}

// Money lines round the exact amount: a value of 1.005 shows $1.01.
std::string PresentValueLine(Currency value) {
    return "Present value = " + FormatValue(value, "Currency");
}

std::string FutureValueLine(Currency value) {
    return "Future value = " + FormatValue(value, "Currency");
}

Currency UndiscountedTotal(std::span<const WorksheetRow> rows) {
    Currency total;
    for (const WorksheetRow& row : rows) {
        const std::string_view countText = Trimmed(row.count, kWhiteSpace);
        const double countValue = countText.empty() ? 1.0 : LeadingValue(countText);
        if (countValue < 0) {
            throw CalcError(std::string(kCountOutOfRangeText));
        }
        const std::string_view amountText = Trimmed(row.amount, kWhiteSpace);
        if (amountText.empty()) {
            continue;
        }
        const Currency amount = Currency::FromDouble(NumberFromText(amountText));
        // A row without an amount adds nothing, however large its count, so
        // the count is not rounded.
        if (amount == Currency()) {
            continue;
        }
        const std::int64_t count = RoundToInteger(countValue);
        total += amount * count;
    }
    return total;
}

std::string UndiscountedTotalLine(Currency total) {
    return "Undiscounted total = " + FormatValue(total, "currency");
}

}  // namespace quorvex::cashflow
