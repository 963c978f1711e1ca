#include "shell/settings/period_settings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "file_write_faults.h"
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

constexpr PeriodSettings kDefaults{1, 3, 0};

TEST(LoadPeriodSettings, DefaultsWithoutFileSectionOrKeys) {
    TempFolder folder;
    EXPECT_EQ(LoadPeriodSettings(folder / "missing.ini"), kDefaults);
    EXPECT_EQ(LoadPeriodSettings(folder / "no/such/folder/quorvex.ini"), kDefaults);
    EXPECT_EQ(LoadPeriodSettings(folder.path()), kDefaults);  // a folder, not a file

    WriteFile(folder / "other.ini", "[Other]\nDue=2\nTerms=4\nDays=2\n");
    EXPECT_EQ(LoadPeriodSettings(folder / "other.ini"), kDefaults);

    WriteFile(folder / "empty.ini", "");
    EXPECT_EQ(LoadPeriodSettings(folder / "empty.ini"), kDefaults);

    WriteFile(folder / "partial.ini", "[Settings]\nTerms=4\n");
    EXPECT_EQ(LoadPeriodSettings(folder / "partial.ini"), (PeriodSettings{1, 4, 0}));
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
    EXPECT_EQ(LoadPeriodSettings(folder / "q.ini"), (PeriodSettings{2, 4, 1}));
}

TEST(LoadPeriodSettings, CarriageReturnsAlone) {
    TempFolder folder;
    WriteFile(folder / "q.ini", "[Settings]\rDue=2\rTerms=4\rDays=1\r");
    EXPECT_EQ(LoadPeriodSettings(folder / "q.ini"), (PeriodSettings{2, 4, 1}));
    // Saved back, it keeps its line ends.
    ASSERT_TRUE(SavePeriodSettings(folder / "q.ini", {1, 2, 0}).ok);
    EXPECT_EQ(FileText(folder / "q.ini"), "[Settings]\rDue=1\rTerms=2\rDays=0\r");
}

// One stored value of one key, and what Load makes of it.
struct ValueCase {
    const char* name;
    const char* key;
    const char* stored;
    std::int16_t expected;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadPeriodValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LoadPeriodValue, ReadsRoundsAndFallsBack) {
    const ValueCase& c = GetParam();
    TempFolder folder;
    WriteFile(folder / "q.ini", std::string("[Settings]\n") + c.key + "=" + c.stored + "\n");
    const PeriodSettings loaded = LoadPeriodSettings(folder / "q.ini");
    const std::string key = c.key;
    const std::int16_t value = key == "Due"     ? loaded.due
                               : key == "Terms" ? loaded.terms
                                                : loaded.days;
    EXPECT_EQ(value, c.expected) << c.key << "=" << c.stored;
}

INSTANTIATE_TEST_SUITE_P(
    Values, LoadPeriodValue,
    ::testing::Values(
        // Every option of every group.
        ValueCase{"due 1", "Due", "1", 1}, ValueCase{"due 2", "Due", "2", 2},
        ValueCase{"terms 1", "Terms", "1", 1}, ValueCase{"terms 2", "Terms", "2", 2},
        ValueCase{"terms 3", "Terms", "3", 3}, ValueCase{"terms 4", "Terms", "4", 4},
        ValueCase{"days 0", "Days", "0", 0}, ValueCase{"days 1", "Days", "1", 1},
        ValueCase{"days 2", "Days", "2", 2},
        // Rounded to the nearest whole number, ties to even.
        ValueCase{"terms 3.6 rounds up", "Terms", "3.6", 4},
        ValueCase{"terms 2.5 ties to even below", "Terms", "2.5", 2},
        ValueCase{"terms 3.5 ties to even above", "Terms", "3.5", 4},
        ValueCase{"terms 4.5 ties to even below", "Terms", "4.5", 4},
        ValueCase{"due 1.5 ties to even above", "Due", "1.5", 2},
        ValueCase{"due 2.49 rounds down", "Due", "2.49", 2},
        ValueCase{"days minus 0.4 rounds to 0", "Days", "-0.4", 0},
        ValueCase{"days 1e0 has an exponent", "Days", "1e0", 1},
        // Only 4 characters are read, then their leading number.
        ValueCase{"days 00002 reads as 0000", "Days", "00002", 0},
        ValueCase{"terms 0004 reads whole", "Terms", "0004", 4},
        ValueCase{"terms 2 weeks reads 2", "Terms", "2 weeks", 2},
        ValueCase{"due 2nd reads 2", "Due", "2nd", 2},
        ValueCase{"terms 4 between blanks", "Terms", "  4  ", 4},
        ValueCase{"terms 1.0004 reads as 1.00", "Terms", "1.0004", 1},
        // Names no option of its group: the key's default.
        ValueCase{"due 0 is no option", "Due", "0", 1},
        ValueCase{"due 3 is no option", "Due", "3", 1},
        ValueCase{"terms 0 is no option", "Terms", "0", 3},
        ValueCase{"terms 5 is no option", "Terms", "5", 3},
        ValueCase{"days 3 is no option", "Days", "3", 0},
        ValueCase{"days minus 1 is no option", "Days", "-1", 0},
        ValueCase{"terms 12 is no option", "Terms", "12", 3}, ValueCase{"due empty", "Due", "", 1},
        ValueCase{"terms empty", "Terms", "", 3}, ValueCase{"days empty", "Days", "", 0},
        ValueCase{"due abc", "Due", "abc", 1}, ValueCase{"terms x4", "Terms", "x4", 3},
        ValueCase{"terms minus 4", "Terms", "-4", 3},
        // Too large for 16 bits.
        ValueCase{"terms 9e99 too large", "Terms", "9e99", 3},
        ValueCase{"due 1e9 too large", "Due", "1e9", 1}),
    NameFromCase());

