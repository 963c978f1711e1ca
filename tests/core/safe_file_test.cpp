/*
 * Tests ReplaceFileSafely, ReadWholeFile, MakeFolders and FolderOf against a real temporary
 * folder. Each test makes its own TempFolder, sets up files with WriteFile, and then checks the
 * file's text, its permission bits and the folder's list of names. That list catches any temporary
 * file a save leaves behind. Fault cases install FileWriteFaults in a scoped block, and the faults
 * last only while that object lives, so a later save in the same test runs without them. A failure
 * is checked through its error text, such as "Not a directory" or "Permission denied".
 */
#include "core/safe_file.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "file_write_faults.h"
#include "temp_folder.h"
#include "unprivileged.h"

namespace quorvex {
namespace {

using testing::FailedSave;
using testing::FileExists;
using testing::FileFault;
using testing::FileStep;
using testing::FileText;
using testing::FileWriteFaults;
using testing::PermissionBits;
using testing::TempFolder;
using testing::WriteFile;

TEST(SafeFile, CreatesANewFileWithTheUsualPermissions) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    // A new file's permission bits depend on the umask, so it is fixed at 022 for the call. It is
    // put back before any ASSERT, which could return early and leave the process with the changed
    // mask.
    const mode_t mask = ::umask(022);
    const FileResult result = ReplaceFileSafely(path, "[Settings]\nDue=1\n");
    ::umask(mask);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(FileText(path), "[Settings]\nDue=1\n");
    EXPECT_EQ(PermissionBits(path), 0644u);
    // Exactly one name: the save left no temporary file beside the result.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"quorvex.ini"});
}

TEST(SafeFile, ReplacesAFileKeepingItsPermissions) {
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    // The old text is longer than the new one, so a save that overwrote in place without
    // truncating would leave a tail that the check on "new\n" catches.
    WriteFile(path, "old text that is longer than the new one\n");
    ::chmod(path.c_str(), 0640);
    const FileResult result = ReplaceFileSafely(path, "new\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(FileText(path), "new\n");
    EXPECT_EQ(PermissionBits(path), 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"quorvex.ini"});
}

TEST(SafeFile, ReplacesTheFileBehindALink) {
    TempFolder folder;
    const std::string target = folder / "real.ini";
    const std::string link = folder / "quorvex.ini";
    WriteFile(target, "old\n");
    // The link's target is relative, so it is resolved against the link's own folder.
    ASSERT_EQ(::symlink("real.ini", link.c_str()), 0);
    ASSERT_TRUE(ReplaceFileSafely(link, "new\n").ok);
    struct stat info {};
    // lstat looks at the link itself: it must still be a link after the save, with the new text
    // landing in the file it points to.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(FileText(target), "new\n");
}

TEST(SafeFile, AFolderThatCannotExistFailsWithTheReason) {
    TempFolder folder;
    WriteFile(folder / "plain", "a file, not a folder");
    // The path runs through a regular file, so the save fails and reports why.
    const FileResult result = ReplaceFileSafely(folder / "plain/quorvex.ini", "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Not a directory");
}

TEST(SafeFile, AFailedRenameLeavesNoTemporaryFile) {
    // A folder in the file's place cannot be replaced by a file: the rename
    // fails after the new text was written, and the new file must go.
    TempFolder folder;
    const std::string path = folder / "quorvex.ini";
    // A non-empty folder stands at the target path; its content is checked afterwards to show the
    // failed save did not touch it.
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    WriteFile(path + "/inside", "kept");
    const FileResult result = ReplaceFileSafely(path, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Is a directory");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"quorvex.ini"});
    EXPECT_EQ(FileText(path + "/inside"), "kept");
}

TEST(SafeFile, AReadOnlyFolderLeavesTheOldFileAlone) {
    testing::RunWherePermissionsBind([] {
        TempFolder folder;
        const std::string path = folder / "quorvex.ini";
        WriteFile(path, "old\n");
        ::chmod(folder.path().c_str(), 0555);
        const FileResult result = ReplaceFileSafely(path, "new\n");
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "Permission denied");
        EXPECT_EQ(FileText(path), "old\n");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"quorvex.ini"});
    });
}

// Each FailedSave carries the faults to inject and the reason the failed save must report.
class SafeFileFault : public ::testing::TestWithParam<FailedSave> {};

TEST_P(SafeFileFault, KeepsTheOldFileAndGivesTheReason) {
    const FailedSave& save = GetParam();
    TempFolder folder;
    const std::string path = folder / "plan.cal";
    // Tabs and CR LF pairs make the comparison byte for byte, so any newline translation would
    // show.
    WriteFile(path, "old\t\r\n\r\n");
    {
        // The faults end at the closing brace, before the old file is checked and the save is
        // tried again.
        const FileWriteFaults faults(save.faults);
        const FileResult result = ReplaceFileSafely(path, "12.00\t\r\n\r\n");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, save.reason);
    }
    testing::ExpectOnlyTheOldFile(folder, path, "old\t\r\n\r\n");

    // With no faults the same save must now succeed, so the failed attempt left nothing in its
    // way.
    const FileResult again = ReplaceFileSafely(path, "12.00\t\r\n\r\n");
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(FileText(path), "12.00\t\r\n\r\n");
}

