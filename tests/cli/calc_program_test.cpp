// The built quorvex-calc program itself: main() hands the arguments on, writes
// the answer to standard output and a failure as one line to standard error,
// and exits with the command's status.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace quorvex::testing {
namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
    std::string error;
};

// Runs the program with `args`, its standard output and error going to files.
ProgramRun RunProgram(const std::vector<std::string>& args) {
    TempFolder folder;
    const std::string outFile = folder / "out";
    const std::string errFile = folder / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
    std::string program = QUORVEX_CALC_PROGRAM;
    std::vector<char*> argv = {program.data()};
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << program;
    int wait = 0;
    if (spawned == 0 && waitpid(pid, &wait, 0) == pid && WIFEXITED(wait))
        run.status = WEXITSTATUS(wait);
    run.output = FileText(outFile);
    run.error = FileText(errFile);
    return run;
}

TEST(CalcProgram, PrintsTheAnswer) {
    const ProgramRun run = RunProgram({"tvm", "--rate", "12", "--pv", "10000", "--periods", "12",
                                       "--terms", "monthly", "solve", "pmt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Payment per Month = $888.49\n");
    EXPECT_EQ(run.error, "");
}

TEST(CalcProgram, SaysWhyInOneLineAndFails) {
    const ProgramRun usage = RunProgram({"days", "4/31/1997", "5/1/1997"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.output, "");
    EXPECT_EQ(usage.error, "quorvex-calc days: \"4/31/1997\" is not a date.\n");

    const ProgramRun failure = RunProgram({"total", "/nonexistent/plan.cal"});
    EXPECT_EQ(failure.status, 1);
    EXPECT_EQ(failure.error,
              "quorvex-calc total: The worksheet could not be read from /nonexistent/plan.cal: No "
              "such file or directory.\n");
}

}  // namespace
}  // namespace quorvex::testing
