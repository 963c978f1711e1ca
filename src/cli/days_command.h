#pragma once
// `quorvex-calc days FROM TO`: the date calculator on the command line. TO is a
// second date (the days between the two are printed) or a number of days (the
// date that many days after FROM, or before it when negative, is printed), as
// the date window's result line shows them.

#include <span>
#include <string>

#include "cli/locale_option.h"

namespace quorvex::cli {

// The usage text of `quorvex-calc days --help`.
std::string DaysUsage();

// The result line and a line break. Throws UsageError when FROM is no date or
// TO neither a date nor a number, and CalcError when the answer lies outside the
// calendar.
std::string DaysCommand(std::span<const std::string> args, const LineForms& forms);

}  // namespace quorvex::cli
