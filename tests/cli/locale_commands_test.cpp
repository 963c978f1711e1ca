// quorvex-calc --locale: the command line's numbers and dates read in a
// locale's forms and the answers printed in them, the files it names still
// read in the United States forms, the United States names giving exactly the
// default output, and the messages for a locale that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "case_names.h"
#include "cli/calculator.h"
#include "core/safe_file.h"
#include "installed_locale.h"
#include "temp_folder.h"

namespace quorvex::cli {
namespace {

using Args = std::vector<std::string>;

// The worksheet every line's FILE stands for, in the United States forms the
// program saves on every machine: its rates of return are 10 % and 20 %.
constexpr const char* kWorksheet = "-10,000,000.00\t1\r\n23,000,000\t1\r\n-13,200,000\t1\r\n\r\n";
// Dated flows for CSV: the help guide's savings example.
constexpr const char* kDatedFlows =
    "date,amount\r\n2025-03-03,-5000.00\r\n2025-06-17,120.50\r\n2025-11-02,-1000.00\r\n"
    "2026-03-03,6400.00\r\n";

class LocaleLine : public ::testing::Test {
protected:
    // Ends the test before its body when a locale the cases need is not generated, printing how to
    // make it.
    void SetUp() override { ASSERT_TRUE(testing::TestLocalesInstalled()); }

    // The line with FILE and CSV standing for the files.
    CommandResult Run(Args args) {
        // The two files are written on the first Run only. gtest builds a fresh fixture for each
        // test, so each test writes them once into its own folder.
        if (!written_) {
            EXPECT_TRUE(ReplaceFileSafely(folder_ / "flows.cal", kWorksheet).ok);
            EXPECT_TRUE(ReplaceFileSafely(folder_ / "flows.csv", kDatedFlows).ok);
            written_ = true;
        }
        // Only whole words FILE and CSV become the paths. The files stay in the United States
        // forms whatever --locale the line gives.
        std::replace(args.begin(), args.end(), std::string("FILE"), folder_ / "flows.cal");
        std::replace(args.begin(), args.end(), std::string("CSV"), folder_ / "flows.csv");
        return RunCalculator(args);
    }

private:
    testing::TempFolder folder_;
    bool written_ = false;
};

// Splits on newlines. A final newline adds no empty line, and a carriage return stays at the end
// of its line.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct PrintedCase {
    const char* name;
    Args args;
    // Lines the output holds, each whole.
    std::vector<std::string> lines;
};

class PrintsInItsForms : public LocaleLine, public ::testing::WithParamInterface<PrintedCase> {};

// Each expected line must be printed whole, in any order among the others, so a case names only
// the lines it is about.
TEST_P(PrintsInItsForms, TheLinesOfTheAnswer) {
    const CommandResult result = Run(GetParam().args);
    ASSERT_EQ(result.status, kSuccessStatus) << result.error;
    const std::vector<std::string> printed = LinesOf(result.output);
    for (const std::string& line : GetParam().lines)
        EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end())
            << line << "\nin:\n"
            << result.output;
}

const Args kProfile = {"npv-profile", "FILE", "--terms", "annual", "--rate"};

// Profile("5", "C") gives npv-profile FILE --terms annual --rate 5 --locale C, because kProfile
// ends in --rate.
Args Profile(const std::string& rate, const std::string& locale) {
    Args args = kProfile;
    args.insert(args.end(), {rate, "--locale", locale});
    return args;
}

