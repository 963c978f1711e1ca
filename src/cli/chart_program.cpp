/*
 * Runs quorvex-chart's own command line. It takes --locale out first, then lets the first word
 * pick the schedule or npv-profile chart. The builder for that chart computes the picture and the
 * file path from the remaining words, and Write saves the file. A UsageError becomes status 2 and
 * anything else status 1, each with a bare message that RunChartProgram relays under
 * quorvex-calc's name.
 */
#include "cli/chart_program.h"

#include <exception>
#include <vector>

#include "charts/chart_file.h"
#include "cli/chart_launch.h"
#include "cli/command_line.h"
#include "cli/locale_option.h"
#include "cli/schedule_command.h"
#include "cli/worksheet_commands.h"
#include "core/calc_error.h"

namespace quorvex::cli {

namespace {

void Write(const ChartRequest& request) {
    const FileResult written = charts::WriteChartFile(request.picture, request.path);
    if (!written.ok)
        throw Failure("The chart could not be saved to " + request.path + ": " + written.error +
                      ".");
}

}  // namespace

CommandResult RunChartCommand(std::span<const std::string> given) {
    try {
        std::vector<std::string> words(given.begin(), given.end());
        // A bad --locale throws UsageError here, inside the try, so it ends with status 2.
        const LineForms forms = TakeLocaleOption(words);
        const std::span<const std::string> args = words;
        if (args.empty())
            throw UsageError("Name the chart: schedule or npv-profile.");
        const std::span<const std::string> rest = args.subspan(1);
        if (args[0] == "schedule")
            Write(ScheduleChart(rest, forms));
        else if (args[0] == kNpvProfileCommand)
            Write(NpvProfileChart(rest, forms));
        else
            throw UsageError("\"" + args[0] + "\" is not a chart.");
        // On success both output and error stay empty; the written file is the whole answer.
        return {kSuccessStatus, {}, {}};
    } catch (const UsageError& error) {
        return {kUsageStatus, {}, error.what()};
    } catch (const std::exception& error) {
        return {kFailureStatus, {}, error.what()};
    }
}

}  // namespace quorvex::cli
