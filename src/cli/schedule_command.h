#pragma once
// `quorvex-calc schedule`: the Amortization Tables window's schedule on the
// command line, as the lines of its table view (--format table) or as the CSV
// its Export saves (--format csv). Without --payment the payment is found
// first, as the window's Calc button beside the payment finds it.

#include <span>
#include <string>

#include "amortization/schedule_text.h"
#include "cli/chart_launch.h"
#include "cli/locale_option.h"

namespace quorvex::cli {

// The usage text of `quorvex-calc schedule --help`.
std::string ScheduleUsage();

// The schedule and a line break after each line. Throws UsageError for a line
// it cannot read, and Failure or CalcError when the payment or the schedule
// cannot be computed.
std::string ScheduleCommand(std::span<const std::string> args, const LineForms& forms);

// The chart program's half of `schedule --chart FILE`: the loan chart of the
// same schedule, and the file to write. Throws as ScheduleCommand throws.
ChartRequest ScheduleChart(std::span<const std::string> args, const LineForms& forms);

// A line of the table as text: the number and date left-aligned, the four
// amounts right-aligned in columns wide enough for 99,999,999.99* (widths in
// characters, whatever bytes a locale's separators take), two spaces
// between columns and none at the end. The heading line is ScheduleTableLine of
// the view's headings.
std::string ScheduleTableLine(const amortization::ViewLine& cells);

}  // namespace quorvex::cli
