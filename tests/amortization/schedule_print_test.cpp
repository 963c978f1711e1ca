// Print in the Amortization Tables window: the input check, the print dialog,
// one document per copy, and the entry box emptied afterwards.

#include <QAction>

#include "amortization_window_fixture.h"

namespace quorvex::testing {
namespace {

class SchedulePrintTest : public AmortizationWindowTest {
protected:
    void SetUp() override {
        AmortizationWindowTest::SetUp();
        // Half a day past midnight puts the fixed clock at noon, which the footer check below
        // expects as 12:00.
        platform.clock = FixedClock(MakeDate(2026, 3, 9) + 0.5);
    }
};

TEST_F(SchedulePrintTest, PrintsEachCopyAsADocumentAndEmptiesTheEntryBox) {
    EXPECT_TRUE(window->printButton()->isEnabled());
    EXPECT_TRUE(window->fileMenu().print->isEnabled());
    FillLoan("1/31/1997", "1000", "12", "12", "88.85");
    window->headerBox()->setPlainText(QStringLiteral("Car loan"));
    // The 5 is only typed into the entry box for term cell (1, 0); the checks below expect
    // printing to move it into the cell and empty the box.
    ClickTermCell(1, 0);
    QTest::keyClicks(window->termEntryBox(), QStringLiteral("5"));
    // The fake print dialog answers with 3 copies, so three documents are expected.
    platform.printAnswers.push_back(3);
    Click(window->printButton());

    EXPECT_EQ(platform.printDialogCopies, std::vector<int>{1});
    ASSERT_EQ(platform.printed.size(), 1u);
    const PrintRecord& record = *platform.printed[0];
    ASSERT_EQ(record.Documents(), 3);
    const std::vector<std::string> first = record.Document(0);
    // Items read as "x,y text"; the header's first word sits at y 240, below the bold line at y 0.
    EXPECT_EQ(first[1], "0,240 Car ");
    // "Printed: " is nine characters wide; the time follows it.
    EXPECT_TRUE(first.back().starts_with("900,")) << first.back();
    EXPECT_TRUE(first.back().ends_with(" 9-Mar-2026   12:00")) << first.back();
    // The third copy repeats the first one, item for item.
    EXPECT_EQ(record.Document(2), first);
    EXPECT_EQ(window->termEntryBox()->text(), QString());
    EXPECT_EQ(window->TermCell(1, 0), QStringLiteral("5"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SchedulePrintTest, ACancelledDialogPrintsNothing) {
    FillLoan("1/31/1997", "1000", "12", "12", "88.85");
    ClickTermCell(1, 0);
    QTest::keyClicks(window->termEntryBox(), QStringLiteral("5"));
    // No answer is queued, so the dialog opened from the menu prints nothing and the typed 5 stays
    // in the entry box.
    window->fileMenu().print->trigger();
    EXPECT_EQ(platform.printDialogCopies.size(), 1u);
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(window->termEntryBox()->text(), QStringLiteral("5"));
}

TEST_F(SchedulePrintTest, AFailedInputCheckShowsItsMessageWithoutADialog) {
    // An empty principal fails the input check, so the queued answer is never used.
    FillLoan("1/31/1997", "", "12", "12", "88.85");
    platform.printAnswers.push_back(1);
    Click(window->printButton());
    EXPECT_TRUE(platform.printDialogCopies.empty());
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.printed.empty());
}

}  // namespace
}  // namespace quorvex::testing