// At 5 percent the worksheet is worth -10,000,000 + 23,000,000/1.05 - 13,200,000/1.1025 =
// -10,000,000 + 21,904,761.90 - 11,972,789.12 = -68,027.21, which npv_de_DE prints as -68.027,21
// €. The default form puts a negative amount in parentheses, and en_IN groups it as 4,15,512.47.
// From 13.12.2026 to 1.1.2027 is 18 days left in December plus 1, giving 19. Adding 30 days lands
// on 12 January 2027.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrintsInItsForms,
    ::testing::Values(
        PrintedCase{"profile_de_DE",
                    Profile("5,0", "de_DE"),
                    {"IRR 10,00%", "IRR 20,00%", "Rate 5,00%", "        Rate                 NPV",
                     "    -5,0000%       -415.512,47 €"}},
        // A narrow no-break space groups, and counts as one column.
        PrintedCase{"profile_fr_FR",
                    Profile("5", "fr_FR.UTF-8"),
                    {"Rate 5,00%", "    -5,0000%       -415\u202F512,47 €"}},
        PrintedCase{"profile_en_IN",
                    Profile("5", "en_IN"),
                    {"Rate 5.00%", "    -5.0000%       -₹4,15,512.47"}},
        PrintedCase{"profile_default",
                    Profile("5", "C"),
                    {"Rate 5.00%", "    -5.0000%       ($415,512.47)"}},
        PrintedCase{"days_de_DE", {"days", "13.12.2026", "1.1.2027", "--locale", "de_DE"}, {"19"}},
        PrintedCase{
            "days_back_de_DE", {"--locale=de_DE", "days", "1.1.2027", "13.12.2026"}, {"-19"}},
        // Month names of the locale, and the English ones as well.
        PrintedCase{"days_names_de_DE",
                    {"--locale", "de_DE", "days", "13. Dezember 2026", "Jan 1, 2027"},
                    {"19"}},
        PrintedCase{
            "days_fr_FR", {"days", "13/12/2026", "01/01/2027", "--locale", "fr_FR"}, {"19"}},
        PrintedCase{"days_two_digit_years_en_IN",
                    {"days", "13/12/26", "1/1/27", "--locale", "en_IN"},
                    {"19"}},
        PrintedCase{"days_on_de_DE",
                    {"--locale", "de_DE", "days", "13.12.2026", "30"},
                    {"12-Jan-2027 (Dienstag)"}},
        PrintedCase{"tvm_de_DE",
                    {"--locale", "de_DE", "tvm", "--pv", "100.000", "--rate", "8,5", "--periods",
                     "360", "solve", "pmt"},
                    {"Payment per Month = 768,91 €"}},
        PrintedCase{"npv_de_DE",
                    {"--locale", "de_DE", "npv", "FILE", "--rate", "5", "--terms", "annual"},
                    {"Present value = -68.027,21 €"}},
        PrintedCase{"irr_de_DE",
                    {"--locale", "de_DE", "irr", "FILE", "--terms", "annual"},
                    {"IRR = 10,00% per annum (20,00% also fits)"}},
        // The rate echoes as typed in the line's forms; groups are narrow spaces.
        // The C library's German money parts amount and symbol with a plain space.
        PrintedCase{"schedule_fr_FR",
                    {"--locale", "fr_FR", "schedule", "--principal", "10 000", "--rate", "6,5",
                     "--payments", "3", "--first", "1/2/2027"},
                    {"1       01/02/27        6,5% 54,17        3\u202F315,34        "
                     "3\u202F369,51        6\u202F684,66"}},
        PrintedCase{"xnpv_de_DE",
                    {"--locale", "de_DE", "xnpv", "CSV", "--rate", "8", "--on", "3.3.2025"},
                    {"Net present value at 8,00% per year on 03.03.2025 = 93,91 €",
                     "Paid in = 6.000,00 €", "Net = 520,50 €"}}),
    testing::NameFromCase());

// Two lines under one locale that give the same figures in other texts: the
// first in the locale's grouping, decimal sign and date order, the second
// without grouping or with English month names. Both must be answered, and
// alike.
struct SameFiguresCase {
    // name labels the case. localeTexts writes figures and dates in the locale's forms; plainTexts
    // writes the same figures without grouping, or with English month names.
    const char* name;
    Args localeTexts;
    Args plainTexts;
};

class ReadsInItsForms : public LocaleLine, public ::testing::WithParamInterface<SameFiguresCase> {};

// Both lines must succeed and print the same non-empty text, so either form reads to exactly the
// same figures.
TEST_P(ReadsInItsForms, TheLinesFiguresAndDates) {
    const CommandResult localeTexts = Run(GetParam().localeTexts);
    const CommandResult plainTexts = Run(GetParam().plainTexts);
    ASSERT_EQ(localeTexts.status, kSuccessStatus) << localeTexts.error;
    ASSERT_EQ(plainTexts.status, kSuccessStatus) << plainTexts.error;
    EXPECT_FALSE(localeTexts.output.empty());
    EXPECT_EQ(localeTexts.output, plainTexts.output);
}

