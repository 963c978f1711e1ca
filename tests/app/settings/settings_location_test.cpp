/*
 * Tests which settings file is read and which is written: the one beside the program or the one in
 * the user's configuration folder. Both folders are real folders in a temporary folder. The file
 * beside the program is read unless only the user's file exists. It is written whenever it can be;
 * otherwise the user's file is written. When the user path is empty, the file beside the program
 * is always chosen.
 */
#include "app/settings/settings_location.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace quorvex {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// A program folder and a user configuration folder, both real.
class SettingsLocation : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT stops the test at once if a folder cannot be made, since every check depends on
        // both folders.
        ASSERT_EQ(::mkdir((folder_ / "program").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((folder_ / "config").c_str(), 0755), 0);
    }

    TempFolder folder_;
    // Members start in the order they are declared, so folder_ exists before these paths are built
    // from it.
    const std::string beside_ = folder_ / "program/quorvex.ini";
    const std::string user_ = folder_ / "config/quorvex.ini";
};

TEST_F(SettingsLocation, ReadsBesideTheProgramUnlessOnlyTheUsersFileExists) {
    EXPECT_EQ(SettingsFileToRead(beside_, user_), beside_);  // neither: the defaults from beside
    WriteFile(user_, "[Settings]\n");
    EXPECT_EQ(SettingsFileToRead(beside_, user_), user_);
    WriteFile(beside_, "[Settings]\n");
    EXPECT_EQ(SettingsFileToRead(beside_, user_), beside_);
    ::unlink(user_.c_str());
    EXPECT_EQ(SettingsFileToRead(beside_, user_), beside_);
    // An empty user path means there is no user file, so the file beside the program is read.
    EXPECT_EQ(SettingsFileToRead(beside_, ""), beside_);
}

TEST_F(SettingsLocation, WritesBesideAWritableProgram) {
    EXPECT_EQ(SettingsFileToWrite(beside_, user_), beside_);
    WriteFile(beside_, "[Settings]\n");
    EXPECT_EQ(SettingsFileToWrite(beside_, user_), beside_);
}

TEST_F(SettingsLocation, WritesToTheUserWhenTheProgramFolderIsNoFolder) {
    WriteFile(folder_ / "file", "x");
    const std::string underAFile = folder_ / "file/quorvex.ini";
    // A path under an ordinary file and a path under a missing folder both count as beside a
    // program folder that cannot be written.
    EXPECT_EQ(SettingsFileToWrite(underAFile, user_), user_);
    EXPECT_EQ(SettingsFileToWrite(folder_ / "missing/quorvex.ini", user_), user_);
    // Without a user folder there is only the one beside the program.
    EXPECT_EQ(SettingsFileToWrite(underAFile, ""), underAFile);
}

TEST_F(SettingsLocation, WritesToTheUserWhenTheProgramFolderIsReadOnly) {
    // Root ignores file permissions, so the read-only folder would still take the file and the
    // check could not fail.
    if (testing::RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    ::chmod((folder_ / "program").c_str(), 0555);
    EXPECT_EQ(SettingsFileToWrite(beside_, user_), user_);
}

TEST_F(SettingsLocation, WritesToTheUserWhenTheFileBesideIsReadOnly) {
    if (testing::RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only files";
    WriteFile(beside_, "[Settings]\n");
    ::chmod(beside_.c_str(), 0444);
    EXPECT_EQ(SettingsFileToWrite(beside_, user_), user_);
}

}  // namespace
}  // namespace quorvex
