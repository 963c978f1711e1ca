#include "cashflow/flow_values.h"

#include <cmath>

#include "cashflow/money_math.h"
#include "cashflow/worksheet_row_reading.h"
#include "core/annuity.h"
#include "core/calc_error.h"
#include "core/format_value.h"

namespace quorvex::cashflow {

namespace {

// Payment timing of the annuity functions.
constexpr int kAtPeriodEnd = 0;
constexpr int kAtPeriodStart = 1;

// A plain double sum, for the profile's unrounded values; the same calls as
// MoneySum, so one discounting serves both.
struct UnroundedSum {
    double value = 0;
    void Add(double term) { value += term; }
    double ToDouble() const { return value; }
};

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

// The flows discounted to period 0, each row's value summed at the row's start
// and then at period 0 in `Sum`. Both sums run in the annuity functions'
// convention, where a value balances the flows and so has the opposite sign.
template <typename Sum>
Sum DiscountedFlows(const Worksheet& sheet, double rate) {
    Sum npv;
    ForEachFlow(sheet, [&](const Flow& flow) {
        Sum atRowStart;
        atRowStart.Add(PV(rate, flow.count.ToDouble(), flow.amount.ToDouble(), 0, kAtPeriodStart));
        npv.Add(atRowStart.ToDouble() / std::pow(1 + rate, flow.firstPeriod.ToDouble()));
    });
    return npv;
}

// Held wide: large outflows and inflows may pass the money range on the way
// while their value fits.
Currency NetPresentValue(const Worksheet& sheet, double rate) {
    return (-DiscountedFlows<MoneySum>(sheet, rate)).Value();
}

double PresentValueAt(const Worksheet& sheet, double rate) {
    return -DiscountedFlows<UnroundedSum>(sheet, rate).ToDouble();
}

Currency FutureValue(const Worksheet& sheet, double rate) {
    MoneySum fv;
    ForEachFlow(sheet, [&](const Flow& flow) {
        const double periods = flow.count.ToDouble();
        MoneySum next;
        next.Add(fv.ToDouble() * std::pow(1 + rate, periods));
        next.Add(FV(rate, periods, flow.amount.ToDouble(), 0, kAtPeriodEnd));
        fv = next;
    });
    return (-fv).Value();
}

// Money lines round the exact amount: a value of 1.005 shows $1.01.
std::string PresentValueLine(Currency value, const Locale& forms) {
    return "Present value = " + FormatValue(value, "Currency", forms);
}

std::string FutureValueLine(Currency value, const Locale& forms) {
    return "Future value = " + FormatValue(value, "Currency", forms);
}

Currency UndiscountedTotal(std::span<const WorksheetRow> rows, const Locale& forms) {
    MoneySum total;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowReading row = ReadRow(rows[i], static_cast<int>(i), forms);
        total.AddProduct(Currency::FromUnits(row.periods.periods * kUnitsPerWhole), row.amount);
    }
    return total.Value();
}

std::string UndiscountedTotalLine(Currency total, const Locale& forms) {
    return "Undiscounted total = " + FormatValue(total, "currency", forms);
}

}  // namespace quorvex::cashflow
