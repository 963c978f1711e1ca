// Reading and writing dated flows as CSV: the layouts files come in, lines
// refused by their number (the header counting as line 1), and the file the
// window saves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "core/safe_file.h"
#include "dated/dated_csv.h"
#include "temp_folder.h"

namespace quorvex::dated {
namespace {

using quorvex::testing::NameFromCase;

// One layout to read: the file's text, the columns to take (left empty, the reader picks them
// itself, as the bank statement case shows), the rows the grid should show and whether the first
// line should be taken for a header.
struct ImportCase {
    const char* name;
    std::string text;
    // Columns count from zero, date first: CsvColumns{2, 1} on "x;-1000;2024-03-01" takes the
    // third field as the date and the second as the amount, while refusals and the import dialog
    // count columns from 1.
    std::optional<CsvColumns> columns;
    // Dates come out as m/d/yyyy without padding and amounts with two decimals and no grouping,
    // whatever form the file used.
    std::vector<DatedRow> rows;  // as the window shows them
    bool header;
};

class CsvImportOf : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CsvImportOf, ReadsTheRows) {
    const ImportCase& c = GetParam();
    const CsvImport read = ReadDatedCsv(c.text, c.columns);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.rows, c.rows);
    EXPECT_EQ(read.hasHeader, c.header);
    // One flow is expected per row, so no row is dropped or doubled between the shown text and the
    // parsed values.
    EXPECT_EQ(read.flows.size(), c.rows.size());
}

// Every layout must give these same two rows: "-1000" gains its decimals, "Dec 31, 2024" and
// "2024-12-31" both become "12/31/2024", "(1,000.00)" reads as negative and "$1,074.20" loses its
// sign and grouping.
const std::vector<DatedRow> kTwoRows = {{"3/1/2024", "-1000.00"}, {"12/31/2024", "1074.20"}};

// The layouts cover a header found by its words or absent, comma, semicolon or tab separators,
// doubled quotes inside quoted fields, a leading byte-order mark, CR LF endings, blank lines and
// lines of empty fields, and extra columns around the date and amount.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CsvImportOf,
    ::testing::Values(
        ImportCase{
            "header", "date,amount\n2024-03-01,-1000\n2024-12-31,1074.2\n", {}, kTwoRows, true},
        ImportCase{"no header", "2024-03-01,-1000\n2024-12-31,1074.2", {}, kTwoRows, false},
        ImportCase{"semicolons and the program's date forms",
                   "Date;Amount\n3/1/2024;-1000\nDec 31, 2024;1074.20\n",
                   {},
                   kTwoRows,
                   true},
        ImportCase{"quoted fields with grouping and quotes",
                   "\"Date\",\"Note \"\"A\"\"\",\"Amount\"\n\"2024-03-01\",\"buy, first\","
                   "\"-1,000.00\"\n\"2024-12-31\",\"sell\",\"$1,074.20\"\n",
                   {},
                   kTwoRows,
                   true},
        ImportCase{"byte-order mark and CR LF",
                   "\xEF\xBB\xBF"
                   "date,amount\r\n2024-03-01,-1000\r\n2024-12-31,1074.2\r\n",
                   {},
                   kTwoRows,
                   true},
        ImportCase{"blank lines and empty fields skipped",
                   "date,amount\n\n2024-03-01,-1000\n,\n  \n2024-12-31,1074.2\n\n",
                   {},
                   kTwoRows,
                   true},
        ImportCase{"a bank statement's columns found",
                   "Booked,Text,Amount,Balance\n03/01/2024,Shares,\"(1,000.00)\",5000\n"
                   "12/31/2024,Sale,1074.20,6074.20\n",
                   {},
                   kTwoRows,
                   true},
        ImportCase{"columns chosen", "x;-1000;2024-03-01\ny;1074.2;2024-12-31\n", CsvColumns{2, 1},
                   kTwoRows, false},
        ImportCase{"tab-separated, as a spreadsheet copies",
                   "2024-03-01\t-1000\n2024-12-31\t1,074.20\n",
                   {},
                   kTwoRows,
                   false}),
    NameFromCase());

struct RefusedCase {
    const char* name;
    std::string text;
    std::string problem;
};

