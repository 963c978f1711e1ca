#pragma once
// The printed dated cash flows: a title line with today's date, the rows with
// a date and an amount in the order the window holds them, then the answer
// lines, in Arial 12 pt with one-inch margins. Rows that do not fit on a page
// go on to the next under the headings again.

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/locale.h"
#include "core/print_surface.h"
#include "dated/dated_flows.h"

namespace quorvex::dated {

// Where the amounts end, in twips from the left margin.
inline constexpr int kReportAmountRight = 4320;

// Prints the flows and the answer lines as one document, the dates and
// amounts in `forms`.
void PrintDatedFlows(PrintSurface& surface, const std::vector<DatedFlow>& flows,
                     const std::vector<std::string>& answers, DateValue today,
                     const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::dated
