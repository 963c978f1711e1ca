#pragma once
// The texts of schedule items as the table view and the printed report show
// them. Both write the payment number and date the same way, and mark sub-total
// sums with a star; the view puts the term's rate in front of the interest of a
// term's first row, the report prints rates on lines of their own.

#include <array>
#include <optional>
#include <string>

#include "amortization/schedule.h"
#include "core/dates.h"

namespace quorvex::amortization {

// The payment number as a plain whole number: "12".
std::string PaymentNumberText(int number);
// The payment date as year, month and day in two digits each: "97-01-31".
std::string PaymentDateText(DateValue date);
// A sub-total sum grouped with two decimals and a star: "1,066.19*".
std::string SubTotalSumText(double sum);

// The six cells of a line of the table view: No, Date, Interest, Principal,
// Payment, Balance.
using ViewLine = std::array<std::string, 6>;

// Turns the items of one generated schedule into the table view's lines, in
// order. Term starts give no line, but the rate text they carry leads the
// interest of their term's first row ("12% 10.00"); the beginning-of-period
// first payment shows its waived interest as "12% 0".
class ViewLineWriter {
public:
    std::optional<ViewLine> LineFor(const ScheduleItem& item);

private:
    ViewLine RowLine(const ScheduleRow& row) const;

    std::string termRate_;
};

}  // namespace quorvex::amortization
