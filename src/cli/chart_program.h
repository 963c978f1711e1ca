#pragma once
// The chart program, quorvex-chart: `quorvex-chart schedule ...` and
// `quorvex-chart npv-profile ...` take the same arguments as quorvex-calc's
// commands with --chart FILE, compute the chart's series as those commands
// compute their answers, and write the chart file. quorvex-calc runs it
// (chart_launch.h); its messages are quorvex-calc's.

#include <span>
#include <string>

#include "cli/calculator.h"

namespace quorvex::cli {

// Runs the chart program's command line (without the program's name). The
// message of a failure is bare, for quorvex-calc to put its own name before.
CommandResult RunChartCommand(std::span<const std::string> args);

}  // namespace quorvex::cli
