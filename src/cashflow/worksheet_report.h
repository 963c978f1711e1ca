#pragma once
// The printed worksheet: a title line with the date, a heading, and one line
// per row with its repeat count and amount, in Arial 12 pt with a one-inch
// left and top margin.

#include <span>

#include "cashflow/worksheet.h"
#include "core/dates.h"
#include "core/locale.h"
#include "core/print_surface.h"

namespace quorvex::cashflow {

// Where the amounts end, in twips from the left margin.
inline constexpr int kReportAmountRight = 2880;

// Prints rows 1 to the last row with an amount as one document on `surface`,
// with `today` on the title line. Returns the number of rows printed (0 when
// no row has an amount). Rows that do not fit on a page go on to the next, under
// the heading again. The cells are read, and the date and amounts printed, in
// `forms`.
int PrintWorksheet(PrintSurface& surface, std::span<const WorksheetRow> rows, DateValue today,
                   const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::cashflow
