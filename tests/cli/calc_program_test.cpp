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

// --chart: quorvex-calc runs the chart program beside it, which writes the
// file offscreen; its failures come back as quorvex-calc's own.
TEST(CalcProgram, WritesChartsThroughTheChartProgram) {
    TempFolder folder;
    const ProgramRun loan =
        RunProgram({"schedule", "--principal", "1000", "--rate", "12", "--payments", "12",
                    "--first", "1/31/1997", "--chart", folder / "loan.svg"});
    EXPECT_EQ(loan.status, 0) << loan.error;
    EXPECT_EQ(loan.output, "");
    EXPECT_EQ(loan.error, "");
    const std::string svg = FileText(folder / "loan.svg");
    EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
    for (const char* text : {"Payment date", "Balance", "Paid in the year", "$1,000", "1997"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;

    WriteFile(folder / "two.cal", "-1000\t1\r\n2300\t1\r\n-1320\t1\r\n\r\n");
    const ProgramRun profile = RunProgram(
        {"npv-profile", folder / "two.cal", "--terms", "annual", "--chart", folder / "npv.png"});
    EXPECT_EQ(profile.status, 0) << profile.error;
    const std::string png = FileText(folder / "npv.png");
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n"));
    EXPECT_NE(png.find("Annual rate; Net present value"), std::string::npos);

    const ProgramRun unwritable =
        RunProgram({"npv-profile", folder / "two.cal", "--chart", "/nonexistent/folder/npv.svg"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.error,
              "quorvex-calc npv-profile: The chart could not be saved to "
              "/nonexistent/folder/npv.svg: No such file or directory.\n");
    const ProgramRun unreadable =
        RunProgram({"npv-profile", folder / "none.cal", "--chart", folder / "npv.svg"});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_TRUE(unreadable.error.starts_with(
        "quorvex-calc npv-profile: The worksheet could not be read from "))
        << unreadable.error;
    EXPECT_EQ(folder.Names(), std::vector<std::string>({"loan.svg", "npv.png", "two.cal"}));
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
