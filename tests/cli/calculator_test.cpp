// The command-line calculator's commands called as functions: what a command
// line that cannot be read or a failing computation gives (status and the one
// line for standard error), the usage texts, and the outputs of more than one
// line (the payback table and the schedule).

#include "cli/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "amortization/loan_file.h"
#include "case_names.h"
#include "cashflow/worksheet_file.h"
#include "temp_folder.h"
#include "worked_examples.h"

namespace quorvex::cli {
namespace {

using testing::TempFolder;
using Args = std::vector<std::string>;

// A worksheet file in a fresh folder: FILE in a command line stands for it.
class WithWorksheetFile {
public:
    // Saves the rows into flows.cal when the object is built. folder_ is constructed before this
    // body runs, so path() already names a usable place. A failed save is only an EXPECT, so the
    // test goes on and fails later at the command's output instead of stopping here.
    explicit WithWorksheetFile(const std::vector<cashflow::WorksheetRow>& rows) {
        EXPECT_TRUE(cashflow::SaveWorksheetFile(path(), rows).ok);
    }
    // Joins the folder and the fixed name on each call, so every call names the same file that the
    // constructor saved.
    std::string path() const { return folder_ / "flows.cal"; }
    // Takes the arguments by value and swaps each element that is exactly "FILE" for the path. A
    // word that only contains FILE, such as "--x=FILE", stays as it is, and a line without FILE
    // comes back unchanged.
    Args With(Args args) const {
        std::replace(args.begin(), args.end(), std::string("FILE"), path());
        return args;
    }

private:
    // The only member, so it is built before the constructor body saves into it.
    TempFolder folder_;
};

// One parameterised case. name labels it, args is the command line, status is the expected exit
// status, and error is the whole line expected on standard error.
struct BadLineCase {
    const char* name;
    Args args;
    int status;
    std::string error;
};

class BadCommandLine : public ::testing::TestWithParam<BadLineCase> {};

// Every case gets the same two-row worksheet, whose second cell, "abc", is no number. Lines that
// name FILE read it, and the rest ignore it. Standard output must stay empty as well, so a refused
// line prints no partial answer.
TEST_P(BadCommandLine, GivesItsStatusAndOneLineSayingWhy) {
    const BadLineCase& c = GetParam();
    // The first row is a valid amount, so a command that reads the file reaches the second row and
    // fails there, as the "worksheet cell that is no number" case expects.
    const WithWorksheetFile file({{"500.00", ""}, {"abc", ""}});
    const CommandResult result = RunCalculator(file.With(c.args));
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.output, "");
}

// A tvm line that finds the payment once only "solve pmt" is added: 12 percent, a present value of
// 10000 and 12 periods.
const Args kTvmPayment = {"--rate", "12", "--pv", "10000", "--periods", "12"};

// Builds "tvm", then base, then more. With the default base, Tvm({"solve", "pmt"}) gives tvm
// --rate 12 --pv 10000 --periods 12 solve pmt. Because more follows base, an option in more that
// base also holds is given twice. An empty base leaves only the words of more.
Args Tvm(std::initializer_list<std::string> more, const Args& base = kTvmPayment) {
    Args args = {"tvm"};
    args.insert(args.end(), base.begin(), base.end());
    args.insert(args.end(), more);
    return args;
}

// A schedule line with no --first. Loan({}) alone is therefore the case of the missing first date,
// and every other use adds --first itself.
const Args kLoan = {"schedule", "--principal", "1000", "--rate", "12", "--payments", "12"};

// Appends more after the fixed loan line, so options in more come last.
Args Loan(std::initializer_list<std::string> more) {
    Args args = kLoan;
    args.insert(args.end(), more);
    return args;
}

// Lines the calculator cannot read, each refused with the literal status 2. "--pv=5" and "--pv
// 10000" count as one option given twice. "--rate=" is an empty value, not a missing one. A quoted
// argument is cut to its first 60 characters plus "...", and bytes that are control or no text
// show as uppercase \xNN. std::string("a\0b", 3) keeps the NUL, where a plain literal would end at
// it.
INSTANTIATE_TEST_SUITE_P(
    UsageProblems, BadCommandLine,
    ::testing::Values(
        BadLineCase{
            "no command", {}, 2, "quorvex-calc: No command given; see quorvex-calc --help."},
        BadLineCase{"unknown command",
                    {"frob"},
                    2,
                    "quorvex-calc: \"frob\" is not a command; see quorvex-calc --help."},
        BadLineCase{"unknown option", Tvm({"--foo", "1", "solve", "pmt"}), 2,
                    "quorvex-calc tvm: Unknown option --foo."},
        BadLineCase{"option another command takes",
                    {"irr", "FILE", "--rate", "10"},
                    2,
                    "quorvex-calc irr: Unknown option --rate."},
        BadLineCase{"value missing at the end", Tvm({"solve", "pmt", "--due"}), 2,
                    "quorvex-calc tvm: --due needs a value."},
        BadLineCase{"value missing before an option",
                    {"schedule", "--principal", "--rate", "8"},
                    2,
                    "quorvex-calc schedule: --principal needs a value."},
        BadLineCase{"option given twice", Tvm({"--pv=5", "solve", "pmt"}), 2,
                    "quorvex-calc tvm: --pv is given twice."},
        BadLineCase{"number with a percent sign",
                    Tvm({"solve", "pmt"}, {"--rate", "12%", "--pv", "1", "--periods", "3"}), 2,
                    "quorvex-calc tvm: --rate: \"12%\" is not a number."},
        // A comma that groups no thousands is an error, not a grouping: 1,5
        // was read as 15 %.
        BadLineCase{"decimal comma",
                    Tvm({"solve", "pmt"}, {"--rate", "1,5", "--pv", "1000", "--periods", "12"}), 2,
                    "quorvex-calc tvm: --rate: \"1,5\" is not a number; group digits by "
                    "thousands (1,000.50) or write no commas."},
        BadLineCase{"groups of two", Loan({"--first", "1/1/2027", "--payment", "1,00,000"}), 2,
                    "quorvex-calc schedule: --payment: \"1,00,000\" is not a number; group "
                    "digits by thousands (1,000.50) or write no commas."},
        // Quoted input is cut to 60 characters and shows control bytes and
        // bytes that are no text escaped.
        BadLineCase{"a long argument",
                    {"days", std::string(131071, '1'), "5"},
                    2,
                    "quorvex-calc days: \"" + std::string(60, '1') + "...\" is not a date."},
        BadLineCase{"control and binary bytes",
                    {"days", "\x01\xff\x1b[2J", "5"},
                    2,
                    "quorvex-calc days: \"\\x01\\xFF\\x1B[2J\" is not a date."},
        BadLineCase{"binary command",
                    {std::string("a\0b", 3)},
                    2,
                    "quorvex-calc: \"a\\x00b\" is not a command; see quorvex-calc --help."},
        BadLineCase{"empty number", Tvm({"solve", "pmt"}, {"--rate=", "--pv", "1"}), 2,
                    "quorvex-calc tvm: --rate: An empty text is not a number."},
        BadLineCase{"amount below zero",
                    Tvm({"solve", "pmt"}, {"--rate", "1", "--pv", "-5", "--periods", "3"}), 2,
                    "quorvex-calc tvm: --pv: \"-5\" is below zero; enter the figure without a "
                    "sign."},
        BadLineCase{"term not offered", Tvm({"--terms", "weekly", "solve", "pmt"}), 2,
                    "quorvex-calc tvm: --terms: \"weekly\" is not one of annual, quarterly, "
                    "monthly, daily."},
        BadLineCase{"day basis without the daily term", Tvm({"--days", "360", "solve", "pmt"}), 2,
                    "quorvex-calc tvm: --days goes with --terms daily only."},
        BadLineCase{"nothing to solve for", Tvm({}), 2,
                    "quorvex-calc tvm: Say which figure to find: solve rate|pv|fv|periods|pmt."},
        BadLineCase{"solve without a figure", Tvm({"solve"}), 2,
                    "quorvex-calc tvm: Name the figure to solve for: rate|pv|fv|periods|pmt."},
        BadLineCase{"figure to find given", Tvm({"--pmt", "5", "solve", "pmt"}), 2,
                    "quorvex-calc tvm: --pmt is the figure to find; leave it out."},
        BadLineCase{"figures the panel cannot solve from",
                    Tvm({"solve", "pmt"}, {"--rate", "12", "--pv", "10000"}), 2,
                    "quorvex-calc tvm: pmt cannot be found from --rate and --pv alone; see "
                    "quorvex-calc tvm --help for the figures that find it."},
        BadLineCase{"no figures at all", Tvm({"solve", "rate"}, {}), 2,
                    "quorvex-calc tvm: rate cannot be found from no figures; see quorvex-calc "
                    "tvm --help for the figures that find it."},
        BadLineCase{"word too many",
                    {"days", "1/1/2000", "5", "6"},
                    2,
                    "quorvex-calc days: \"6\" is more than the command takes."},
        BadLineCase{"day its month does not have",
                    {"days", "4/31/1997", "5/1/1997"},
                    2,
                    "quorvex-calc days: \"4/31/1997\" is not a date."},
        BadLineCase{"neither date nor days",
                    {"days", "4/18/1997", "soon"},
                    2,
                    "quorvex-calc days: \"soon\" is neither a date nor a number of days."},
        BadLineCase{"schedule without a first date", Loan({}), 2,
                    "quorvex-calc schedule: --first is needed; see quorvex-calc schedule --help."},
        BadLineCase{"schedule from no date", Loan({"--first", "2/30/2027"}), 2,
                    "quorvex-calc schedule: --first: \"2/30/2027\" is not a date."},
        BadLineCase{"schedule in an unknown format",
                    Loan({"--first", "1/1/2027", "--format", "xml"}), 2,
                    "quorvex-calc schedule: --format: \"xml\" is not one of table, csv."},
        BadLineCase{"npv without a rate",
                    {"npv", "FILE"},
                    2,
                    "quorvex-calc npv: --rate is needed: the annual rate to discount at."},
        BadLineCase{"worksheet not named",
                    {"payback", "--rate", "10"},
                    2,
                    "quorvex-calc payback: Name the worksheet file to read."}),
    testing::NameFromCase());

// Lines that are read but whose computation fails, each with the literal status 1. The cases also
// hold the limits the command keeps. /dev/zero is refused as no plain file rather than read
// without end. A schedule stops at 100,000 payments. A payment of 10 on 1000 at 12 percent a year
// equals one month's interest (1 percent of 1000), so the balance never falls.
INSTANTIATE_TEST_SUITE_P(
    Failures, BadCommandLine,
    ::testing::Values(
        BadLineCase{"fractions of periods",
                    Tvm({"solve", "rate"}, {"--pv", "1000", "--periods", "12.5", "--pmt", "100"}),
                    1, "quorvex-calc tvm: Fractions of periods are not permitted."},
        BadLineCase{"solver error",
                    Tvm({"solve", "pmt"}, {"--rate", "0", "--periods", "0", "--fv", "100"}), 1,
                    "quorvex-calc tvm: Division by zero."},
        BadLineCase{"worksheet cell that is no number",
                    {"total", "FILE"},
                    1,
                    "quorvex-calc total: \"abc\" is not a number."},
        BadLineCase{"date past the calendar",
                    {"days", "4/18/1997", "+10000000"},
                    1,
                    "quorvex-calc days: Date out of range."},
        BadLineCase{"loan without principal",
                    {"schedule", "--principal", "0", "--rate", "12", "--payments", "12", "--first",
                     "1/1/2027"},
                    1,
                    "quorvex-calc schedule: Please enter principal amount."},
        BadLineCase{"payment that cannot be found",
                    {"schedule", "--principal", "10000", "--rate", "1e308", "--payments", "12",
                     "--first", "1/1/2027"},
                    1,
                    "quorvex-calc schedule: The payment cannot be computed from these figures."},
        // The window's solver says so too; a table that only grows is no
        // schedule.
        BadLineCase{"payment that never reduces the balance",
                    Loan({"--first", "1/1/2027", "--payment", "0.001"}), 1,
                    "quorvex-calc schedule: The loan is never paid off."},
        BadLineCase{"payment that only pays the interest",
                    Loan({"--first", "1/1/2027", "--payment", "10"}), 1,
                    "quorvex-calc schedule: The loan is never paid off."},
        BadLineCase{"endless worksheet file",
                    {"total", "/dev/zero"},
                    1,
                    "quorvex-calc total: The worksheet could not be read from /dev/zero: it is "
                    "not a plain file."},
        BadLineCase{"schedule too long",
                    {"schedule", "--principal", "1000", "--rate", "12", "--payments", "200000",
                     "--first", "1/1/2027"},
                    1,
                    "quorvex-calc schedule: The schedule would have more than 100,000 payments. "
                    "Please enter fewer payments."}),
    testing::NameFromCase());

// The error prints the path as given, then the system's text for a file that does not exist.
TEST(WorksheetFileCommand, AMissingFileIsNamedWithTheReason) {
    TempFolder folder;
    const CommandResult result = RunCalculator(Args{"irr", folder / "none.cal"});
    EXPECT_EQ(result.status, kFailureStatus);
    EXPECT_EQ(result.error, "quorvex-calc irr: The worksheet could not be read from " +
                                (folder / "none.cal") + ": No such file or directory.");
}

// A copy of a program and a file of one number a line are no worksheets: they
// read as an empty worksheet, or one count cell, and a total of $0.00 before.
TEST(WorksheetFileCommand, AFileThatIsNoWorksheetIsRefused) {
    TempFolder folder;
    std::string numbers;
    // 1000 lines of one number each. A reader could take them for rows, but no line holds the TAB
    // a worksheet needs.
    for (int i = 1; i <= 1000; ++i)
        numbers += std::to_string(i) + "\n";
    testing::WriteFile(folder / "numbers.cal", numbers);
    // The first 64 KB of this test program: a whole one may pass 1 MB.
    testing::WriteFile(folder / "program.cal",
                       testing::FileText("/proc/self/exe").substr(0, 65536));
    // Each file is paired with the reason its error line must end in, before the full stop.
    const std::pair<std::string, std::string> files[] = {
        {"numbers.cal", "No line of it holds a TAB, so it is no worksheet"},
        {"program.cal", "It holds NUL bytes, so it is no worksheet"},
    };
    // total and npv both read each file, so both ways of reading refuse it. npv gets its --rate,
    // so the file, not a missing option, is what fails. Each must print nothing and name the path
    // and reason.
    for (const auto& [name, reason] : files) {
        for (const Args& args :
             {Args{"total", folder / name}, Args{"npv", folder / name, "--rate", "10"}}) {
            const CommandResult result = RunCalculator(args);
            EXPECT_EQ(result.status, kFailureStatus);
            EXPECT_EQ(result.output, "");
            EXPECT_EQ(result.error, "quorvex-calc " + args[0] +
                                        ": The worksheet could not be read from " +
                                        (folder / name) + ": " + reason + ".");
        }
    }
}

// A cell of bytes that are no text, and a long one, are quoted escaped and cut
// short: nothing raw reaches the terminal.
TEST(WorksheetFileCommand, CellsAreQuotedEscapedAndCutShort) {
    // A cell of two bytes that are no UTF-8 text shows as uppercase \xNN escapes. A cell of 5001
    // characters shows as its first 60 followed by "...".
    const std::pair<std::string, std::string> cells[] = {
        {"\xff\xfe", "\"\\xFF\\xFE\" is not a number."},
        {std::string(5000, '7') + "x", "\"" + std::string(60, '7') + "...\" is not a number."},
    };
    for (const auto& [cell, message] : cells) {
        // The first row, -100, is a valid amount, so the error is about the second cell. Each cell
        // gets its own fresh file and folder.
        const WithWorksheetFile file({{"-100", ""}, {cell, ""}});
        const CommandResult result = RunCalculator(file.With({"total", "FILE"}));
        EXPECT_EQ(result.status, kFailureStatus);
        EXPECT_EQ(result.error, "quorvex-calc total: " + message);
    }
}

TEST(WorksheetFileCommand, IrrNeedsFlowsOfBothSigns) {
    // Both amounts are positive, so the worksheet has no outflow and irr refuses it.
    const WithWorksheetFile file({{"500.00", ""}, {"250.00", "2"}});
    const CommandResult result = RunCalculator(file.With({"irr", "FILE"}));
    EXPECT_EQ(result.status, kFailureStatus);
    EXPECT_EQ(result.error,
              "quorvex-calc irr: You must enter at least one negative amount and one positive "
              "amount.");
}

TEST(WorksheetFileCommand, ReadsEveryRowOfTheFile) {
    // 110 rows: more than the window's grid shows and the flow table holds.
    std::vector<cashflow::WorksheetRow> rows(110, {"10.00", ""});
    // One outlay of 1,000 and 109 returns of 10. total reads all 110 rows and gives -1000 + 1090 =
    // 90. irr, limited to 104 rows, refuses the same file.
    rows[0] = {"-1,000.00", ""};
    const WithWorksheetFile file(rows);
    const CommandResult total = RunCalculator(file.With({"total", "FILE"}));
    EXPECT_EQ(total.output, "Undiscounted total = $90.00\n") << total.error;
    const CommandResult irr = RunCalculator(file.With({"irr", "FILE"}));
    EXPECT_EQ(irr.status, kFailureStatus);
    EXPECT_EQ(irr.error,
              "quorvex-calc irr: The worksheet has more than 104 rows, the most that IRR, NPV "
              "and FV can take.");
}

// One line of headings and then one line per year, starting with year 0. Each line shows the
// cumulative present value at 10 percent a year, rounded to whole units and right-aligned.
TEST(WorksheetFileCommand, PaybackPrintsTheTableWithItsHeadings) {
    const WithWorksheetFile file(testing::kOutlayThenReturns);
    const CommandResult result =
        RunCalculator(file.With({"payback", "FILE", "--rate=10", "--terms", "annual"}));
    EXPECT_EQ(result.status, kSuccessStatus) << result.error;
    EXPECT_EQ(result.output,
              "Year         CumPV\n"
              "0            -1000\n"
              "1             -727\n"
              "2             -479\n"
              "3             -254\n"
              "4              -49\n");
}

TEST(WorksheetFileCommand, PaybackAsCsvGivesTheExportedFile) {
    const WithWorksheetFile file(testing::kOutlayThenReturns);
    const CommandResult result = RunCalculator(
        file.With({"payback", "FILE", "--rate=10", "--terms", "annual", "--format", "csv"}));
    EXPECT_EQ(result.status, kSuccessStatus) << result.error;
    EXPECT_EQ(testing::LineOf(result.output, 0), "period,cumulative present value");
    EXPECT_EQ(testing::LineOf(result.output, 5), "4,-49.04");
}

TEST(ScheduleCommand, PrintsTheHeadingsAndEveryLine) {
    const CommandResult table =
        RunCalculator(Args{"schedule", "--principal", "1,000", "--rate", "12", "--payments", "12",
                           "--first", "1/31/1997", "--payment", "88.85"});
    ASSERT_EQ(table.status, kSuccessStatus) << table.error;
    EXPECT_EQ(testing::LineOf(table.output, 0),
              "No      Date              Interest       Principal         Payment         Balance");
    EXPECT_EQ(testing::LineOf(table.output, 12),
              "12      97-12-31              0.88           87.96           88.84            0.00");
    // The headings, twelve payments and the final sub-total.
    EXPECT_EQ(std::count(table.output.begin(), table.output.end(), '\n'), 14);

    // The same loan as CSV. The heading row is exactly 58 bytes including its CR LF. The file ends
    // with the final subtotal, where interest 66.19 and principal 1000.00 add up to the payments'
    // 1066.19.
    const CommandResult csv =
        RunCalculator(Args{"schedule", "--principal", "1,000", "--rate", "12", "--payments", "12",
                           "--first", "1/31/1997", "--payment", "88.85", "--format", "csv"});
    EXPECT_EQ(csv.output.substr(0, 58),
              "kind,number,date,rate,interest,principal,payment,balance\r\n");
    EXPECT_TRUE(csv.output.ends_with("final subtotal,,,,66.19,1000.00,1066.19,\r\n"));
}

TEST(ScheduleCommand, PrintsASavedLoanSubsequentTermsIncluded) {
    TempFolder folder;
    // The fields match the option line below. Payments fall at the start of each period, and
    // terms[2] adds a subsequent term. LoanFileText writes the file, and --loan reads it back.
    amortization::LoanFile saved;
    saved.loan.fields = {"11/30/1997", "1,000", "12", "12", ""};
    saved.loan.terms[2] = {"2", "9.5", "50"};
    saved.loan.timing = amortization::Timing::BeginningOfPeriod;
    testing::WriteFile(folder / "loan.qloan", amortization::LoanFileText(saved));

    const CommandResult fromFile = RunCalculator(Args{"schedule", "--loan", folder / "loan.qloan"});
    ASSERT_EQ(fromFile.status, kSuccessStatus) << fromFile.error;
    // The same as the options give, with the subsequent term's payments after.
    const CommandResult fromOptions =
        RunCalculator(Args{"schedule", "--principal", "1,000", "--rate", "12", "--payments", "12",
                           "--first", "11/30/1997", "--due", "beginning"});
    ASSERT_EQ(fromOptions.status, kSuccessStatus) << fromOptions.error;
    // The two schedules must agree up to the start of the line for payment 12, where the
    // subsequent term can change the figures. Only the file's schedule runs on to a 14th payment.
    EXPECT_TRUE(fromFile.output.starts_with(
        fromOptions.output.substr(0, fromOptions.output.find("\n12 "))));
    EXPECT_NE(fromFile.output.find("\n14 "), std::string::npos) << fromFile.output;
    EXPECT_EQ(fromOptions.output.find("\n14 "), std::string::npos);

    // --loan cannot be combined with an option that gives a figure of the loan. This is a usage
    // error, unlike a file that cannot be read.
    const CommandResult mixed =
        RunCalculator(Args{"schedule", "--loan", folder / "loan.qloan", "--rate", "5"});
    EXPECT_EQ(mixed.status, kUsageStatus);
    EXPECT_EQ(mixed.error,
              "quorvex-calc schedule: --loan takes the loan from the file; leave "
              "out --rate.");
    // A file whose first line names format 2 is refused with the failure status. The message names
    // the format found and the formats this version reads.
    testing::WriteFile(folder / "new.qloan", "quorvex-loan 2\n");
    const CommandResult newer = RunCalculator(Args{"schedule", "--loan", folder / "new.qloan"});
    EXPECT_EQ(newer.status, kFailureStatus);
    EXPECT_EQ(newer.error, "quorvex-calc schedule: The loan could not be read from " +
                               folder / "new.qloan" +
                               ": the file is in format 2, written by a newer version of "
                               "Quorvex; this version reads format 1 and older.");
}

// Every command, for the usage tests.
const Args kCommands = {"tvm",      "irr",  "npv",  "fv",   "total",      "payback",
                        "schedule", "days", "xirr", "xnpv", "npv-profile"};

// The profile's text: each rate of return the IRR search finds, the
// worksheet's rate, then a line per point, the value zero at each rate.
TEST(NpvProfileCommand, ListsTheRatesThenThePoints) {
    // Three flows of -1000, 2300 and -1320, one period each. At 10 percent: -1000 + 2300/1.1 -
    // 1320/1.21 = -1000 + 2090.91 - 1090.91 = 0. At 20 percent: -1000 + 1916.67 - 916.67 = 0. The
    // flows change sign twice, so both rates appear.
    const WithWorksheetFile file({{"-1000", "1"}, {"2300", "1"}, {"-1320", "1"}});
    const CommandResult result =
        RunCalculator(file.With({"npv-profile", "FILE", "--terms", "annual", "--rate", "12"}));
    ASSERT_EQ(result.status, kSuccessStatus) << result.error;
    EXPECT_TRUE(
        result.output.starts_with("IRR 10.00%\nIRR 20.00%\nRate 12.00%\n"
                                  "        Rate                 NPV\n"))
        << result.output;
    EXPECT_NE(result.output.find("    10.0000%               $0.00\n"), std::string::npos);
    EXPECT_NE(result.output.find("    20.0000%               $0.00\n"), std::string::npos);
}

// --chart is checked before the chart program runs.
TEST(ChartOption, ANameOfAnotherKindIsRefusedFirst) {
    const WithWorksheetFile file({{"-1000", "1"}, {"300", "4"}});
    // The three names are refused alike with the usage status. npv.txt has the wrong ending and
    // loan has none. /a.png/loan.jpg shows that only the end of the name counts, not a .png in a
    // folder name.
    for (const Args& args : {file.With({"npv-profile", "FILE", "--chart", "npv.txt"}),
                             Loan({"--first", "1/31/1997", "--chart", "loan"}),
                             Loan({"--first", "1/31/1997", "--chart", "/a.png/loan.jpg"})}) {
        const CommandResult result = RunCalculator(args);
        EXPECT_EQ(result.status, kUsageStatus);
        EXPECT_TRUE(result.error.ends_with("A chart is saved as an .svg or a .png file."))
            << result.error;
    }
    // A valid chart name does not hide a bad figure. The usage error names the principal and
    // nothing else.
    const CommandResult badLoan =
        RunCalculator(Args{"schedule", "--principal", "abc", "--rate", "12", "--payments", "12",
                           "--first", "1/31/1997", "--chart", "x.svg"});
    EXPECT_EQ(badLoan.status, kUsageStatus);
    EXPECT_EQ(badLoan.error, "quorvex-calc schedule: --principal: \"abc\" is not a number.");
}

TEST(Usage, TheProgramListsEveryCommand) {
    // --help, -h and the bare word help each print the program's usage with the success status.
    // Every command must start an indented line of it.
    for (const char* help : {"--help", "-h", "help"}) {
        const CommandResult result = RunCalculator(Args{help});
        EXPECT_EQ(result.status, kSuccessStatus);
        EXPECT_TRUE(result.output.starts_with("usage: quorvex-calc COMMAND")) << result.output;
        for (const std::string& command : kCommands)
            EXPECT_NE(result.output.find("\n  " + command + " "), std::string::npos) << command;
    }
}

TEST(Usage, EveryCommandHasOneThatWinsOverABadLine) {
    for (const std::string& command : kCommands) {
        // --help wins over the unknown option written before it. The result is success, no error,
        // and that command's own usage.
        const CommandResult result = RunCalculator(Args{command, "--nonsense", "--help"});
        EXPECT_EQ(result.status, kSuccessStatus) << command;
        EXPECT_EQ(result.error, "");
        EXPECT_TRUE(result.output.starts_with("usage: quorvex-calc " + command + " "))
            << result.output;
    }
}

TEST(Usage, NamesOnlyOptionsTheCommandTakes) {
    // Matches every long option in a usage text, taking hyphenated ones such as --date-column
    // whole.
    const std::regex option("--[a-z]+(-[a-z]+)*");
    for (const std::string& command : kCommands) {
        const std::string usage = RunCalculator(Args{command, "-h"}).output;
        for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
             it != std::sregex_iterator(); ++it) {
            const std::string name = it->str();
            if (name == "--help")
                continue;
            // Each option the usage names is given the value x. An error about that value is
            // allowed, but the option must not be reported as unknown. --help is skipped because
            // it would only print the usage.
            const CommandResult result = RunCalculator(Args{command, name, "x"});
            EXPECT_EQ(result.error.find("Unknown option"), std::string::npos)
                << command << " " << name << ": " << result.error;
        }
    }
}

}  // namespace
}  // namespace quorvex::cli
