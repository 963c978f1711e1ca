#pragma once
// The texts of schedule items as the table view and the printed report show
// them. Both write the payment number and date the same way, and mark sub-total
// sums with a star; the view puts the term's rate in front of the interest of a
// term's first row, the report prints rates on lines of their own. Amounts
// and dates are written in the user's forms; the United States forms are the
// default.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "amortization/schedule.h"
#include "core/dates.h"
#include "core/locale.h"

namespace quorvex::amortization {

// The payment number as a plain whole number: "12".
std::string PaymentNumberText(int number);
// The payment date as year, month and day in two digits each: "97-01-31".
// Where the forms' short date is not the United States one, the day, month and
// two-digit year stand in its order and with its separators: "31.01.97" in
// German forms.
std::string PaymentDateText(DateValue date, const Locale& forms = Locale::UnitedStates());
// A sub-total sum grouped with two decimals and a star: "1,066.19*".
std::string SubTotalSumText(double sum, const Locale& forms = Locale::UnitedStates());

// The six cells of a line of the table view: No, Date, Interest, Principal,
// Payment, Balance.
inline constexpr int kViewColumns = 6;
using ViewLine = std::array<std::string, kViewColumns>;

// The headings of the table view's columns.
inline constexpr std::array<const char*, kViewColumns> kViewHeadings = {
    "No", "Date", "Interest", "Principal", "Payment", "Balance"};

// A line of the table view as the generator made it, before any text: a
// payment row or a sub-total. The table view keeps these and writes a cell's
// text only when it is shown.
using ViewEntry = std::variant<ScheduleRow, SubTotal>;

// The text of one cell of a line, column 0 (No) to 5 (Balance); "" for any
// other column. termRate is the rate text of the row's term, which leads the
// interest of the term's first row ("12% 10.00"); the beginning-of-period first
// payment shows its waived interest as "12% 0". Throws CalcError for an amount
// that is no finite number.
std::string ViewCellText(const ViewEntry& entry, std::string_view termRate, int column,
                         const Locale& forms = Locale::UnitedStates());

// All six cells of a line, by ViewCellText.
ViewLine ViewLineOf(const ViewEntry& entry, std::string_view termRate,
                    const Locale& forms = Locale::UnitedStates());

// Throws the CalcError ViewCellText would throw for any cell of the line, without
// writing a text, so that a table kept as entries stops at the same line as one
// whose texts are written at once.
void CheckViewEntry(const ViewEntry& entry);

// Turns the items of one generated schedule into the table view's lines, in
// order. Term starts give no line, but the rate text they carry leads the
// interest of their term's first row.
class ViewLineWriter {
public:
    explicit ViewLineWriter(const Locale& forms = Locale::UnitedStates()) : forms_(forms) {}

    std::optional<ViewLine> LineFor(const ScheduleItem& item);

private:
    Locale forms_;
    std::string termRate_;
};

}  // namespace quorvex::amortization
