/*
 * Dispatches the quorvex-calc command line. The --locale option is taken out of the words first,
 * so it may stand anywhere, even before the command. The first remaining word then picks a command
 * from a fixed table, and that command runs with the words after it. A command's table entry gives
 * its name and one-line summary for the program usage, a usage function for --help, and a runner
 * that takes the words and the line's forms. Every exception a command throws becomes a status and
 * a one-line message, so the result carries either output or an error.
 */
#include "cli/calculator.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/dated_commands.h"
#include "cli/days_command.h"
#include "cli/locale_option.h"
#include "cli/schedule_command.h"
#include "cli/tvm_command.h"
#include "cli/worksheet_commands.h"
#include "core/calc_error.h"
#include "core/quoted_text.h"

namespace quorvex::cli {

namespace {

// Every error line starts with this name, and a command's error lines add the command's name after
// it.
constexpr std::string_view kProgram = "quorvex-calc";

using Run = std::function<std::string(std::span<const std::string>, const LineForms&)>;

// The usage text is a function, so it is built only when --help asks for it.
struct Command {
    std::string_view name;
    std::string_view summary;
    std::function<std::string()> usage;
    Run run;
};

// Both lambdas capture the analysis by value, so each worksheet row of the table reuses the shared
// WorksheetUsage and WorksheetCommand for its own analysis.
Command WorksheetEntry(std::string_view name, std::string_view summary,
                       cashflow::Analysis analysis) {
    return {name, summary, [analysis] { return WorksheetUsage(analysis); },
            [analysis](std::span<const std::string> args, const LineForms& forms) {
                return WorksheetCommand(analysis, args, forms);
            }};
}

// The table is built once, on the first call, and its order is the order ProgramUsage lists the
// commands in. The count 11 matches the entries and must change with them.
const std::array<Command, 11>& Commands() {
    static const std::array<Command, 11> commands = {{
        {"tvm", "solve for a rate, present or future value, periods or payment", TvmUsage,
         TvmCommand},
        WorksheetEntry("irr", "the internal rate of return of a worksheet file",
                       cashflow::Analysis::Irr),
        WorksheetEntry("npv", "a worksheet file's flows discounted to period 0",
                       cashflow::Analysis::Npv),
        WorksheetEntry("fv", "a worksheet file's flows carried to its last period",
                       cashflow::Analysis::Fv),
        WorksheetEntry("total", "the undiscounted total of a worksheet file",
                       cashflow::Analysis::Total),
        WorksheetEntry("payback", "the payback table of a worksheet file",
                       cashflow::Analysis::Payback),
        {kNpvProfileCommand, "a worksheet file's net present value by rate", NpvProfileUsage,
         NpvProfileCommand},
        {"schedule", "the amortization schedule of a loan", ScheduleUsage, ScheduleCommand},
        {"days", "the days between two dates, or a date plus or minus days", DaysUsage,
         DaysCommand},
        {"xirr", "the annualised return of dated flows in a CSV file", XirrUsage, XirrCommand},
        {"xnpv", "the net present value of dated flows in a CSV file", XnpvUsage, XnpvCommand},
    }};
    return commands;
}

// Looks for an exact, case-sensitive match of the name. The pointer it returns points into the
// static table, so it stays valid for the whole run.
const Command* FindCommand(std::string_view name) {
    for (const Command& command : Commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// Builds a result with empty output: Failed(2, "quorvex-calc tvm", "--rate needs a value.") gives
// the error line "quorvex-calc tvm: --rate needs a value.".
CommandResult Failed(int status, std::string_view where, std::string_view message) {
    return {status, {}, std::string(where) + ": " + std::string(message)};
}

// Runs one command, turning what it throws into a status and a message.
CommandResult RunCommand(const Command& command, std::span<const std::string> args,
                         const LineForms& forms) {
    const std::string where = std::string(kProgram) + " " + std::string(command.name);
    // A help word anywhere among the words wins over running the command. "tvm --rate -h"
    // therefore prints the usage, even though Arguments would have read "-h" as the value of
    // --rate.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& arg) { return IsHelpWord(arg); }))
        return {kSuccessStatus, command.usage() + "\n" + std::string(kLocaleOptionUsage), {}};
    // UsageError and Failure are caught before std::exception, so each keeps its own status.
    try {
        return {kSuccessStatus, command.run(args, forms), {}};
    } catch (const UsageError& error) {
        return Failed(kUsageStatus, where, error.what());
    } catch (const Failure& error) {
        return Failed(kFailureStatus, where, error.what());
    } catch (const CalcError& error) {
        return Failed(kFailureStatus, where, error.what());
    } catch (const std::exception& error) {
        // Nothing a command line holds may end the program without a word.
        return Failed(kFailureStatus, where, error.what());
    }
}

}  // namespace

std::string ProgramUsage() {
    std::string usage =
        "usage: quorvex-calc COMMAND [arguments]\n"
        "\n"
        "The Quorvex financial calculator's computations on the command line: each\n"
        "command prints the line the program's window shows for the same figures.\n"
        "\n"
        "commands:\n";
    for (const Command& command : Commands()) {
        std::string name(command.name);
        // This pads every name to a 13-column field so the summaries line up. resize would also
        // cut a longer name short.
        name.resize(13, ' ');
        usage += "  " + name + std::string(command.summary) + "\n";
    }
    usage +=
        "\n"
        "quorvex-calc COMMAND --help shows a command's options. Every command also\n"
        "takes --locale:\n";
    usage += kLocaleOptionUsage;
    usage +=
        "\n"
        "Exit status: 0 with the answer printed, 1 when a computation or a file\n"
        "fails, 2 for a command line that cannot be read; the reason goes to\n"
        "standard error as one line.\n";
    return usage;
}

CommandResult RunCalculator(std::span<const std::string> args) {
    try {
        std::vector<std::string> words(args.begin(), args.end());
        LineForms forms;
        try {
            // A malformed --locale is reported under the program's name alone, because no command
            // has been chosen yet.
            forms = TakeLocaleOption(words);
        } catch (const UsageError& error) {
            return Failed(kUsageStatus, kProgram, error.what());
        }
        // args now views `words`, which lives until the function returns.
        args = words;
        if (args.empty())
            return Failed(kUsageStatus, kProgram, "No command given; see quorvex-calc --help.");
        // "help" counts only as the first word; after a command, only --help and -h do.
        if (IsHelpWord(args[0]) || args[0] == "help")
            return {kSuccessStatus, ProgramUsage(), {}};
        const Command* command = FindCommand(args[0]);
        if (command == nullptr)
            return Failed(kUsageStatus, kProgram,
                          QuotedText(args[0]) + " is not a command; see quorvex-calc --help.");
        return RunCommand(*command, args.subspan(1), forms);
    } catch (const std::exception& error) {
        // Catches anything else, such as a failed allocation while the words are copied, so the
        // function keeps its promise never to throw.
        return Failed(kFailureStatus, kProgram, error.what());
    }
}

}  // namespace quorvex::cli
