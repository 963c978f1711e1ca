#include "shell/settings/settings_location.h"

#include <gtest/gtest.h>

#include <ostream>

#include "period_settings_printer.h"
#include "shell/settings/period_settings.h"
#include "temp_folder.h"
#include "unprivileged.h"

namespace quorvex {

namespace {

using testing::RunWherePermissionsBind;
using testing::TempFolder;
using testing::WriteFile;

// A program folder and a user configuration folder, both real.
struct ProgramAndUserFolders {
    ProgramAndUserFolders() {
        EXPECT_EQ(::mkdir(program.c_str(), 0755), 0);
        EXPECT_EQ(::mkdir((folder / "config").c_str(), 0755), 0);
    }

    TempFolder folder;
    const std::string program = folder / "program";
    const std::string beside = folder / "program/quorvex.ini";
    const std::string user = folder / "config/quorvex.ini";
};

TEST(SettingsLocation, ReadsBesideTheProgramUnlessOnlyTheUsersFileExists) {
    const ProgramAndUserFolders f;
    EXPECT_EQ(SettingsFileToRead(f.beside, f.user), f.beside);  // neither: the defaults from beside
    WriteFile(f.user, "[Settings]\n");
    EXPECT_EQ(SettingsFileToRead(f.beside, f.user), f.user);
    WriteFile(f.beside, "[Settings]\n");
    EXPECT_EQ(SettingsFileToRead(f.beside, f.user), f.beside);
    ::unlink(f.user.c_str());
    EXPECT_EQ(SettingsFileToRead(f.beside, f.user), f.beside);
    EXPECT_EQ(SettingsFileToRead(f.beside, ""), f.beside);
}

TEST(SettingsLocation, WritesBesideAWritableProgram) {
    const ProgramAndUserFolders f;
    EXPECT_EQ(SettingsFileToWrite(f.beside, f.user), f.beside);
    WriteFile(f.beside, "[Settings]\n");
    EXPECT_EQ(SettingsFileToWrite(f.beside, f.user), f.beside);
}

TEST(SettingsLocation, WritesToTheUserWhenTheProgramFolderIsNoFolder) {
    const ProgramAndUserFolders f;
    WriteFile(f.folder / "file", "x");
    const std::string underAFile = f.folder / "file/quorvex.ini";
    EXPECT_EQ(SettingsFileToWrite(underAFile, f.user), f.user);
    EXPECT_EQ(SettingsFileToWrite(f.folder / "missing/quorvex.ini", f.user), f.user);
    // Without a user folder there is only the one beside the program.
    EXPECT_EQ(SettingsFileToWrite(underAFile, ""), underAFile);
}

TEST(SettingsLocation, WritesToTheUserWhenTheProgramFolderIsReadOnly) {
    RunWherePermissionsBind([] {
        const ProgramAndUserFolders f;
        ::chmod(f.program.c_str(), 0555);
        EXPECT_EQ(SettingsFileToWrite(f.beside, f.user), f.user);
    });
}

TEST(SettingsLocation, WritesToTheUserWhenTheFileBesideIsReadOnly) {
    RunWherePermissionsBind([] {
        const ProgramAndUserFolders f;
        WriteFile(f.beside, "[Settings]\n");
        ::chmod(f.beside.c_str(), 0444);
        EXPECT_EQ(SettingsFileToWrite(f.beside, f.user), f.user);
    });
}

// What "Save Settings" wrote is what the next start reads, wherever it had to
// write it: the file beside the program was installed with the program and
// may not be writable, and then the user's file stands in for it.
TEST(SettingsLocation, TheNextStartReadsWhatWasSavedLast) {
    struct Case {
        const char* name;
        bool fileBeside;
        mode_t fileMode;
        mode_t folderMode;
    };
    const Case cases[] = {
        {"writable program folder", true, 0644, 0755},
        {"read-only file beside the program", true, 0444, 0755},
        {"read-only program folder", true, 0644, 0555},
        {"read-only program folder without a file", false, 0644, 0555},
    };
    RunWherePermissionsBind([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const ProgramAndUserFolders f;
            if (c.fileBeside) {
                WriteFile(f.beside, "[Settings]\nDue=1\nTerms=3\nDays=0\n");
                ::chmod(f.beside.c_str(), c.fileMode);
            }
            ::chmod(f.program.c_str(), c.folderMode);
            // Two runs that each save a choice: each next start reads it.
            for (const PeriodSettings saved :
                 {PeriodSettings{tvm::Timing::Advance, tvm::Term::Annual, tvm::DayBasis::Days365},
                  PeriodSettings{tvm::Timing::Arrear, tvm::Term::Daily, tvm::DayBasis::Days360}}) {
                const SettingsSaveResult result =
                    SavePeriodSettings(SettingsFileToWrite(f.beside, f.user), saved);
                ASSERT_TRUE(result.ok) << result.error;
                EXPECT_EQ(LoadPeriodSettings(SettingsFileToRead(f.beside, f.user)), saved);
            }
        }
    });
}

}  // namespace
}  // namespace quorvex
