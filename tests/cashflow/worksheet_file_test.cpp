/*
 * Tests the worksheet file format and the functions that read and write it. Rows are written as
 * amount, TAB, count and CR LF for each row up to the last one with an amount, and then a closing
 * empty line. Text is parsed back either into a grid of a fixed size or into as many rows as the
 * file holds, splitting each line at its first TAB. Reading refuses files that hold NUL or
 * non-text bytes, have no line with a TAB, are larger than the size limit, or are not plain files,
 * and it then returns the reason and no rows. A save that fails leaves the old file as it was.
 */
#include "cashflow/worksheet_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "case_names.h"
#include "temp_folder.h"
#include "unprivileged.h"

namespace quorvex::cashflow {
namespace {

using testing::FileText;
using testing::TempFolder;
using testing::WriteFile;
using Rows = std::vector<WorksheetRow>;

// Rows padded with empty ones to the grid's size.
Rows Grid(Rows rows, int size) {
    // resize both pads with empty rows and drops rows past size, so a padded expectation can be
    // compared with a parse that returns exactly size rows.
    rows.resize(static_cast<std::size_t>(size));
    return rows;
}

// This row set is shared by the file-text case, the byte-exact test and the parse case, so all
// three check the same worksheet.
const Rows kExample = {{"-1,000.00", ""}, {"300.00", "4"}};

// Any three characters after a dot count as an extension, whatever their case or meaning: "x.txt"
// is kept, while in "my.data" the dot is fifth from the end and "a.b" has it second from the end,
// so ".cal" is added to both.
TEST(WorksheetFileName, AddsTheExtensionUnlessTheFourthCharacterFromTheEndIsADot) {
    EXPECT_EQ(WithWorksheetExtension("plan"), "plan.cal");
    EXPECT_EQ(WithWorksheetExtension("/tmp/plan.Cal"), "/tmp/plan.Cal");
    EXPECT_EQ(WithWorksheetExtension("my.data"), "my.data.cal");
    EXPECT_EQ(WithWorksheetExtension("a.b"), "a.b.cal");
    EXPECT_EQ(WithWorksheetExtension("x.txt"), "x.txt");
}

struct TextCase {
    const char* name;
    Rows rows;
    std::string text;
};

class WorksheetFileTextOf : public ::testing::TestWithParam<TextCase> {};

// Rows after the last amount are not written, not even their counts, and a grid with no amount at
// all is written as the closing CR LF alone.
TEST_P(WorksheetFileTextOf, WritesTheRowsUpToTheLastAmount) {
    EXPECT_EQ(WorksheetFileText(GetParam().rows), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetFileTextOf,
    ::testing::Values(
        // The 24 bytes of a worksheet with -1,000.00 (no count) and 300.00 x 4.
        TextCase{"money then a repeated amount", Grid(kExample, 102),
                 "-1,000.00\t\r\n300.00\t4\r\n\r\n"},
        TextCase{"only amount in row 2", Grid({{"", ""}, {"50.00", ""}}, 102),
                 "\t\r\n50.00\t\r\n\r\n"},
        TextCase{"counts after the last amount are left out",
                 Grid({{"5.00", "1"}, {"", "3"}, {"7.00", "1"}, {"", "9"}}, 102),
                 "5.00\t1\r\n\t3\r\n7.00\t1\r\n\r\n"},
        TextCase{"no amount at all", Grid({{"", "2"}}, 5), "\r\n"}),
    testing::NameFromCase());

TEST(WorksheetFileText, TheExampleIsExactlyTwentyFourBytes) {
    const std::string text = WorksheetFileText(kExample);
    const unsigned char expected[] = {0x2D, 0x31, 0x2C, 0x30, 0x30, 0x30, 0x2E, 0x30,
                                      0x30, 0x09, 0x0D, 0x0A, 0x33, 0x30, 0x30, 0x2E,
                                      0x30, 0x30, 0x09, 0x34, 0x0D, 0x0A, 0x0D, 0x0A};
    // This check uses ASSERT so that a size mismatch stops the test before the loop can index past
    // the end of expected.
    ASSERT_EQ(text.size(), sizeof expected);
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(text[i]), expected[i]) << "byte " << i;
}

struct ParseCase {
    const char* name;
    std::string text;
    int gridRows;
    Rows rows;  // padded to gridRows
};

class WorksheetFileParse : public ::testing::TestWithParam<ParseCase> {};

// ParseWorksheetFile always returns gridRows rows, so the expected rows are padded the same way
// before the comparison.
TEST_P(WorksheetFileParse, FillsTheRowsInOrder) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseWorksheetFile(c.text, c.gridRows), Grid(c.rows, c.gridRows));
}

