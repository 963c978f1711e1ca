#pragma once
// How one worksheet row is read: its amount and the periods it takes. Every
// analysis (IRR, NPV, FV, the total and the payback table), the printout and
// quorvex-calc read rows through this, so a row means the same everywhere.
//
// A repeat count is a whole number of periods from 0 to 32,767 (grouping
// commas allowed: "1,000"). Amounts and counts are read in the forms given:
// the user's in the window, the United States forms in files and scripts. A row whose Amount cell
// holds anything, 0 included, and whose count is empty or 0 takes one period: "An empty count means
// 1". A row with a count and no amount takes that many periods of nothing; a row with both cells
// empty takes none.

#include <string>
#include <string_view>

#include "cashflow/worksheet.h"
#include "core/currency.h"
#include "core/locale.h"

namespace quorvex::cashflow {

struct RowPeriods {
    int periods = 0;
    // The row has an amount and its count is empty or 0: it takes one period,
    // and "1" stands for its count (the flow analyses write it into the cell,
    // the printout shows it).
    bool countImplied = false;
};

// The periods of the row at `rowIndex` (0 is the first data row). Throws
// CalcError naming the row (counted from 1, as the printout numbers lines)
// when the count is a fraction, below zero, above 32,767 or not wholly a
// number.
RowPeriods ReadRowPeriods(const WorksheetRow& row, int rowIndex,
                          const Locale& forms = Locale::UnitedStates());

// The message for a count that cannot be read: "The repeat count "2.5" in row 3
// is not a whole number from 0 to 32,767."
std::string BadCountText(std::string_view countText, int rowIndex,
                         const Locale& forms = Locale::UnitedStates());

// The most periods, grouped as the forms group: "32,767", "32.767".
std::string MostPeriodsText(const Locale& forms);

struct RowReading {
    Currency amount;  // 0 when the Amount cell is empty
    RowPeriods periods;
};

// The row's amount, read as money, then its periods. Throws CalcError for an
// amount that is no number or beyond the money range, and as ReadRowPeriods.
RowReading ReadRow(const WorksheetRow& row, int rowIndex,
                   const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::cashflow