TEST_P(SafeFileFault, LeavesNoFileWhereThereWasNone) {
    TempFolder folder;
    {
        const FileWriteFaults faults(GetParam().faults);
        EXPECT_FALSE(ReplaceFileSafely(folder / "plan.cal", "12.00\t\r\n\r\n").ok);
    }
    // A failed first save leaves neither the target nor any temporary file.
    EXPECT_EQ(folder.Names(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Steps, SafeFileFault, ::testing::ValuesIn(testing::kFailedSaves),
                         testing::NameFromCase());

// Faults a save gets over: the file is written whole.
struct SurvivedFault {
    const char* name;
    std::vector<FileFault> faults;
    int writes;  // the write calls it takes
};

// Lets gtest print a case by its name in failure output rather than as raw bytes.
void PrintTo(const SurvivedFault& c, std::ostream* out) {
    *out << c.name;
}

class SafeFileSurvives : public ::testing::TestWithParam<SurvivedFault> {};

TEST_P(SafeFileSurvives, WritesTheWholeText) {
    const SurvivedFault& c = GetParam();
    TempFolder folder;
    const std::string path = folder / "tape.txt";
    WriteFile(path, "old\n");
    const FileWriteFaults faults(c.faults);
    const FileResult result = ReplaceFileSafely(path, "1000\n+500=1,500.00\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(FileText(path), "1000\n+500=1,500.00\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"tape.txt"});
    // In the short-write case two calls are cut short and a third writes the rest, so 3 calls. An
    // EINTR costs one repeated call, so 2. A failed folder flush adds no write, so 1.
    EXPECT_EQ(faults.Calls(FileStep::Write), c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SafeFileSurvives,
    ::testing::Values(SurvivedFault{"short writes go on with the rest",
                                    {{FileStep::Write, 1, 0, 1}, {FileStep::Write, 2, 0, 5}},
                                    3},
                      SurvivedFault{
                          "an interrupted write is made again", {{FileStep::Write, 1, EINTR}}, 2},
                      // The new file is in place: only its lasting through a power loss is
                      // less sure, which is no reason to call the save failed.
                      SurvivedFault{"the folder's flush fails", {{FileStep::Sync, 2, EIO}}, 1}),
    testing::NameFromCase());

TEST(SafeFile, ReadsWholeFilesAndTellsMissingFromUnreadable) {
    TempFolder folder;
    // The explicit length keeps the embedded NUL; the read must stop neither at the NUL nor alter
    // the CR LF.
    const std::string text("a\r\nb\0c", 6);
    WriteFile(folder / "f", text);
    const FileContents present = ReadWholeFile(folder / "f");
    EXPECT_TRUE(present.ok);
    EXPECT_TRUE(present.found);
    EXPECT_EQ(present.text, text);

    // A missing file is not an error: ok stays true and found is false, which sets absence apart
    // from a read that failed.
    const FileContents missing = ReadWholeFile(folder / "missing");
    EXPECT_TRUE(missing.ok);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.text, "");

    // A folder cannot be read as a file; the failure carries its reason.
    const FileContents aFolder = ReadWholeFile(folder.path());
    EXPECT_FALSE(aFolder.ok);
    EXPECT_EQ(aFolder.error, "Is a directory");
}

// A limit bounds what is read: an endless file ends the read just past it.
TEST(SafeFile, ReadsNoFurtherThanTheLimit) {
    TempFolder folder;
    WriteFile(folder / "f", std::string(100, 'x'));
    // A limit equal to the size is allowed. One byte less fails with tooLarge set and no partial
    // text.
    EXPECT_EQ(ReadWholeFile(folder / "f", 100).text, std::string(100, 'x'));
    const FileContents over = ReadWholeFile(folder / "f", 99);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.tooLarge);
    EXPECT_EQ(over.text, "");

    // /dev/zero never ends, so only the 1 MiB limit stops this read.
    const FileContents endless = ReadWholeFile("/dev/zero", 1 << 20);
    EXPECT_FALSE(endless.ok);
    EXPECT_TRUE(endless.tooLarge);
}

TEST(SafeFile, MakesMissingFolders) {
    TempFolder folder;
    EXPECT_TRUE(MakeFolders(folder / "a/b/c").ok);
    // Folders that already exist are not an error.
    EXPECT_TRUE(MakeFolders(folder / "a/b/c").ok);  // already there
    struct stat info {};
    ASSERT_EQ(::stat((folder / "a/b/c").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));

    WriteFile(folder / "plain", "x");
    // A regular file in the middle of the path cannot become a folder.
    const FileResult result = MakeFolders(folder / "plain/sub");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Not a directory");
}

// A name with no slash gives ".", and a file at the root gives "/" rather than an empty string.
TEST(SafeFile, FolderOf) {
    EXPECT_EQ(FolderOf("/opt/q/quorvex.ini"), "/opt/q");
    EXPECT_EQ(FolderOf("/quorvex.ini"), "/");
    EXPECT_EQ(FolderOf("quorvex.ini"), ".");
    EXPECT_EQ(FolderOf("q/quorvex.ini"), "q");
}

}  // namespace
}  // namespace quorvex