// The cases show that CR, LF and CR LF all end a line, that the last line needs no end, and that
// spaces are kept. Lines past the grid are dropped, and only the first TAB splits a line. A line
// without a TAB still fills the next row, in its count cell with an empty amount, and no line
// after it is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetFileParse,
    ::testing::Values(
        ParseCase{"saved example", "-1,000.00\t\r\n300.00\t4\r\n\r\n", 5, kExample},
        ParseCase{"lines ended by CR alone", "1.00\t2\r3.00\t\r", 5, {{"1.00", "2"}, {"3.00", ""}}},
        ParseCase{"lines ended by LF alone", "1.00\t2\n3.00\t\n", 5, {{"1.00", "2"}, {"3.00", ""}}},
        ParseCase{
            "last line without an end", "1.00\t2\r\n3.00\t5", 5, {{"1.00", "2"}, {"3.00", "5"}}},
        ParseCase{"texts kept as they stand", " 1500 \t x \r\n", 3, {{" 1500 ", " x "}}},
        ParseCase{"a line without TAB ends the reading",
                  "1.00\t\r\n250.00\r\n3.00\t\r\n",
                  5,
                  {{"1.00", ""}, {"", "250.00"}}},
        ParseCase{"more lines than rows",
                  "1\t\r\n2\t\r\n3\t\r\n4\t\r\n",
                  3,
                  {{"1", ""}, {"2", ""}, {"3", ""}}},
        ParseCase{"empty rows between",
                  "\t\r\n\t\r\n5.00\t\r\n\r\n",
                  4,
                  {{"", ""}, {"", ""}, {"5.00", ""}}},
        ParseCase{"second TAB stays in the count", "1\t2\t3\r\n", 2, {{"1", "2\t3"}}},
        ParseCase{"empty file", "", 3, {}}),
    testing::NameFromCase());

// The whole-file parse keeps every row up to the last one holding any text: the trailing "\t" row
// and the closing empty line add nothing, so 150 lines give 150 rows.
TEST(WholeWorksheetFile, HoldsEveryRowUpToTheLastWithText) {
    // 150 rows of CR LF lines: past the window's grid and the flow table.
    std::string text;
    for (int i = 1; i <= 150; ++i)
        text += std::to_string(i) + "\t\r\n";
    const Rows rows = ParseWholeWorksheetFile(text + "\t\r\n\r\n");
    ASSERT_EQ(rows.size(), 150u);
    EXPECT_EQ(rows.back(), (WorksheetRow{"150", ""}));

    // An empty row before a row with text is kept, and a row holding only a count counts as a row
    // with text.
    EXPECT_EQ(ParseWholeWorksheetFile("\t\r\n5.00\t2\r\n\t\r\n"), (Rows{{"", ""}, {"5.00", "2"}}));
    EXPECT_EQ(ParseWholeWorksheetFile("1.00\t\r\n\t3\r\n"), (Rows{{"1.00", ""}, {"", "3"}}));
    EXPECT_EQ(ParseWholeWorksheetFile("1.00\t\r\n250.00\r\n3.00\t\r\n"),
              (Rows{{"1.00", ""}, {"", "250.00"}}));
    EXPECT_EQ(ParseWholeWorksheetFile(""), Rows{});
}

TEST(WorksheetFile, ASavedWorksheetReopensWithTheSameCells) {
    TempFolder folder;
    // Row 1 has a count but no amount and is still saved, because an amount follows it in row 2.
    const Rows rows =
        Grid({{"", "3"}, {"1,500.00", "1"}, {"", ""}, {"-20.50", "12"}, {"", "7"}}, 102);
    const std::string path = folder / "plan.cal";
    ASSERT_TRUE(SaveWorksheetFile(path, rows).ok);
    const WorksheetFileRead read = ReadWorksheetFile(path, 102);
    ASSERT_TRUE(read.ok) << read.error;
    // Row 5's count is not saved: no amount follows it.
    const Rows saved = {{"", "3"}, {"1,500.00", "1"}, {"", ""}, {"-20.50", "12"}};
    EXPECT_EQ(read.rows, Grid(saved, 102));
    // Without a grid, as many rows as the file holds.
    const WorksheetFileRead whole = ReadWorksheetFile(path);
    ASSERT_TRUE(whole.ok) << whole.error;
    EXPECT_EQ(whole.rows, saved);
}

