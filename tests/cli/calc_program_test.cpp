// The built quorvex-calc program itself: main() hands the arguments on, writes
// the answer to standard output and a failure as one line to standard error,
// and exits with the command's status.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "installed_locale.h"
#include "temp_folder.h"

// POSIX leaves environ for the program to declare; it is passed on as the child's environment when
// no environment is given.
extern char** environ;

namespace quorvex::testing {
namespace {

// A run's exit status, which is -1 unless the program exited normally, and its standard output and
// error as written.
struct ProgramRun {
    int status = -1;
    std::string output;
    std::string error;
};

// Runs the program with `args`, its standard output and error going to files,
// in this process's environment or in `environment` ("NAME=value" each) alone.
ProgramRun RunProgram(const std::vector<std::string>& args,
                      const std::optional<std::vector<std::string>>& environment = std::nullopt) {
    // Standard output and error go to files in a temporary folder and are read after the child has
    // exited.
    TempFolder folder;
    const std::string outFile = folder / "out";
    const std::string errFile = folder / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions open descriptors 1 and 2 in the child only, write-only, creating the files
    // with mode 0600 if they are missing.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
    std::string program = QUORVEX_CALC_PROGRAM;
    std::vector<char*> argv = {program.data()};
    // posix_spawn takes non-const char*, so the arguments are copied into strings that stay alive
    // until the spawn; argv starts with the program's path and ends with a null.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // An empty vector runs the child with no variables at all, unlike no environment, which passes
    // on this process's own.
    std::vector<std::string> variables = environment.value_or(std::vector<std::string>());
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                    environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << program;
    int wait = 0;
    // The status stays -1 if the spawn or the wait fails, or if the child was ended by a signal.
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
    // The SVG file starts with an XML declaration and holds the axis titles, the $1,000 label and
    // the year.
    EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
    for (const char* text : {"Payment date", "Balance", "Paid in the year", "$1,000", "1997"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;

    // The same three flows, -1000, 2300 and -1320, as the main-window chart test, in a
    // tab-separated file with CRLF line ends.
    WriteFile(folder / "two.cal", "-1000\t1\r\n2300\t1\r\n-1320\t1\r\n\r\n");
    const ProgramRun profile = RunProgram(
        {"npv-profile", folder / "two.cal", "--terms", "annual", "--chart", folder / "npv.png"});
    EXPECT_EQ(profile.status, 0) << profile.error;
    const std::string png = FileText(folder / "npv.png");
    // The file must start with the PNG signature and carry the axis titles for annual terms as
    // text.
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n"));
    EXPECT_NE(png.find("Annual rate; Net present value"), std::string::npos);

    const ProgramRun unwritable =
        RunProgram({"npv-profile", folder / "two.cal", "--chart", "/nonexistent/folder/npv.svg"});
    // A chart that cannot be saved and a worksheet that cannot be read both exit with 1 and a
    // single line that names the file and the system's reason.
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
    // Only the two charts that succeeded and the worksheet are in the folder, so the failed runs
    // wrote no file.
    EXPECT_EQ(folder.Names(), std::vector<std::string>({"loan.svg", "npv.png", "two.cal"}));
}

TEST(CalcProgram, PrintsTheAnswer) {
    // 1% a month on $10,000 over 12 months gives 100 / (1 - 1.01^-12) = $888.49.
    const ProgramRun run = RunProgram({"tvm", "--rate", "12", "--pv", "10000", "--periods", "12",
                                       "--terms", "monthly", "solve", "pmt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Payment per Month = $888.49\n");
    EXPECT_EQ(run.error, "");
}

TEST(CalcProgram, SaysWhyInOneLineAndFails) {
    const ProgramRun usage = RunProgram({"days", "4/31/1997", "5/1/1997"});
    // April has 30 days, so 4/31/1997 is a bad argument and exits with status 2; a worksheet that
    // cannot be read is a failure and exits with status 1.
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.output, "");
    EXPECT_EQ(usage.error, "quorvex-calc days: \"4/31/1997\" is not a date.\n");

    const ProgramRun failure = RunProgram({"total", "/nonexistent/plan.cal"});
    EXPECT_EQ(failure.status, 1);
    EXPECT_EQ(failure.error,
              "quorvex-calc total: The worksheet could not be read from /nonexistent/plan.cal: No "
              "such file or directory.\n");
}

// The default is the United States forms whatever the environment says;
// --locale system takes the environment's locale, and names the variable
// when it names a locale the machine does not have.
TEST(CalcProgram, TakesTheEnvironmentsFormsOnlyWhenAsked) {
    ASSERT_TRUE(LocaleInstalled("de_DE.UTF-8"));
    const std::vector<std::string> days = {"days", "13.12.2026", "1.1.2027"};
    // Without --locale system, LANG alone does not make the German day.month.year date readable.
    const ProgramRun byDefault = RunProgram(days, {{"LANG=de_DE.UTF-8"}});
    EXPECT_EQ(byDefault.status, 2);
    EXPECT_EQ(byDefault.error, "quorvex-calc days: \"13.12.2026\" is not a date.\n");

    std::vector<std::string> system = days;
    system.insert(system.end(), {"--locale", "system"});
    for (const char* variable : {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}) {
        // LANG or LC_ALL naming de_DE gives German dates even with LC_NUMERIC=C. From 13 December
        // 2026 to 1 January 2027 is 18 days to the month's end and one more, 19.
        const ProgramRun run = RunProgram(system, {{variable, "LC_NUMERIC=C"}});
        EXPECT_EQ(run.status, 0) << variable << ": " << run.error;
        EXPECT_EQ(run.output, "19\n") << variable;
    }
    // No locale set: the United States forms.
    const std::vector<std::string> unitedStates = {"days", "12/13/2026", "1/1/2027", "--locale",
                                                   "system"};
    // An empty environment sets no locale variables, so --locale system falls back to the United
    // States forms.
    EXPECT_EQ(RunProgram(unitedStates, std::vector<std::string>()).output, "19\n");

    // A locale named by LC_TIME that is not installed stops the program with status 2 and a line
    // naming the variable and its value.
    const ProgramRun missing = RunProgram(system, {{"LANG=de_DE.UTF-8", "LC_TIME=xx_YY.UTF-8"}});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(
        missing.error,
        "quorvex-calc: --locale system: LC_TIME names \"xx_YY.UTF-8\", no locale installed on "
        "this machine; locale -a lists those that are, and localedef makes one (localedef "
        "-i de_DE -f UTF-8 de_DE.UTF-8).\n");
}

// The chart program reads the line in the forms quorvex-calc was given.
TEST(CalcProgram, HandsTheLocaleToTheChartProgram) {
    ASSERT_TRUE(LocaleInstalled("de_DE.UTF-8"));
    TempFolder folder;
    WriteFile(folder / "two.cal", "-1000\t1\r\n2300\t1\r\n-1320\t1\r\n\r\n");
    // --locale comes before the command, and the rate "5,5" is a number only in the German forms,
    // so the chart program must have been given de_DE too.
    const ProgramRun profile = RunProgram({"--locale", "de_DE", "npv-profile", folder / "two.cal",
                                           "--rate", "5,5", "--chart", folder / "npv.svg"});
    EXPECT_EQ(profile.status, 0) << profile.error;
    EXPECT_TRUE(FileText(folder / "npv.svg").starts_with("<?xml"));
}

}  // namespace
}  // namespace quorvex::testing
