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
#include "cli/chart_launch.h"
#include "cli/locale_option.h"

namespace quorvex::cli {

// The usage text of the analysis's --help.
std::string WorksheetUsage(cashflow::Analysis analysis);

// The result line (or the payback table) and a line break. Throws UsageError for
// a line it cannot read, Failure for a file it cannot read or flows without both
// signs for IRR, and CalcError when the worksheet or the answer cannot be
// computed.
std::string WorksheetCommand(cashflow::Analysis analysis, std::span<const std::string> args,
                             const LineForms& forms);

// `quorvex-calc npv-profile FILE [--rate PERCENT] [--chart FILE]`: the
// worksheet's net present value across the rates that show every rate of
// return it has, as the cash-flow chart draws it: a line per rate of return
// and for the worksheet's rate, then the curve's points as "rate  value"
// lines, in the line's forms; or, with --chart, the chart written by the chart
// program.
inline constexpr std::string_view kNpvProfileCommand = "npv-profile";
std::string NpvProfileUsage();
std::string NpvProfileCommand(std::span<const std::string> args, const LineForms& forms);
// The chart program's half of `npv-profile --chart FILE`.
ChartRequest NpvProfileChart(std::span<const std::string> args, const LineForms& forms);

// The payback table as lines of text: the headings, then a line per period with
// the period left-aligned and the cumulative value right-aligned beneath
// "CumPV".
std::string PaybackTableText(const cashflow::PaybackTable& table);

}  // namespace quorvex::cli