TEST(SavePeriodSettings, ANewFileHoldsTheSectionAndTheThreeKeys) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(FileText(path), "[Settings]\nDue=1\nTerms=3\nDays=0\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"quorvex.ini"});
}

TEST(SavePeriodSettings, SavingTwiceKeepsOneLinePerKey) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    ASSERT_TRUE(SavePeriodSettings(path, {2, 4, 2}).ok);
    ASSERT_TRUE(SavePeriodSettings(path, {2, 4, 2}).ok);
    EXPECT_EQ(FileText(path), "[Settings]\nDue=2\nTerms=4\nDays=2\n");
    ASSERT_TRUE(SavePeriodSettings(path, {1, 1, 1}).ok);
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
    ASSERT_TRUE(SavePeriodSettings(path, {1, 4, 1}).ok);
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
    EXPECT_EQ(LoadPeriodSettings(path), (PeriodSettings{1, 4, 1}));
}

TEST(SavePeriodSettings, AddsTheSectionToAFileWithout) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    WriteFile(path, "[Other]\nx=1");
    ASSERT_TRUE(SavePeriodSettings(path, {2, 1, 0}).ok);
    EXPECT_EQ(FileText(path), "[Other]\nx=1\n\n[Settings]\nDue=2\nTerms=1\nDays=0\n");
}

TEST(SavePeriodSettings, EverySelectionLoadsBackAsSaved) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    for (std::int16_t due = 1; due <= 2; ++due) {
        for (std::int16_t terms = 1; terms <= 4; ++terms) {
            for (std::int16_t days = 0; days <= 2; ++days) {
                const PeriodSettings saved{due, terms, days};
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
    EXPECT_EQ(FileText(path), "[Settings]\nDue=1\nTerms=3\nDays=0\n");
}

TEST(SavePeriodSettings, AFailureNamesTheFileAndTheReason) {
    TempFolder folder;
    WriteFile(folder / "plain", "a file where a folder should be");
    const std::string path = folder / "plain/quorvex.ini";
    const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "The settings could not be saved to " + path + ": Not a directory.");
    EXPECT_EQ(FileText(folder / "plain"), "a file where a folder should be");
}

TEST(SavePeriodSettings, AReadOnlyFolderReportsAndLeavesTheFile) {
    testing::RunWherePermissionsBind([] {
        TempFolder folder;
        const std::string path = folder / "quorvex.ini";
        WriteFile(path, "[Settings]\nDue=2\n");
        ::chmod(folder.path().c_str(), 0555);
        const SettingsSaveResult result = SavePeriodSettings(path, kDefaults);
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error,
                  "The settings could not be saved to " + path + ": Permission denied.");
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
    EXPECT_EQ(result.error, "The settings could not be saved to " + path + ": Is a directory.");
}

class SaveSettingsFault : public ::testing::TestWithParam<FailedSave> {};

TEST_P(SaveSettingsFault, KeepsTheOldFileAndSaysWhy) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    const std::string oldText = "; mine\n[Settings]\nDue=1\nTerms=3\nDays=0\n";
    WriteFile(path, oldText);
    {
        const FileWriteFaults faults(GetParam().faults);
        const SettingsSaveResult result = SavePeriodSettings(path, {2, 4, 1});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error,
                  "The settings could not be saved to " + path + ": " + GetParam().reason + ".");
    }
    testing::ExpectOnlyTheOldFile(folder, path, oldText);

    ASSERT_TRUE(SavePeriodSettings(path, {2, 4, 1}).ok);
    EXPECT_EQ(FileText(path), "; mine\n[Settings]\nDue=2\nTerms=4\nDays=1\n");
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveSettingsFault, ::testing::ValuesIn(testing::kFailedSaves),
                         NameFromCase());

}  // namespace
}  // namespace quorvex
