#pragma once
// quorvex-calc draws no chart itself: it links no Qt. A command given
// --chart FILE checks its line, then runs the chart program, quorvex-chart,
// from its own folder with the same arguments, and that program computes and
// draws the chart offscreen (chart_program.h). The program is started
// directly, with an argument array and no shell, so no word of the line is
// ever read as shell syntax.

#include <span>
#include <string>
#include <string_view>

#include "charts/chart_picture.h"
#include "cli/command_line.h"
#include "cli/locale_option.h"

namespace quorvex::cli {

// The option that asks for a chart file.
inline constexpr std::string_view kChartOption = "--chart";

// The chart program's name, beside quorvex-calc.
inline constexpr std::string_view kChartProgram = "quorvex-chart";

// What the chart program draws, and the file it writes.
struct ChartRequest {
    charts::Picture picture;
    std::string path;
};

// Checks that --chart names an .svg or a .png file. Throws UsageError.
void CheckChartPath(const std::string& path);

// Runs the chart program with `command` and its arguments, and the --locale
// that chose the line's forms, and waits for it.
// Returns "" when it wrote the file; throws UsageError (its status 2) or
// Failure (any other) with the message it wrote to standard error, and
// Failure when it cannot be started.
std::string RunChartProgram(std::string_view command, std::span<const std::string> args,
                            const LineForms& forms);

}  // namespace quorvex::cli
