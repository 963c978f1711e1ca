/*
 * Checks the printed amortization report against a recording surface that logs each text item as
 * "x,y text" in twips, each rule as "rule x..x @y" and each page break as "----- page". Report
 * runs the input check, then prints one copy through PrintScheduleCopy at a fixed time, and
 * returns the newest document, so several calls on one surface give one document per copy. The
 * tests cover the first page's layout and fonts, where monthly, quarterly and annual schedules
 * break their pages, rate lines for subsequent terms, header wrapping and repeated copies.
 */
#include "amortization/schedule_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "amortization/schedule.h"
#include "recording_surface.h"

namespace quorvex::amortization {
namespace {

using testing::RecordingSurface;
using Lines = std::vector<std::string>;

const DateValue kNow = MakeDate(2026, 3, 9) + 14.5 / 24;  // 9 March 2026, 14:30

// Principal 1000 and a 12 % annual rate are fixed; only the first date, the number of payments and
// the payment vary.
Loan MonthlyLoan(std::string firstDate, std::string payments, std::string payment) {
    Loan loan;
    loan.fields = {std::move(firstDate), "1000", "12", std::move(payments), std::move(payment)};
    return loan;
}

// Prints one copy of a loan that passes the input check.
Lines Report(RecordingSurface& surface, const Loan& loan, const std::string& header = {}) {
    LoanState state;
    EXPECT_TRUE(CheckScheduleInput(state, loan).Passed());
    PrintScheduleCopy(surface, state, loan, header, kNow);
    // The newest document is the copy just printed, even when the surface already holds earlier
    // copies.
    return surface.record().Document(surface.record().Documents() - 1);
}

// The first row printed on each page after the first: its date and its
// interest as printed.
std::vector<std::pair<std::string, std::string>> PageStarts(const Lines& lines) {
    std::vector<std::pair<std::string, std::string>> starts;
    for (auto at = lines.begin(); at != lines.end(); ++at) {
        if (*at != "----- page")
            continue;
        // "Page n", rule, six headings, rule, then the number, date, interest.
        EXPECT_EQ(*(at + 1), "0,720 Page " + std::to_string(starts.size() + 2));
        EXPECT_EQ(*(at + 7), "5700,1200 Total payment");
        const std::string date = *(at + 11);
        const std::string interest = *(at + 12);
        // Dropping everything up to the first space strips the coordinates, e.g. "750,2640
        // 97-11-15" gives 97-11-15.
        starts.emplace_back(date.substr(date.find(' ') + 1),
                            interest.substr(interest.find(' ') + 1));
    }
    return starts;
}

// At 10 pt the recording surface's characters are 100 twips wide and its lines
// 240 twips high.
TEST(ScheduleReport, PrintsTheSummaryHeadingsRowsAndSubTotals) {
    RecordingSurface surface;
    // At 1 % a month the first row has 10.00 interest and 330.02 principal, leaving 669.98.
    // Amounts are right-aligned, so "$10.00" at 2640 and "6.70" at 2840 both end at x 3240, six
    // and four characters of 100 twips each.
    EXPECT_EQ(
        Report(surface, MonthlyLoan("11/15/1997", "3", "340.02"), "My loan"),
        (Lines{"0,0      ",  // the bold first line
               "0,240 My ", "300,240 loan", "0,720 Loan amount:", "2500,720 $1,000.00",
               "0,960 Interest rate:", "2500,960 12%", "0,1200 Term:", "2500,1200 3 months",
               "0,1440 First payment:", "2500,1440 11/15/1997", "rule 0..9000 @1920", "0,2160 No",
               "750,2160 Date", "2440,2160 Interest", "4100,2160 Principal", "6300,2160 Payment",
               "8300,2160 Balance", "rule 0..9000 @2400",
               // The first row on the page in the money form, the others standard.
               "216,2640 1", "750,2640 97-11-15", "2640,2640 $10.00", "4300,2640 $330.02",
               "6300,2640 $340.02", "8300,2640 $669.98", "216,2880 2", "750,2880 97-12-15",
               "2840,2880 6.70", "4400,2880 333.32", "6400,2880 340.02", "8400,2880 336.66",
               "750,3120 Sub-Total", "2640,3120 16.70*", "4300,3120 663.34*", "6300,3120 680.04*",
               // The last payment takes the remaining cent.
               "216,3600 3", "750,3600 98-01-15", "2840,3600 3.37", "4400,3600 336.66",
               "6400,3600 340.03", "8600,3600 0.00", "750,3840 Sub-Total", "2740,3840 3.37*",
               "4300,3840 336.66*", "6300,3840 340.03*",
               "0,4560 Printed: ", "900,4560 9-Mar-2026   14:30"}));
    EXPECT_EQ(surface.record().Documents(), 1);
    // The surface's origin ends at 1440, 360 twips.
    EXPECT_EQ(surface.OriginX(), 1440);
    EXPECT_EQ(surface.OriginY(), 360);
    for (const testing::PrintedItem& item : surface.record().items) {
        if (item.kind != testing::PrintedKind::Text)
            continue;
        EXPECT_EQ(item.font.name, "Arial");
        EXPECT_EQ(item.font.points, 10);
        // Only the first line, at y 0, is bold.
        EXPECT_EQ(item.font.bold, item.y == 0) << item.text;
    }
}

TEST(ScheduleReport, MonthlyPagesBreakInJanuaryOrJulyOnceLowOnThePage) {
    RecordingSurface surface;
    surface.pageHeight = 6120;  // the lower zone starts below y 3000, the foot below 4680
    // Each page after the first begins with its row's interest in the money form, hence the dollar
    // signs.
    const Lines lines = Report(surface, MonthlyLoan("3/15/1997", "24", "47.08"));
    using Start = std::pair<std::string, std::string>;
    // Page 1 reaches the lower zone with the June row; the break waits for July.
    EXPECT_EQ(PageStarts(lines), (std::vector<Start>{{"97-07-15", "$8.49"},
                                                     {"98-01-15", "$6.12"},
                                                     {"98-07-15", "$3.60"},
                                                     {"99-01-15", "$0.93"}}));
    // The December sub-total stays at the foot of its page.
    const auto page3 = std::find(lines.begin(), lines.end(), "0,720 Page 3");
    // The sub-total's label, interest, principal and payment are the last four items before the
    // break marker and the Page 3 line.
    EXPECT_EQ(*(page3 - 5), "750,3120 Sub-Total");
}

TEST(ScheduleReport, QuarterlyPagesBreakInTheLastQuarterOnceLowOnThePage) {
    Loan loan = MonthlyLoan("2/15/1997", "16", "80");
    // Payments fall in February, May, August and November, so every break must come at a November
    // row.
    loan.termKind = TermKind::Quarterly;
    RecordingSurface surface;
    surface.pageHeight = 6120;  // the lower zone starts below y 3000
    const auto starts = PageStarts(Report(surface, loan));
    ASSERT_GE(starts.size(), 2u);
    for (const auto& [date, interest] : starts) {
        // Dates read yy-mm-dd, so the two characters from index 3 are the month.
        const std::string month = date.substr(3, 2);
        EXPECT_TRUE(month == "11") << date;
        EXPECT_EQ(interest.front(), '$') << date;
    }
}

TEST(ScheduleReport, AnnualPagesBreakAtTheFootOnly) {
    Loan loan = MonthlyLoan("3/15/1997", "10", "177");
    loan.termKind = TermKind::Annual;
    RecordingSurface surface;
    surface.pageHeight = 4800;  // the foot lies below y 3360
    const Lines lines = Report(surface, loan);
    const auto starts = PageStarts(lines);
    ASSERT_GE(starts.size(), 2u);
    // With March payments from 1997, page 1 holds 1997 and 1998 and page 2 holds 1999 to 2001.
    EXPECT_EQ(starts[0].first, "99-03-15");
    EXPECT_EQ(starts[1].first, "02-03-15");
}

TEST(ScheduleReport, TermRatesReplaceTheRateAndTermLines) {
    Loan loan = MonthlyLoan("11/15/1997", "2", "340.02");
    loan.terms[0] = {"1", "6", "340.02"};
    loan.terms[2] = {"", "8", ""};  // unused, but its rate is printed
    RecordingSurface surface;
    const Lines lines = Report(surface, loan);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Interest rate:") != std::string::npos ||
                                       line.find("Term:") != std::string::npos;
                            }),
              0);
    // Without the rate and term lines, First payment: moves up to y 480, right after Loan amount:
    // at 240.
    const auto rate = std::find(lines.begin(), lines.end(), "0,480 First payment:");
    ASSERT_NE(rate, lines.end());
    // The loan's rate gets its own line at y 1680, just above row 1.
    const auto first = std::find(lines.begin(), lines.end(), "2940,1680 12%");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first + 1), "216,1920 1");
    const auto sixPercent = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.ends_with(" 6%  ");
    });
    ASSERT_NE(sixPercent, lines.end());
    // Both rate texts end at x 3240 like the interest column: "12%" starts at 2940 and "6%  ",
    // with its two trailing spaces, at 2840.
    EXPECT_EQ(sixPercent->substr(0, 5), "2840,");
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.ends_with(" 8%  "); }),
              lines.end());
}

