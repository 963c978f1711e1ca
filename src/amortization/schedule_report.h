#pragma once
// The printed loan report: the user's header lines, a summary of the loan and
// the whole schedule with year sub-totals, page headings and page numbers,
// ending with the time of printing. Arial 10 pt, in twips from an origin one
// inch right of and a quarter inch below the printable area's corner. Amounts,
// dates and the time of printing are in the loan's forms.
//
// Pages break before a row low on the page: in the lower zone only where the
// calendar makes a good place (January or July for monthly schedules, the last
// quarter of the year for quarterly ones), at the foot of the page always.

#include <string>

#include "amortization/loan.h"
#include "core/dates.h"
#include "core/print_surface.h"

namespace quorvex::amortization {

// Prints one copy as one document. The schedule is generated again with the
// signed last-payment rule; a step that fails (a figure that is no number) is
// left out and the report goes on with the next. `now` is the time printed on
// the last line.
void PrintScheduleCopy(PrintSurface& surface, LoanState& state, const Loan& loan,
                       const std::string& header, DateValue now);

}  // namespace quorvex::amortization