TEST(WorksheetFile, AFileThatCannotBeReadIsAFailureWithTheReason) {
    TempFolder folder;
    // The error holds only the reason text. WorksheetReadFailureText then builds the full sentence
    // around the path and that reason, ending with a period.
    const WorksheetFileRead missing = ReadWorksheetFile(folder / "none.cal", 5);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "No such file or directory");
    const WorksheetFileRead aFolder = ReadWorksheetFile(folder.path(), 5);
    EXPECT_FALSE(aFolder.ok);
    EXPECT_EQ(aFolder.error, "Is a directory");
    EXPECT_FALSE(ReadWorksheetFile(folder / "none.cal").ok);
    EXPECT_EQ(WorksheetReadFailureText("/tmp/none.cal", missing.error),
              "The worksheet could not be read from /tmp/none.cal: No such file or directory.");
}

// Files that are no worksheets are refused with the reason, and give no rows;
// a well-formed file reads as before, however odd its texts.
TEST(WorksheetFile, FilesThatAreNoWorksheetsAreRefused) {
    // There are 1000 lines and none of them holds a TAB.
    std::string numbersPerLine;
    for (int i = 0; i < 1000; ++i)
        numbersPerLine += std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // nullptr: read
    };
    // Each check has its own reason: any NUL byte, even after a valid line; control bytes such as
    // ESC; and no TAB on any line, which also covers the empty file. Bytes above ASCII still count
    // as text. The last case is exactly kMaxWorksheetFileBytes long, 2 bytes plus
    // kMaxWorksheetFileBytes-2 spaces, and it is read.
    const Case cases[] = {
        {"program binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\t",
                     11),
         "It holds NUL bytes, so it is no worksheet"},
        {"NUL after a good line", std::string("1.00\t2\r\n\0", 9),
         "It holds NUL bytes, so it is no worksheet"},
        {"control bytes", "1.00\t2\r\n\x1b[2J\r\n",
         "It holds bytes that are not text, so it is no worksheet"},
        {"one number per line", numbersPerLine, "No line of it holds a TAB, so it is no worksheet"},
        {"empty file", "", "No line of it holds a TAB, so it is no worksheet"},
        {"saved example", "-1,000.00\t\r\n300.00\t4\r\n\r\n", nullptr},
        {"line without TAB after a row", "1.00\t\r\n250.00\r\n", nullptr},
        {"single-byte text above ASCII",
         "\xa3"
         "5.00\t\r\n",
         nullptr},
        {"just under the size limit", "1\t" + std::string(kMaxWorksheetFileBytes - 2, ' '),
         nullptr},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder / "f.cal", c.text);
        // Each file is read both with a grid of 102 and with no grid. The verdict and the reason
        // must match in both, and a refusal gives no rows even when a grid size was asked for.
        for (const std::optional<int> grid : {std::optional<int>(102), std::optional<int>()}) {
            const WorksheetFileRead read = ReadWorksheetFile(folder / "f.cal", grid);
            EXPECT_EQ(read.ok, c.reason == nullptr);
            EXPECT_EQ(read.error, c.reason ? c.reason : "");
            if (c.reason) {
                EXPECT_TRUE(read.rows.empty());
            }
        }
    }
}

// A file past 1 MB is refused unread, and so is a device or a pipe, which
// could never end or keep the reading waiting.
TEST(WorksheetFile, ReadsNoMoreThanAMegabyteOfAPlainFile) {
    TempFolder folder;
    // This file is two bytes longer than the limit: "1\t" plus kMaxWorksheetFileBytes spaces.
    WriteFile(folder / "big.cal", "1\t" + std::string(kMaxWorksheetFileBytes, ' '));
    EXPECT_EQ(ReadWorksheetFile(folder / "big.cal").error,
              "It is larger than 1 MB, so it is no worksheet");
    const std::string pipe = folder / "pipe.cal";
    // Opening a named pipe for reading waits for a writer, and /dev/zero never ends, so both must
    // be refused without reading, or the test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), pipe}) {
        const WorksheetFileRead read = ReadWorksheetFile(path);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, "it is not a plain file");
    }
}

TEST(WorksheetFile, AFailedSaveLeavesTheOldFile) {
    testing::RunWherePermissionsBind([] {
        TempFolder folder;
        const std::string path = folder / "plan.cal";
        WriteFile(path, "old\t\r\n\r\n");
        ::chmod(folder.path().c_str(), 0555);
        const FileResult result = SaveWorksheetFile(path, kExample);
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "Permission denied");
        // The old text is intact and no other name is left in the folder.
        EXPECT_EQ(FileText(path), "old\t\r\n\r\n");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.cal"});
    });
}

}  // namespace
}  // namespace quorvex::cashflow
