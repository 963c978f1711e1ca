/*
 * Checks LoadPeriodSettings, which reads the Due, Terms and Days keys of an ini file's Settings
 * section into a PeriodSettings, and SavePeriodSettings, which writes them back and reports the
 * outcome in a SettingsSaveResult. Load falls back to kDefaults, key by key, whenever a file,
 * section, key or usable number is missing. Save edits the file in place, keeping every other
 * line, and creates missing folders. On failure it leaves the old file as it was and states the
 * path and the system's reason. Temporary folders hold each file; permission cases run through
 * RunWherePermissionsBind, and FileWriteFaults makes chosen write steps fail.
 */
#include "shell/settings/period_settings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "file_write_faults.h"
#include "period_settings_printer.h"
#include "temp_folder.h"
#include "unprivileged.h"

namespace quorvex {
namespace {

using testing::FailedSave;
using testing::FileText;
using testing::FileWriteFaults;
using testing::NameFromCase;
using testing::TempFolder;
using testing::WriteFile;

using tvm::DayBasis;
using tvm::Term;
using tvm::Timing;

// Load gives these values for anything absent, and Save writes them as Due=1, Terms=3, Days=0, so
// Due 1 is Arrear, Terms 3 is Monthly and Days 0 is Days365.
constexpr PeriodSettings kDefaults{Timing::Arrear, Term::Monthly, DayBasis::Days365};

// The defaults with one key changed.
PeriodSettings WithDue(Timing due) {
    return {due, kDefaults.term, kDefaults.dayBasis};
}
PeriodSettings WithTerm(Term term) {
    return {kDefaults.due, term, kDefaults.dayBasis};
}
PeriodSettings WithDays(DayBasis basis) {
    return {kDefaults.due, kDefaults.term, basis};
}

TEST(LoadPeriodSettings, DefaultsWithoutFileSectionOrKeys) {
    TempFolder folder;
    EXPECT_EQ(LoadPeriodSettings(folder / "missing.ini"), kDefaults);
    EXPECT_EQ(LoadPeriodSettings(folder / "no/such/folder/quorvex.ini"), kDefaults);
    // A path that names a folder reads like a missing file.
    EXPECT_EQ(LoadPeriodSettings(folder.path()), kDefaults);  // a folder, not a file

    WriteFile(folder / "other.ini", "[Other]\nDue=2\nTerms=4\nDays=2\n");
    EXPECT_EQ(LoadPeriodSettings(folder / "other.ini"), kDefaults);

    WriteFile(folder / "empty.ini", "");
    EXPECT_EQ(LoadPeriodSettings(folder / "empty.ini"), kDefaults);

    WriteFile(folder / "partial.ini", "[Settings]\nTerms=4\n");
    // Keys fall back one by one: Terms=4 gives Daily, while Due and Days keep their defaults.
    EXPECT_EQ(LoadPeriodSettings(folder / "partial.ini"),
              (PeriodSettings{Timing::Arrear, Term::Daily, DayBasis::Days365}));
}

TEST(LoadPeriodSettings, OddCasingBlanksCommentsAndCrlf) {
    TempFolder folder;
    WriteFile(folder / "q.ini",
              "; written by hand\r\n"
              "[Window]\r\n"
              "Due=1\r\n"
              "\r\n"
              "[SETTINGS]\r\n"
              "# Due=1\r\n"
              "  due = 2 \r\n"
              "tErMs\t=\t4\r\n"
              "DAYS=1\r\n");
    // The Due=1 under [Window] and the commented "# Due=1" are ignored, so "  due = 2 " in
    // [SETTINGS] gives Advance, and DAYS=1 gives Days366.
    EXPECT_EQ(LoadPeriodSettings(folder / "q.ini"),
              (PeriodSettings{Timing::Advance, Term::Daily, DayBasis::Days366}));
}

TEST(LoadPeriodSettings, CarriageReturnsAlone) {
    TempFolder folder;
    WriteFile(folder / "q.ini", "[Settings]\rDue=2\rTerms=4\rDays=1\r");
    EXPECT_EQ(LoadPeriodSettings(folder / "q.ini"),
              (PeriodSettings{Timing::Advance, Term::Daily, DayBasis::Days366}));
    // Saved back, it keeps its line ends.
    ASSERT_TRUE(
        SavePeriodSettings(folder / "q.ini", {Timing::Arrear, Term::Quarterly, DayBasis::Days365})
            .ok);
    // Save writes the codes 1, 2 and 0 and ends each replaced line with the lone CR the file used.
    EXPECT_EQ(FileText(folder / "q.ini"), "[Settings]\rDue=1\rTerms=2\rDays=0\r");
}

// One stored value of one key, and what Load makes of it.
struct ValueCase {
    const char* name;
    const char* key;
    const char* stored;
    PeriodSettings expected;
};

// Failure messages show a case by its name alone.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadPeriodValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LoadPeriodValue, ReadsRoundsAndFallsBack) {
    const ValueCase& c = GetParam();
    TempFolder folder;
    // Only one key is stored, so the other two stay at their defaults, which is why each expected
    // value is built with WithDue, WithTerm or WithDays.
    WriteFile(folder / "q.ini", std::string("[Settings]\n") + c.key + "=" + c.stored + "\n");
    EXPECT_EQ(LoadPeriodSettings(folder / "q.ini"), c.expected) << c.key << "=" << c.stored;
}

INSTANTIATE_TEST_SUITE_P(
    Values, LoadPeriodValue,
    ::testing::Values(
        // Every option of every group.
        ValueCase{"due 1", "Due", "1", WithDue(Timing::Arrear)},
        ValueCase{"due 2", "Due", "2", WithDue(Timing::Advance)},
        ValueCase{"terms 1", "Terms", "1", WithTerm(Term::Annual)},
        ValueCase{"terms 2", "Terms", "2", WithTerm(Term::Quarterly)},
        ValueCase{"terms 3", "Terms", "3", WithTerm(Term::Monthly)},
        ValueCase{"terms 4", "Terms", "4", WithTerm(Term::Daily)},
        ValueCase{"days 0", "Days", "0", WithDays(DayBasis::Days365)},
        ValueCase{"days 1", "Days", "1", WithDays(DayBasis::Days366)},
        ValueCase{"days 2", "Days", "2", WithDays(DayBasis::Days360)},
        // Rounded to the nearest whole number, ties to even.
        ValueCase{"terms 3.6 rounds up", "Terms", "3.6", WithTerm(Term::Daily)},
        ValueCase{"terms 2.5 ties to even below", "Terms", "2.5", WithTerm(Term::Quarterly)},
        ValueCase{"terms 3.5 ties to even above", "Terms", "3.5", WithTerm(Term::Daily)},
        ValueCase{"terms 4.5 ties to even below", "Terms", "4.5", WithTerm(Term::Daily)},
        ValueCase{"due 1.5 ties to even above", "Due", "1.5", WithDue(Timing::Advance)},
        ValueCase{"due 2.49 rounds down", "Due", "2.49", WithDue(Timing::Advance)},
        ValueCase{"days minus 0.4 rounds to 0", "Days", "-0.4", WithDays(DayBasis::Days365)},
        ValueCase{"days 1e0 has an exponent", "Days", "1e0", WithDays(DayBasis::Days366)},
        // Only 4 characters are read, then their leading number.
        ValueCase{"days 00002 reads as 0000", "Days", "00002", WithDays(DayBasis::Days365)},
        ValueCase{"terms 0004 reads whole", "Terms", "0004", WithTerm(Term::Daily)},
        ValueCase{"terms 2 weeks reads 2", "Terms", "2 weeks", WithTerm(Term::Quarterly)},
        ValueCase{"due 2nd reads 2", "Due", "2nd", WithDue(Timing::Advance)},
        ValueCase{"terms 4 between blanks", "Terms", "  4  ", WithTerm(Term::Daily)},
        ValueCase{"terms 1.0004 reads as 1.00", "Terms", "1.0004", WithTerm(Term::Annual)},
        // Names no option of its group: the key's default.
        ValueCase{"due 0 is no option", "Due", "0", WithDue(Timing::Arrear)},
        ValueCase{"due 3 is no option", "Due", "3", WithDue(Timing::Arrear)},
        ValueCase{"terms 0 is no option", "Terms", "0", WithTerm(Term::Monthly)},
        ValueCase{"terms 5 is no option", "Terms", "5", WithTerm(Term::Monthly)},
        ValueCase{"days 3 is no option", "Days", "3", WithDays(DayBasis::Days365)},
        ValueCase{"days minus 1 is no option", "Days", "-1", WithDays(DayBasis::Days365)},
        ValueCase{"terms 12 is no option", "Terms", "12", WithTerm(Term::Monthly)},
        ValueCase{"due empty", "Due", "", WithDue(Timing::Arrear)},
        ValueCase{"terms empty", "Terms", "", WithTerm(Term::Monthly)},
        ValueCase{"days empty", "Days", "", WithDays(DayBasis::Days365)},
        ValueCase{"due abc", "Due", "abc", WithDue(Timing::Arrear)},
        ValueCase{"terms x4", "Terms", "x4", WithTerm(Term::Monthly)},
        ValueCase{"terms minus 4", "Terms", "-4", WithTerm(Term::Monthly)},
        // Too large for 16 bits.
        ValueCase{"terms 9e99 too large", "Terms", "9e99", WithTerm(Term::Monthly)},
        ValueCase{"due 1e9 too large", "Due", "1e9", WithDue(Timing::Arrear)}),
    NameFromCase());

TEST(SavePeriodSettings, ANewFileHoldsTheSectionAndTheThreeKeys) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(FileText(path), "[Settings]\nDue=1\nTerms=3\nDays=0\n");
    // Only the settings file is left in the folder, so the save leaves no other file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"quorvex.ini"});
}

