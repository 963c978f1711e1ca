#pragma once
// `quorvex-calc tvm`: the "Cash Flow" panel's solver on the command line. The
// known figures come as options, the one to find after "solve", and the output
// is the line the panel's result box shows for it.

#include <span>
#include <string>

#include "cli/locale_option.h"

namespace quorvex::cli {

// The usage text of `quorvex-calc tvm --help`.
std::string TvmUsage();

// The result line and a line break. Throws UsageError for a line it cannot read
// (including a set of figures for which the panel's solve button stays
// disabled) and CalcError when the figure cannot be computed.
std::string TvmCommand(std::span<const std::string> args, const LineForms& forms);

}  // namespace quorvex::cli
