// quorvex-calc xirr and xnpv over CSV files: the window's lines, the columns
// of other layouts, and the failures a script sees.

#include <gtest/gtest.h>

#include "cli/calculator.h"
#include "core/safe_file.h"
#include "temp_folder.h"

namespace quorvex::cli {
namespace {

using Args = std::vector<std::string>;

// The help guide's worked example: shares bought, a dividend, a top-up and
// the value a year on.
constexpr const char* kSavings =
    "date,amount\r\n2025-03-03,-5000.00\r\n2025-06-17,120.50\r\n2025-11-02,-1000.00\r\n"
    "2026-03-03,6400.00\r\n";

// Each test gets a fresh folder. File writes the text under a name there and returns the path; a
// failed write counts against the test but does not stop it.
class DatedCommand : public ::testing::Test {
protected:
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = folder / name;
        EXPECT_TRUE(ReplaceFileSafely(path, text).ok);
        return path;
    }
    quorvex::testing::TempFolder folder;
};

TEST_F(DatedCommand, PrintsTheWindowsLines) {
    const std::string savings = File("savings.csv", kSavings);
    // Paid in adds the outflows, 5000 + 1000 = 6000. Paid out adds the inflows, 120.50 + 6400 =
    // 6520.50. Net is their difference, 520.50.
    const std::string totals = "Paid in = $6,000.00\nPaid out = $6,520.50\nNet = $520.50\n";
    const CommandResult xirr = RunCalculator(Args{"xirr", savings});
    EXPECT_EQ(xirr.status, kSuccessStatus) << xirr.error;
    EXPECT_EQ(xirr.output, "Annualised return = 9.94% per year\n" + totals);
    // Without --on, the value is taken at the first flow's date, 3/3/2025. Moving it a year later
    // with --on raises 93.91 by 8 percent to 101.42.
    EXPECT_EQ(RunCalculator(Args{"xnpv", savings, "--rate", "8"}).output,
              "Net present value at 8.00% per year on 3/3/2025 = $93.91\n" + totals);
    EXPECT_EQ(RunCalculator(Args{"xnpv", savings, "--rate=8", "--on", "3/3/2026"}).output,
              "Net present value at 8.00% per year on 3/3/2026 = $101.42\n" + totals);
}

TEST_F(DatedCommand, ReadsTheColumnsOfOtherLayouts) {
    // Semicolon-separated, amount first and quoted with a thousands comma, with dates one year
    // apart. -1000 followed by 1100 gives 10 percent.
    const std::string statement = File(
        "statement.csv", "Amount;Booked;Balance\n\"-1,000.00\";01/02/2021;7\n1100;1/2/2022;8\n");
    EXPECT_EQ(RunCalculator(Args{"xirr", statement}).output.substr(0, 36),
              "Annualised return = 10.00% per year\n");
    // The balance column read as the amounts has no outflow.
    const CommandResult balance =
        RunCalculator(Args{"xirr", statement, "--date-column", "2", "--amount-column", "3"});
    EXPECT_EQ(balance.status, kFailureStatus);
    EXPECT_TRUE(
        balance.error.starts_with("quorvex-calc xirr: No rate fits: every amount has the "
                                  "same sign."))
        << balance.error;
}

TEST_F(DatedCommand, FailuresNameTheLineOrTheReason) {
    struct Case {
        Args args;
        int status;
        std::string error;
    };
    const std::string junk = File("junk.csv", "date,amount\n2020-01-01,-5\n\n2020-13-01,6\n");
    const std::string savings = File("savings.csv", kSavings);
    // Missing files, devices and a rate of -100 are failures. A missing CSV name, a missing
    // --rate, column 0 and an option xirr does not take are usage errors.
    const Case cases[] = {
        {{"xirr", junk},
         kFailureStatus,
         "quorvex-calc xirr: " + junk + ": Line 4: \"2020-13-01\" is not a date."},
        {{"xirr", folder / "none.csv"},
         kFailureStatus,
         "quorvex-calc xirr: The dated flows could not be read from " + (folder / "none.csv") +
             ": No such file or directory."},
        {{"xirr"}, kUsageStatus, "quorvex-calc xirr: Name the CSV file to read."},
        // A device is refused unread rather than read without end.
        {{"xirr", "/dev/zero"},
         kFailureStatus,
         "quorvex-calc xirr: The dated flows could not be read from /dev/zero: it is not a plain "
         "file."},
        {{"xnpv", savings},
         kUsageStatus,
         "quorvex-calc xnpv: --rate is needed: the annual rate to discount at."},
        {{"xnpv", savings, "--rate", "-100"},
         kFailureStatus,
         "quorvex-calc xnpv: The rate must be above -100% a year."},
        {{"xirr", savings, "--date-column", "0"},
         kUsageStatus,
         "quorvex-calc xirr: --date-column: \"0\" is not a column number (1, 2, 3 ...)."},
        {{"xirr", savings, "--rate", "8"},
         kUsageStatus,
         "quorvex-calc xirr: Unknown option --rate."},
    };
    for (const Case& c : cases) {
        const CommandResult result = RunCalculator(c.args);
        EXPECT_EQ(result.status, c.status) << c.error;
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.output, "");
    }
}

}  // namespace
}  // namespace quorvex::cli