class CsvRefused : public ::testing::TestWithParam<RefusedCase> {};

// A refusal is all or nothing: good lines read before the junk line are kept in neither rows nor
// flows.
TEST_P(CsvRefused, NamesTheLineAndImportsNothing) {
    const CsvImport read = ReadDatedCsv(GetParam().text);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_TRUE(read.rows.empty());
    EXPECT_TRUE(read.flows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    JunkLines, CsvRefused,
    ::testing::Values(
        RefusedCase{"junk date after the header",
                    "date,amount\n2024-03-01,-1000\n2024-13-45,5\n2024-12-31,1074.2\n",
                    "Line 3: \"2024-13-45\" is not a date."},
        RefusedCase{"junk amount counted with blank lines",
                    "date,amount\r\n\r\n2024-03-01,-1000\r\n2024-12-31,lots\r\n",
                    "Line 4: \"lots\" is not a number."},
        RefusedCase{"a date without an amount", "2024-03-01,-1000\n2024-12-31,\n",
                    "Line 2: a date without an amount."},
        RefusedCase{"an amount without a date", "2024-03-01,-1000\n,12\n",
                    "Line 2: an amount without a date."},
        RefusedCase{"a line short of the columns", "2024-03-01,-1000\n2024-12-31\n",
                    "Line 2: there is no column 2."},
        RefusedCase{"a quoted field left open", "2024-03-01,-1000\n2024-12-31,\"5\n6\n",
                    "Line 2: a quoted field is not closed."},
        RefusedCase{"a quoted line break counts as a line",
                    "date,note,amount\n2024-03-01,\"two\nlines\",-1000\n2024-12-31,x,y\n",
                    "Line 4: \"y\" is not a number."},
        RefusedCase{"a line of text in the middle",
                    "2024-03-01,-1000\nTotal for the year\n2024-12-31,5\n",
                    "Line 2: there is no column 2."}),
    NameFromCase());

// The written text has a date,amount header, CR LF endings, four-digit ISO dates and amounts with
// no grouping and at least two decimals: -0.5 becomes -0.50, while 1,234,567.8912 keeps all four
// decimals.
TEST(DatedCsvText, WritesIsoDatesAndPlainAmountsThatReadBack) {
    // Years 100 and 9999 try both ends of the date range; the middle line uses the month/day/year
    // form with a quoted, grouped amount.
    const CsvImport read =
        ReadDatedCsv("0100-01-01,-0.5\n1/31/2024,\"1,234,567.8912\"\n9999-12-31,3\n");
    ASSERT_TRUE(read.ok()) << read.problem;
    const std::string text = DatedCsvText(read.flows);
    EXPECT_EQ(text,
              "date,amount\r\n0100-01-01,-0.50\r\n2024-01-31,1234567.8912\r\n"
              "9999-12-31,3.00\r\n");
    // Reading the written text back must give the same flows, so nothing is lost in the round
    // trip.
    EXPECT_EQ(ReadDatedCsv(text).flows, read.flows);
}

TEST(DatedCsvText, SavedThroughTheSafeReplaceReadsBack) {
    quorvex::testing::TempFolder folder;
    const std::string path = folder / "flows.csv";
    const std::vector<DatedFlow> flows =
        ReadDatedCsv("2024-03-01,-1000\n2024-12-31,1074.2\n").flows;
    // The text is written through ReplaceFileSafely and read back with ReadWholeFile; the flows
    // must come through unchanged.
    ASSERT_TRUE(ReplaceFileSafely(path, DatedCsvText(flows)).ok);
    EXPECT_EQ(ReadDatedCsv(ReadWholeFile(path).text).flows, flows);
}

// FirstLines drops the byte-order mark, ends a line at CR LF, a lone CR or a LF, leaves each
// line's separators as they are and stops after the count, so "e" is left out.
TEST(FirstLines, PreviewsTheFileAsItStands) {
    EXPECT_EQ(FirstLines("\xEF\xBB\xBF"
                         "a;b\r\nc\rd\ne\n",
                         3),
              (std::vector<std::string>{"a;b", "c", "d"}));
    // Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(FirstLines("", 3), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvex::dated