TEST(SavePeriodSettings, SavingTwiceKeepsOneLinePerKey) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    ASSERT_TRUE(SavePeriodSettings(path, {Timing::Advance, Term::Daily, DayBasis::Days360}).ok);
    ASSERT_TRUE(SavePeriodSettings(path, {Timing::Advance, Term::Daily, DayBasis::Days360}).ok);
    // The second save replaces the values instead of adding lines, and so does the third, with new
    // values.
    EXPECT_EQ(FileText(path), "[Settings]\nDue=2\nTerms=4\nDays=2\n");
    ASSERT_TRUE(SavePeriodSettings(path, {Timing::Arrear, Term::Annual, DayBasis::Days366}).ok);
    EXPECT_EQ(FileText(path), "[Settings]\nDue=1\nTerms=1\nDays=1\n");
}

TEST(SavePeriodSettings, KeepsEveryOtherLineByteForByte) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    WriteFile(path,
              "; Quorvex\r\n"
              "# hand-edited\r\n"
              "[Window]\r\n"
              "Left = 12 \r\n"
              "\r\n"
              "[SETTINGS]\r\n"
              "  due = 2 \r\n"
              "Colour=Blue\r\n"
              "Days=00002\r\n"
              "\r\n"
              "[Printer]\r\n"
              "Name=Laser");
    ASSERT_TRUE(SavePeriodSettings(path, {Timing::Arrear, Term::Daily, DayBasis::Days366}).ok);
    // The Window section, the comments, the unknown Colour key, the blank lines and the unended
    // last line stay; due keeps its casing and blanks, "00002" becomes 1, and the missing Terms
    // goes after Days, the section's last key.
    EXPECT_EQ(FileText(path),
              "; Quorvex\r\n"
              "# hand-edited\r\n"
              "[Window]\r\n"
              "Left = 12 \r\n"
              "\r\n"
              "[SETTINGS]\r\n"
              "  due = 1 \r\n"
              "Colour=Blue\r\n"
              "Days=1\r\n"
              "Terms=4\r\n"
              "\r\n"
              "[Printer]\r\n"
              "Name=Laser");
    EXPECT_EQ(LoadPeriodSettings(path),
              (PeriodSettings{Timing::Arrear, Term::Daily, DayBasis::Days366}));
}

