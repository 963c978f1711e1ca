#pragma once
// The irregular cash flow worksheet and its analyses, as plain functions of the
// grid's cell texts.
//
// A worksheet is a list of rows, each an amount and a repeat count ("x"): the
// amount falls in that many consecutive periods, counted from period 0 through
// the rows in order. Money paid out is negative, money received positive.
//
// IRR, NPV and FV work on a FlowTable read by ReadWorksheet: at most 104 rows,
// amounts and counts as Currency (four decimals), and each row's first period
// (internal_rate.h, flow_values.h). The undiscounted total and the payback
// table take any number of rows (flow_values.h, payback_table.h). All of them
// read each row's amount and count the same way (worksheet_row_reading.h).
//
// The window and quorvex-calc ask the analyses through one entry point
// (analysis.h), which applies these to the worksheet session's rows
// (worksheet_session.h). Failures throw CalcError with a description the
// window shows as it stands.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/money_math.h"
#include "core/currency.h"
#include "core/locale.h"

namespace quorvex::cashflow {

// One data row of the grid, the texts of its two cells as they stand.
struct WorksheetRow {
    std::string amount;  // "Amount" column
    std::string count;   // "x" column: the repeat count

    bool operator==(const WorksheetRow&) const = default;
};

// The most rows the flow table holds; a longer worksheet cannot be read for
// IRR, NPV or FV.
inline constexpr int kFlowTableRows = 104;

// The most periods the repeat counts may add up to (the period counter is 16
// bits wide).
inline constexpr int kMaxPeriod = 32767;

struct Flow {
    Currency count;        // consecutive periods carrying the amount
    Currency amount;       // the flow of each of those periods
    Currency firstPeriod;  // sum of the counts of the rows before (period 0 first)
};

using FlowTable = std::array<Flow, kFlowTableRows>;

enum class WorksheetColumn { Amount = 0, Count = 1 };

// A text the window must write into a cell. `row` indexes the rows given to
// ReadWorksheet (0 is the first data row).
struct CellWrite {
    int row = 0;
    WorksheetColumn column = WorksheetColumn::Amount;
    std::string text;

    bool operator==(const CellWrite&) const = default;
};

struct Worksheet {
    FlowTable flows{};  // rows past the worksheet's end are zero
    // Sum of count x amount, and of |count x amount|: held wide, so flows of
    // the largest amounts do not overflow what only tells their signs.
    MoneySum netTotal;
    MoneySum grossTotal;
    std::optional<int> lastRow;  // last row with any non-empty cell; none when all are empty
    // The cells the reading fills in: "1" into the empty (or zero) count of a
    // row with an amount (0 included), "0" into the empty (or zero) amount of
    // a row with a count, so the grid shows what was computed.
    std::vector<CellWrite> writes;
};

// Reads the rows into the flow table, each as ReadRow reads it: an empty
// amount is 0, an amount (0 included) without a count is one period.
//
// Throws CalcError when an amount is no number or does not fit, when a count
// is no whole number from 0 to kMaxPeriod (naming the row), when the periods
// would pass kMaxPeriod, or when there are more than kFlowTableRows rows. The cell writes are
// returned, not made, so a worksheet that fails to read is left exactly as the user typed it: the
// window applies `writes` only when the call returns.
// Amounts and counts are read in `forms`; messages write their figures in them.
Worksheet ReadWorksheet(std::span<const WorksheetRow> rows,
                        const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::cashflow
