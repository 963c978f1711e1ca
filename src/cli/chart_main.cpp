// quorvex-chart: the chart program quorvex-calc runs for --chart (see
// cli/chart_program.h). main() only passes the arguments on.

#include <iostream>
#include <string>
#include <vector>

#include "cli/chart_program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const quorvex::cli::CommandResult result = quorvex::cli::RunChartCommand(args);
    if (!result.error.empty())
        std::cerr << result.error << '\n';
    return result.status;
}