TEST(SavePeriodSettings, AddsTheSectionToAFileWithout) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    WriteFile(path, "[Other]\nx=1");
    ASSERT_TRUE(SavePeriodSettings(path, {Timing::Advance, Term::Annual, DayBasis::Days365}).ok);
    // The unended x=1 gets a "\n", then a blank line separates the new section, whose keys are
    // written in the order Due, Terms, Days.
    EXPECT_EQ(FileText(path), "[Other]\nx=1\n\n[Settings]\nDue=2\nTerms=1\nDays=0\n");
}

TEST(SavePeriodSettings, EverySelectionLoadsBackAsSaved) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    // Every combination of options is saved over the same file and loaded back, so each value is
    // also replaced in place.
    for (const Timing due : tvm::kEveryTiming) {
        for (const Term term : tvm::kEveryTerm) {
            for (const DayBasis days : tvm::kEveryDayBasis) {
                const PeriodSettings saved{due, term, days};
                ASSERT_TRUE(SavePeriodSettings(path, saved).ok);
                EXPECT_EQ(LoadPeriodSettings(path), saved);
            }
        }
    }
}

TEST(SavePeriodSettings, CreatesMissingFolders) {
    TempFolder folder;
    const std::string path = folder / "config/Quorvex/quorvex.ini";
    ASSERT_TRUE(SavePeriodSettings(path, kDefaults).ok);
    // Both missing folders in the path are made before the file is written.
    EXPECT_EQ(FileText(path), "[Settings]\nDue=1\nTerms=3\nDays=0\n");
}

