// What a paste onto the grid of dated flows does with the clipboard's text:
// one cell, rows, nothing, or a refusal naming the line.

#include "dated/dated_paste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "german_forms.h"

namespace quorvex::dated {
namespace {

using quorvex::testing::GermanForms;
using quorvex::testing::NameFromCase;
using Action = GridPaste::Action;

// One clipboard text and what the paste must do with it: german picks the German forms over the
// United States ones, and only the field that matches the action (cell for WriteCell, rows for
// WriteRows, problem for Refuse) is expected to be non-empty.
struct PasteCase {
    const char* name;
    std::string text;
    bool german;
    Action action;
    std::string cell;
    std::vector<DatedRow> rows;
    std::string problem;
};

class GridPasteOf : public ::testing::TestWithParam<PasteCase> {};

TEST_P(GridPasteOf, SaysWhatToWrite) {
    const PasteCase& c = GetParam();
    // Only the forms change between cases; the text is handed over exactly as copied.
    const GridPaste paste =
        ReadGridPaste(c.text, c.german ? GermanForms() : Locale::UnitedStates());
    EXPECT_EQ(paste.action, c.action);
    EXPECT_EQ(paste.cell, c.cell);
    EXPECT_EQ(paste.rows, c.rows);
    EXPECT_EQ(paste.problem, c.problem);
}

// Pasted lines must end in the same shown forms as the rows of an imported file.
const std::vector<DatedRow> kTwoRows = {{"3/1/2024", "-1000.00"}, {"12/31/2024", "1074.20"}};

// A single field with no separator goes into one cell as typed, grouping and all, after blanks are
// trimmed, no-break and em spaces included, and it need not be a number; a line with a separator
// becomes rows, reformatted so "-1000" shows as "-1000.00" and German "1.100" as "1100,00"; blanks
// alone give Nothing; one bad line refuses the whole paste, with the line's problem placed after
// "Nothing was pasted. The clipboard's".
INSTANTIATE_TEST_SUITE_P(
    Texts, GridPasteOf,
    ::testing::Values(
        PasteCase{"a figure", "1234.56", false, Action::WriteCell, "1234.56", {}, ""},
        PasteCase{"a date", "3/1/2024\r\n", false, Action::WriteCell, "3/1/2024", {}, ""},
        PasteCase{"a grouped figure", "1,234.56", false, Action::WriteCell, "1,234.56", {}, ""},
        PasteCase{"a word", "dividend", false, Action::WriteCell, "dividend", {}, ""},
        PasteCase{"a figure between blanks a web page copies",
                  " \u00A042\u2003\n",
                  false,
                  Action::WriteCell,
                  "42",
                  {},
                  ""},
        PasteCase{"a date,amount line",
                  "2024-03-01,-1000",
                  false,
                  Action::WriteRows,
                  "",
                  {{"3/1/2024", "-1000.00"}},
                  ""},
        PasteCase{"several lines with a header",
                  "date,amount\n2024-03-01,-1000\n2024-12-31,1074.2\n", false, Action::WriteRows,
                  "", kTwoRows, ""},
        PasteCase{"tab-separated lines",
                  "Date\tAmount\n3/1/2024\t-1,000.00\n12/31/2024\t1,074.20\n", false,
                  Action::WriteRows, "", kTwoRows, ""},
        PasteCase{"one tab-separated line",
                  "3/1/2024\t-1,000.00",
                  false,
                  Action::WriteRows,
                  "",
                  {{"3/1/2024", "-1000.00"}},
                  ""},
        PasteCase{"German lines in German forms",
                  "13.12.2026;-1.000,50\n01.01.2027;1.100\n",
                  true,
                  Action::WriteRows,
                  "",
                  {{"13.12.2026", "-1000,50"}, {"01.01.2027", "1100,00"}},
                  ""},
        PasteCase{"a German figure in German forms",
                  "1.234,56",
                  true,
                  Action::WriteCell,
                  "1.234,56",
                  {},
                  ""},
        PasteCase{"an empty text", "", false, Action::Nothing, "", {}, ""},
        PasteCase{"blanks only", " \t\r\n", false, Action::Nothing, "", {}, ""},
        PasteCase{"a line that is no date",
                  "2024-01-01,-5\n2024-02-30,7\n",
                  false,
                  Action::Refuse,
                  "",
                  {},
                  "Nothing was pasted. The clipboard's line 2: \"2024-02-30\" is not a date."},
        PasteCase{"an unclosed quote",
                  "2024-01-01,-5\n\"2024-02-01,7\n",
                  false,
                  Action::Refuse,
                  "",
                  {},
                  "Nothing was pasted. The clipboard's line 2: a quoted field is not closed."}),
    NameFromCase());

}  // namespace
}  // namespace quorvex::dated
