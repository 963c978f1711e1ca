#pragma once
// The payback table: one line per period of the worksheet with the cumulative
// value of the flows so far, discounted to period 0. The payback period is
// where the values turn from negative to positive.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/worksheet.h"
#include "core/currency.h"
#include "core/locale.h"

namespace quorvex::cashflow {

// The most periods the table lists.
inline constexpr int kMaxPaybackPeriods = 32767;

// Shown when the rate field is empty: the table needs a rate.
extern const std::string_view kEnterRateText;

struct PaybackLine {
    std::string period;  // "0", "1", ...
    // The cumulative value rounded to a whole amount, with the forms' minus: "-636".
    std::string cumulative;
    Currency value;  // the cumulative value as summed, for export

    bool operator==(const PaybackLine&) const = default;
};

struct PaybackTable {
    std::string periodHeading;  // the period unit: "Year", "Month", ...
    std::string valueHeading;   // "     CumPV"
    std::vector<PaybackLine> lines;
};

// The table for all rows, however many, at `rate` per period. Each row adds
// the periods ReadRow reads: its count; one period for a row with an amount
// and no count (or a count of 0); none for a row with neither. Each period's
// amount is discounted from its period to 0 (paid at the period's start) and
// rounded to money; the cumulative values are exact sums of these.
//
// Throws CalcError for an amount that is no number or beyond the money range,
// for a count that is no whole number from 0 to 32,767, for a worksheet that would
// list more than kMaxPaybackPeriods periods (all checked before any line is
// built), and when a value cannot be computed (a rate of -100 % per period).
// The rows are read, and the lines written, in `forms`.
PaybackTable Payback(std::span<const WorksheetRow> rows, double rate, std::string_view periodUnit,
                     const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::cashflow