// Under de_DE, 10.000,00 reads as 10000 and +1.000 days as a thousand; under en_IN, 1,00,000 reads
// as 100000. 31.1.1997 and Jan 31, 1997 are one date.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadsInItsForms,
    ::testing::Values(
        SameFiguresCase{"tvm_de_DE",
                        {"--locale", "de_DE", "tvm", "--rate", "12,5", "--pv", "10.000,00",
                         "--periods", "12", "solve", "pmt"},
                        {"--locale", "de_DE", "tvm", "--rate", "12,50", "--pv", "10000",
                         "--periods", "12", "solve", "pmt"}},
        SameFiguresCase{"tvm_en_IN",
                        {"--locale", "en_IN", "tvm", "--rate", "12.5", "--pv", "1,00,000",
                         "--periods", "12", "solve", "pmt"},
                        {"--locale", "en_IN", "tvm", "--rate", "12.5", "--pv", "100000",
                         "--periods", "12", "solve", "pmt"}},
        SameFiguresCase{"schedule_de_DE",
                        {"--locale", "de_DE", "schedule", "--principal", "1.000", "--rate", "12,5",
                         "--payments", "12", "--first", "31.1.1997"},
                        {"--locale", "de_DE", "schedule", "--principal", "1000", "--rate", "12,5",
                         "--payments", "12", "--first", "Jan 31, 1997"}},
        SameFiguresCase{"worksheet_npv_de_DE",
                        {"--locale", "de_DE", "npv", "FILE", "--rate", "10,5"},
                        {"--locale", "de_DE", "npv", "FILE", "--rate", "10,50"}},
        SameFiguresCase{"xnpv_de_DE",
                        {"--locale", "de_DE", "xnpv", "CSV", "--rate", "8,0", "--on", "3.3.2026"},
                        {"--locale", "de_DE", "xnpv", "CSV", "--rate", "8", "--on", "Mar 3, 2026"}},
        SameFiguresCase{"days_count_de_DE",
                        {"--locale", "de_DE", "days", "13.12.2026", "+1.000"},
                        {"--locale", "de_DE", "days", "Dec 13, 2026", "1000"}}),
    testing::NameFromCase());

struct RefusedCase {
    const char* name;
    Args args;
    int status;
    std::string error;
};

class Refuses : public LocaleLine, public ::testing::WithParamInterface<RefusedCase> {};

// A refused line prints nothing on standard output and its one line on standard error.
TEST_P(Refuses, WithItsStatusAndOneLine) {
    const CommandResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.output, "");
}

// Every name that is not installed gets this same ending, so each case supplies only the quoted
// name before it.
constexpr const char* kNotInstalled =
    " is no locale installed on this machine; locale -a lists those that are, and localedef "
    "makes one (localedef -i de_DE -f UTF-8 de_DE.UTF-8).";

