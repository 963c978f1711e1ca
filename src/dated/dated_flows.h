#pragma once
// Dated cash flows: amounts of money on calendar dates, as a saver or a small
// business records them. A negative amount is money put in (a purchase, a
// deposit), a positive one money taken out or received (a dividend, a sale,
// today's value). The rows are texts as typed, pasted or read from a file;
// reading them gives the flows the analyses take.
//
// How rows are read:
//   - a row with neither a date nor an amount is skipped;
//   - a row with only one of them is refused, named by its place;
//   - a date is read in the program's date forms (ISO 2024-03-01 among them),
//     years 100 to 9999, a time of day left out; an amount in its number forms
//     (grouping, a money sign, parentheses for a negative), held to 0.0001;
//   - rows keep their order: the analyses sort by date for themselves.
// Rows are read in the forms given: the user's in the window ("13.12.2026",
// "-1.000,50" in German forms), the United States forms in files and scripts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"
#include "core/dates.h"
#include "core/locale.h"

namespace quorvex::dated {

// One row as typed: the texts of its two cells.
struct DatedRow {
    std::string date;
    std::string amount;

    bool operator==(const DatedRow&) const = default;
};

struct DatedFlow {
    DateValue date = 0;  // a calendar day
    Currency amount;

    bool operator==(const DatedFlow&) const = default;
};

// What refused a row: the problem in words, without the place ("\"abc\" is
// not a date."), and the row's index in the list read.
struct RowProblem {
    std::size_t index = 0;
    std::string text;
};

struct RowsRead {
    std::vector<DatedFlow> flows;
    // The index of each flow's row in the list read.
    std::vector<std::size_t> rowIndexes;
    std::optional<RowProblem> problem;
};

// Reads the rows in order; stops at the first row refused, giving what came
// before it and the problem.
RowsRead ReadDatedRows(const std::vector<DatedRow>& rows,
                       const Locale& forms = Locale::UnitedStates());

// The problem of one row, or nothing when it is empty or reads as a flow (then
// `flow` holds it).
std::optional<std::string> ReadDatedRow(const DatedRow& row, std::optional<DatedFlow>& flow,
                                        const Locale& forms = Locale::UnitedStates());

// The date as the file writes it: ISO year-month-day, "2024-03-01".
std::string IsoDateText(DateValue date);
// The date as the program writes it: the forms' short date, "3/1/2024" or
// "01.03.2024".
std::string ShortDateText(DateValue date, const Locale& forms = Locale::UnitedStates());
// The amount without grouping or money sign, at least two decimals and no
// more than it holds: "-1000.00", "12.3456"; with the forms' decimal sign and
// minus sign, "-1000,00" in German forms.
std::string PlainAmountText(Currency amount, const Locale& forms = Locale::UnitedStates());

// A flow as a row of texts in the forms given.
DatedRow RowOf(const DatedFlow& flow, const Locale& forms);
// Flows as rows of texts in the forms given: rows read from a file, in the
// United States forms, as the user's forms show them.
std::vector<DatedRow> RowsOf(const std::vector<DatedFlow>& flows, const Locale& forms);

}  // namespace quorvex::dated
