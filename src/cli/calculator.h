#pragma once
// The command-line calculator `quorvex-calc`: the program's computations without
// its windows, for scripts and terminals. Each command reads its arguments, runs
// the computation a window's button runs, and prints the line that window shows:
//   tvm                         the Cash Flow panel's solver
//   irr, npv, fv, total, payback  the worksheet analyses over a ".cal" file
//   schedule                    the amortization schedule
//   days                        the date calculator
//   xirr, xnpv                  the dated cash flows over a CSV file
// Numbers and dates are read in the forms the windows read.

#include <span>
#include <string>

namespace quorvex::cli {

// Exit statuses: the answer was printed; a computation or a file failed; the
// command line could not be read.
inline constexpr int kSuccessStatus = 0;
inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

struct CommandResult {
    int status = kSuccessStatus;
    std::string output;  // for standard output: the answer or the usage text
    // For standard error, one line without its line break, starting with the
    // program's name (and the command's): `quorvex-calc tvm: --rate needs a
    // value.` Empty on success.
    std::string error;
};

// Runs the command line after the program's name. Never throws.
CommandResult RunCalculator(std::span<const std::string> args);

// The usage text of `quorvex-calc --help`.
std::string ProgramUsage();

}  // namespace quorvex::cli