TEST(ScheduleReport, TheHeaderWrapsBetweenWords) {
    const Loan loan = MonthlyLoan("11/15/1997", "3", "340.02");
    RecordingSurface surface;
    surface.pageWidth = 3400;  // words wrap past x 1000
    Lines lines = Report(surface, loan, "aaaa bbbb cccc dddddddddddddd ee");
    // At 100 twips a character, "aaaa " and "bbbb " end at x 1000, so cccc wraps; each later word
    // then takes its own line, and a blank line puts Loan amount: at 1440.
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 7),
              (Lines{"0,240 aaaa ", "500,240 bbbb ", "0,480 cccc ", "0,720 dddddddddddddd ",
                     "0,960 ee", "0,1440 Loan amount:"}));

    RecordingSurface wide;
    wide.pageWidth = 3400;
    lines = Report(wide, loan, "zzzzzzzzzzzz");
    // A single word wider than the limit is printed whole on one line.
    EXPECT_EQ(lines[1], "0,240 zzzzzzzzzzzz");
    EXPECT_EQ(lines[2], "0,720 Loan amount:");

    RecordingSurface blank;
    lines = Report(blank, loan, "   ");
    // A header of only spaces prints nothing, so the summary starts at y 240.
    EXPECT_EQ(lines[1], "0,240 Loan amount:");
}

TEST(ScheduleReport, EachCopyIsADocumentStartingAtPageOne) {
    const Loan loan = MonthlyLoan("3/15/1997", "24", "47.08");
    RecordingSurface surface;
    surface.pageHeight = 6120;
    for (int copy = 0; copy < 3; ++copy)
        Report(surface, loan);
    ASSERT_EQ(surface.record().Documents(), 3);
    const Lines first = surface.record().Document(0);
    // Each copy runs to page 5 and restarts its numbering at page 1, so the documents match.
    EXPECT_NE(std::find(first.begin(), first.end(), "0,720 Page 5"), first.end());
    EXPECT_EQ(surface.record().Document(1), first);
    EXPECT_EQ(surface.record().Document(2), first);
}

}  // namespace
}  // namespace quorvex::amortization
