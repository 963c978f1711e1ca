// quorvex-calc: the command-line calculator. main() only passes the arguments
// on and writes what comes back.

#include <iostream>
#include <string>
#include <vector>

#include "cli/calculator.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const quorvex::cli::CommandResult result = quorvex::cli::RunCalculator(args);
    std::cout << result.output << std::flush;
    if (!result.error.empty())
        std::cerr << result.error << '\n';
    // A full disk or a closed pipe loses the answer: say so in the status.
    if (!std::cout && result.status == quorvex::cli::kSuccessStatus)
        return quorvex::cli::kFailureStatus;
    return result.status;
}
