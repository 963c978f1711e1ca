// Reading small files the user chose, whatever the path is, and the recent
// files lists kept beside the settings.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/recent_files.h"
#include "core/small_file.h"
#include "temp_folder.h"

namespace quorvex {
namespace {

using testing::TempFolder;
using testing::WriteFile;

TEST(SmallFile, ReadsAFileUpToTheLimit) {
    TempFolder folder;
    WriteFile(folder / "loan", std::string(2048, 'x'));
    const FileContents read = ReadSmallFile(folder / "loan", 2048);
    EXPECT_TRUE(read.ok && read.found);
    EXPECT_EQ(read.text.size(), 2048u);

    const FileContents missing = ReadSmallFile(folder / "none", 2048);
    EXPECT_TRUE(missing.ok);
    EXPECT_FALSE(missing.found);
}

TEST(SmallFile, RefusesWhatWouldBlockOrFillTheMemory) {
    TempFolder folder;
    // A 100 MB file with nothing on the disk: refused from its size alone.
    WriteFile(folder / "huge", "");
    ASSERT_EQ(::truncate((folder / "huge").c_str(), 100 * 1024 * 1024), 0);
    // A pipe without a writer would block a plain read for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    WriteFile(folder / "limit", std::string(64 * 1024 + 1, 'x'));
    const std::pair<std::string, std::string> cases[] = {
        {folder / "huge", "the file is larger than 64 KB"},
        {folder / "limit", "the file is larger than 64 KB"},
        {folder / "pipe", "it is not a plain file"},
        {folder.path(), "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        const FileContents read = ReadSmallFile(path, 64 * 1024);
        EXPECT_FALSE(read.ok) << path;
        EXPECT_EQ(read.error, reason) << path;
        EXPECT_TRUE(read.text.empty()) << path;
    }
}

TEST(RecentFiles, KeepsTheNewestFewOnce) {
    RecentFiles list;
    for (int i = 1; i <= 10; ++i)
        list.Add("/loans/" + std::to_string(i) + ".qloan");
    list.Add("/loans/5.qloan");
    list.Add("");
    list.Add("/odd\nname.qloan");
    ASSERT_EQ(list.paths().size(), RecentFiles::kMaxEntries);
    EXPECT_EQ(list.paths().front(), "/loans/5.qloan");
    EXPECT_EQ(list.paths()[1], "/loans/10.qloan");
    EXPECT_EQ(list.paths().back(), "/loans/3.qloan");
    list.Remove("/loans/10.qloan");
    EXPECT_EQ(list.paths()[1], "/loans/9.qloan");
}

TEST(RecentFiles, SavesAndLoadsItsListFile) {
    TempFolder folder;
    const std::string file = folder / "config/Quorvex/recent-loans";
    RecentFiles list({"/a/one.qloan", "/b/two words.qloan"});
    ASSERT_TRUE(list.Save(file).ok);
    EXPECT_EQ(testing::FileText(file), "/a/one.qloan\n/b/two words.qloan\n");
    EXPECT_EQ(RecentFiles::Load(file).paths(), list.paths());

    // A list edited by hand: blank lines, CR LF, repeats and too many lines.
    std::string edited = "\r\n/a/one.qloan\r\n/a/one.qloan\n";
    for (int i = 0; i < 20; ++i)
        edited += "/c/" + std::to_string(i) + "\n";
    WriteFile(file, edited);
    const RecentFiles loaded = RecentFiles::Load(file);
    ASSERT_EQ(loaded.paths().size(), RecentFiles::kMaxEntries);
    EXPECT_EQ(loaded.paths()[0], "/a/one.qloan");
    EXPECT_EQ(loaded.paths()[1], "/c/0");

    EXPECT_TRUE(RecentFiles::Load(folder / "none").paths().empty());
}

}  // namespace
}  // namespace quorvex