INSTANTIATE_TEST_SUITE_P(
    Lines, Refuses,
    ::testing::Values(
        // Texts in the United States forms are not taken for German ones.
        RefusedCase{"us_amount_de_DE",
                    {"--locale", "de_DE", "tvm", "--pv", "1,000.50", "solve", "pmt"},
                    kUsageStatus,
                    "quorvex-calc tvm: --pv: \"1,000.50\" is not a number; group digits by "
                    "thousands (1.000,50) or write no \".\"."},
        RefusedCase{"us_date_de_DE",
                    {"--locale", "de_DE", "days", "4/18/1997", "5/1/1997"},
                    kUsageStatus,
                    "quorvex-calc days: \"4/18/1997\" is not a date."},
        RefusedCase{"us_first_date_de_DE",
                    {"--locale", "de_DE", "schedule", "--principal", "1000", "--rate", "12",
                     "--payments", "12", "--first", "1/31/1997"},
                    kUsageStatus,
                    "quorvex-calc schedule: --first: \"1/31/1997\" is not a date."},
        RefusedCase{"us_on_date_de_DE",
                    {"--locale", "de_DE", "xnpv", "CSV", "--rate", "8", "--on", "3/31/2026"},
                    kFailureStatus,
                    "quorvex-calc xnpv: \"3/31/2026\" is not a date."},
        RefusedCase{"not_installed",
                    {"--locale", "xx_YY", "days", "1/1/2027", "2"},
                    kUsageStatus,
                    std::string("quorvex-calc: --locale: \"xx_YY\"") + kNotInstalled},
        RefusedCase{"empty_name",
                    {"days", "1/1/2027", "2", "--locale="},
                    kUsageStatus,
                    std::string("quorvex-calc: --locale: \"\"") + kNotInstalled},
        RefusedCase{
            "path",
            {"days", "1/1/2027", "2", "--locale", "/usr/lib/locale/de_DE.utf8"},
            kUsageStatus,
            std::string("quorvex-calc: --locale: \"/usr/lib/locale/de_DE.utf8\"") + kNotInstalled},
        RefusedCase{"no_value",
                    {"days", "1/1/2027", "2", "--locale"},
                    kUsageStatus,
                    "quorvex-calc: --locale needs a value."},
        RefusedCase{"twice",
                    {"--locale", "C", "days", "1/1/2027", "2", "--locale", "C"},
                    kUsageStatus,
                    "quorvex-calc: --locale is given twice."},
        RefusedCase{"misspelt",
                    {"days", "1/1/2027", "2", "--locales", "C"},
                    kUsageStatus,
                    "quorvex-calc days: Unknown option --locales."}),
    testing::NameFromCase());

// C, POSIX and English (United States) print exactly what the line prints
// without --locale, installed on the machine or not.
TEST_F(LocaleLine, UnitedStatesNamesPrintTheDefault) {
    // One of the eight lines is refused, because 1,5 is no number in the default forms, so a
    // refusal's status and error are compared too.
    const std::vector<Args> lines = {
        {"tvm", "--rate", "12", "--pv", "10,000", "--periods", "12", "solve", "pmt"},
        {"days", "4/18/1997", "+30"},
        {"days", "4/18/1997", "5/1/1997"},
        Profile("5", "C"),
        {"payback", "FILE", "--rate", "5", "--terms", "annual"},
        {"schedule", "--principal", "1,000", "--rate", "12", "--payments", "12", "--first",
         "1/31/1997"},
        {"xnpv", "CSV", "--rate", "8", "--on", "3/3/2026"},
        {"tvm", "--pv", "1,5", "solve", "pmt"},
    };
    for (Args line : lines) {
        // Profile ends in --locale C; dropping those two words gives the line without --locale
        // that the others are compared against.
        if (line[0] == "npv-profile")
            line.resize(line.size() - 2);
        const CommandResult plain = Run(line);
        // Each United States name is added after the command's own words and must give the status,
        // output and error of the plain line.
        for (const char* name : {"C", "POSIX", "C.UTF-8", "en_US", "en_US.UTF-8"}) {
            Args withLocale = line;
            withLocale.insert(withLocale.end(), {"--locale", name});
            const CommandResult result = Run(withLocale);
            EXPECT_EQ(result.status, plain.status) << line[0] << " " << name;
            EXPECT_EQ(result.output, plain.output) << line[0] << " " << name;
            EXPECT_EQ(result.error, plain.error) << line[0] << " " << name;
        }
    }
}

TEST(LocaleUsage, IsInTheProgramsAndEachCommandsHelp) {
    EXPECT_NE(RunCalculator(Args{"--help"}).output.find("\n  --locale system|NAME\n"),
              std::string::npos);
    // --locale before --help still gives the days command's usage with the success status, and
    // that usage lists --locale as well.
    const CommandResult days = RunCalculator(Args{"days", "--locale", "de_DE", "--help"});
    EXPECT_EQ(days.status, kSuccessStatus);
    EXPECT_TRUE(days.output.starts_with("usage: quorvex-calc days "));
    EXPECT_NE(days.output.find("\n  --locale system|NAME\n"), std::string::npos);
}

}  // namespace
}  // namespace quorvex::cli