TEST(SavePeriodSettings, AFailureNamesTheFileAndTheReason) {
    TempFolder folder;
    WriteFile(folder / "plain", "a file where a folder should be");
    const std::string path = folder / "plain/quorvex.ini";
    const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
    EXPECT_FALSE(result.ok);
    // The message names the path and then the system's reason, here that a plain file stands where
    // a folder is needed.
    EXPECT_EQ(result.error, "The settings could not be saved to " + path + ": Not a directory.");
    // The file standing in the way keeps its text.
    EXPECT_EQ(FileText(folder / "plain"), "a file where a folder should be");
}

TEST(SavePeriodSettings, AReadOnlyFolderReportsAndLeavesTheFile) {
    testing::RunWherePermissionsBind([] {
        TempFolder folder;
        const std::string path = folder / "quorvex.ini";
        WriteFile(path, "[Settings]\nDue=2\n");
        ::chmod(folder.path().c_str(), 0555);
        // With the folder at mode 0555, no file can be made in it.
        const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
        ::chmod(folder.path().c_str(), 0755);
        // The folder's mode is already back to 0755 here, so the temporary folder can be removed
        // whatever the checks find.
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error,
                  "The settings could not be saved to " + path + ": Permission denied.");
        // The old file keeps its text, and nothing else appears beside it.
        EXPECT_EQ(FileText(path), "[Settings]\nDue=2\n");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"quorvex.ini"});
    });
}

TEST(SavePeriodSettings, AnUnreadableFileIsNotReplaced) {
    testing::RunWherePermissionsBind([] {
        TempFolder folder;
        const std::string path = folder / "quorvex.ini";
        WriteFile(path, "[Other]\nprecious=1\n");
        ::chmod(path.c_str(), 0200);
        // At mode 0200 the file can be written but not read; Save needs its other lines, so it
        // fails, and the [Other] line stays in the file.
        const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
        ::chmod(path.c_str(), 0600);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error,
                  "The settings could not be saved to " + path + ": Permission denied.");
        EXPECT_EQ(FileText(path), "[Other]\nprecious=1\n");
    });
}

TEST(SavePeriodSettings, AFolderInTheFilesPlaceIsReported) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
    EXPECT_FALSE(result.ok);
    // A folder at the file's path gives the reason "Is a directory".
    EXPECT_EQ(result.error, "The settings could not be saved to " + path + ": Is a directory.");
}

// Each FailedSave pairs the faults to inject with the reason that the error message must give.
class SaveSettingsFault : public ::testing::TestWithParam<FailedSave> {};

TEST_P(SaveSettingsFault, KeepsTheOldFileAndSaysWhy) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    const std::string oldText = "; mine\n[Settings]\nDue=1\nTerms=3\nDays=0\n";
    WriteFile(path, oldText);
    {
        // The faults last only as long as this object, inside the braces, so the save after them
        // runs without them.
        const FileWriteFaults faults(GetParam().faults);
        const SettingsSaveResult result =
            SavePeriodSettings(path, {Timing::Advance, Term::Daily, DayBasis::Days366});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error,
                  "The settings could not be saved to " + path + ": " + GetParam().reason + ".");
    }
    // After the failure, the folder is checked against the old file and its text.
    testing::ExpectOnlyTheOldFile(folder, path, oldText);

    // A later save succeeds, and the "; mine" comment survives it.
    ASSERT_TRUE(SavePeriodSettings(path, {Timing::Advance, Term::Daily, DayBasis::Days366}).ok);
    EXPECT_EQ(FileText(path), "; mine\n[Settings]\nDue=2\nTerms=4\nDays=1\n");
}

// One run for each entry of kFailedSaves, each named from its case.
INSTANTIATE_TEST_SUITE_P(Steps, SaveSettingsFault, ::testing::ValuesIn(testing::kFailedSaves),
                         NameFromCase());

}  // namespace
}  // namespace quorvex
