/*
 * Checks the worksheet printout against a recording surface that logs each text item as "x,y text"
 * in twips, with "----- page" between pages. The tests cover where the title, date, headings and
 * rows land, which texts are underlined, how a long worksheet breaks onto a new page, and what a
 * worksheet without amounts prints.
 */
#include "cashflow/worksheet_report.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace quorvex::cashflow {
namespace {

using testing::PrintedKind;
using testing::RecordingSurface;
using Lines = std::vector<std::string>;

// At 12 pt the recording surface's characters are 120 twips wide and its lines
// 288 twips high.
const DateValue kToday = MakeDate(1997, 4, 18);

TEST(WorksheetReport, PrintsTitleHeadingAndRowsAtTheirPlaces) {
    RecordingSurface surface;
    const std::vector<WorksheetRow> rows = {{"-1,000.00", ""}, {"300.00", "4"}, {"", "2"},
                                            {"1,200", ""},     {"", "7"},       {"", ""}};
    // Only rows up to the last one with an amount are printed, so the count-only fifth row and the
    // empty sixth row are left out. The call returns 4 here, one for each printed row.
    EXPECT_EQ(PrintWorksheet(surface, rows, kToday), 4);
    // Amounts are right-aligned to x 2880: "Amount" (6 characters × 120) starts at 2160,
    // "($1,000.00)" (11 × 120) at 1560 and "1,200.00" at 1920. The heading sits at 864 (3 × 288),
    // and the rows start at 1440, one 288-twip line apart.
    EXPECT_EQ(surface.record().Document(0),
              (Lines{"0,0 Cash flow", "1080,0      4/18/1997",  // title, then the date
                     "0,864 No", "2160,864 Amount",             // after two empty lines
                     "0,1440 1", "1560,1440 ($1,000.00)",       // money form, count 1
                     "0,1728 4", "2160,1728 300.00",            // standard form
                     "0,2016 2",                                // count without amount
                     "0,2304 1", "1920,2304 1,200.00"}));
    EXPECT_EQ(surface.record().Documents(), 1);
    // The page origin is moved by 1440 twips, one inch, on each axis.
    EXPECT_EQ(surface.OriginX(), 1440);
    EXPECT_EQ(surface.OriginY(), 1440);
}

TEST(WorksheetReport, UnderlinesTheTitleWordAndTheHeadingsOnly) {
    RecordingSurface surface;
    PrintWorksheet(surface, std::vector<WorksheetRow>{{"5", "1"}}, kToday);
    std::vector<std::string> underlined;
    for (const testing::PrintedItem& item : surface.record().items) {
        if (item.kind != PrintedKind::Text)
            continue;
        EXPECT_EQ(item.font.name, "Arial");
        EXPECT_EQ(item.font.points, 12);
        EXPECT_FALSE(item.font.bold);
        if (item.font.underline)
            underlined.push_back(item.text);
    }
    EXPECT_EQ(underlined, (Lines{"Cash flow", "No", "Amount"}));
}

TEST(WorksheetReport, AFullPageGoesOnUnderTheHeadingAgain) {
    RecordingSurface surface;
    std::vector<WorksheetRow> rows(60, WorksheetRow{"1.00", "1"});
    rows[40].count = "41";
    PrintWorksheet(surface, rows, kToday);
    const Lines lines = surface.record().Document(0);
    // Rows 1 to 40 fit above the foot margin (the 40th at y 1440 + 39 x 288).
    const auto page = std::find(lines.begin(), lines.end(), "----- page");
    ASSERT_NE(page, lines.end());
    EXPECT_EQ(*(page - 2), "0,12672 1");
    EXPECT_EQ(*(page + 1), "0,0 No");
    // The 41st row prints at 576, two lines below the repeated heading, just as the first rows sit
    // 576 below theirs on page one.
    EXPECT_EQ(*(page + 3), "0,576 41");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "----- page"), 1);
}

TEST(WorksheetReport, AWorksheetWithoutAmountsPrintsTheHeadingsOnly) {
    RecordingSurface surface;
    EXPECT_EQ(PrintWorksheet(surface, std::vector<WorksheetRow>{{"", "3"}}, kToday), 0);
    EXPECT_EQ(surface.record().Document(0).size(), 4u);
    EXPECT_EQ(surface.record().Documents(), 1);
}

}  // namespace
}  // namespace quorvex::cashflow
