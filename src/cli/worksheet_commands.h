#pragma once
// `quorvex-calc irr|npv|fv|total|payback FILE`: the analyses of the "Irregular
// Cash Flow" worksheet over a saved worksheet file (".cal"). Each prints the
// line the panel's result box shows, or for payback the payback table as text.
//
// The file is read whole: every row it holds is analysed, where the window's
// grid takes the first 102.

#include <span>
#include <string>

#include "cashflow/analysis.h"
#include "cashflow/payback_table.h"

namespace quorvex::cli {

// The usage text of the analysis's --help.
std::string WorksheetUsage(cashflow::Analysis analysis);

// The result line (or the payback table) and a line break. Throws UsageError for
// a line it cannot read, Failure for a file it cannot read or flows without both
// signs for IRR, and CalcError when the worksheet or the answer cannot be
// computed.
std::string WorksheetCommand(cashflow::Analysis analysis, std::span<const std::string> args);

// The payback table as lines of text: the headings, then a line per period with
// the period left-aligned and the cumulative value right-aligned beneath
// "CumPV".
std::string PaybackTableText(const cashflow::PaybackTable& table);

}  // namespace quorvex::cli
