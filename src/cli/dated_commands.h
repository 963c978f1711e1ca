#pragma once
// `quorvex-calc xirr FILE.csv` and `quorvex-calc xnpv FILE.csv --rate 8`: the
// "Dated Cash Flows" window's answers over a CSV file of dates and amounts.
// Each prints the lines the window shows: the annualised return (xirr) or the
// net present value (xnpv), then the totals paid in, paid out and net.

#include <span>
#include <string>

#include "cli/locale_option.h"

namespace quorvex::cli {

std::string XirrUsage();
std::string XnpvUsage();

// Throw UsageError for a line they cannot read, Failure for a file they cannot
// read or flows with no rate (xirr), CalcError when an answer cannot be
// computed.
std::string XirrCommand(std::span<const std::string> args, const LineForms& forms);
std::string XnpvCommand(std::span<const std::string> args, const LineForms& forms);

}  // namespace quorvex::cli
