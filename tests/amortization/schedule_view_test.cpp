// View: the schedule shown in the table view, its lines and sub-totals, a
// second View replacing every line, the failures, and the view's own Close,
// Help and line highlighting.

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <QTableView>

#include "amortization/ui/schedule_table_model.h"
#include "amortization_window_fixture.h"
#include "widgets/twips.h"

namespace quorvex::testing {
namespace {

using amortization::LoanField;

// Fixture helpers that enter a loan, press View and read the opened table through its model, so
// the checks compare model text rather than painted cells.
class ScheduleViewTest : public AmortizationWindowTest {
protected:
    // The twelve-payment loan of 1,000 at 12 % from 31 January 1997.
    void FillYearLoan() { FillLoan("1/31/1997", "1000", "12", "12", "88.85"); }

    // After a failed check the tests expect tableView to stay null, so it only points at a window
    // once View has opened one.
    void View() { Click(window->viewButton()); }

    ScheduleTableModel& Lines() const { return tableView->lines(); }
    int LineCount() const { return Lines().rowCount(); }
    // Gathers the display text of each column of one row, so a whole line compares against one
    // string list; cells a sub-total row leaves blank come back as "".
    QStringList Line(int row) const {
        QStringList cells;
        for (int column = 0; column < ScheduleTableModel::kColumns; ++column)
            cells << Lines().data(Lines().index(row, column)).toString();
        return cells;
    }
};

TEST_F(ScheduleViewTest, ShowsEveryPaymentAndTheSubTotals) {
    FillYearLoan();
    View();
    ASSERT_FALSE(tableView.isNull());
    EXPECT_EQ(tableView->windowTitle(), "Amortization Table");
    EXPECT_TRUE(platform.messages.empty());
    // All twelve payments fall in 1997, so twelve payment lines and one sub-total line make 13
    // rows.
    ASSERT_EQ(LineCount(), 13);
    // The first line of a term shows its rate before the interest: 1,000 × 1 % = 10.00 interest,
    // leaving a balance of 1,000 − 78.85 = 921.15.
    EXPECT_EQ(Line(0), QStringList({"1", "97-01-31", "12% 10.00", "78.85", "88.85", "921.15"}));
    EXPECT_EQ(Line(1), QStringList({"2", "97-02-28", "9.21", "79.64", "88.85", "841.51"}));
    // The last payment is 88.84 rather than 88.85, so that the balance comes out at exactly 0.00.
    EXPECT_EQ(Line(11), QStringList({"12", "97-12-31", "0.88", "87.96", "88.84", "0.00"}));
    // The sums cover the year: 66.19 interest plus 1,000.00 principal gives 1,066.19 paid. Each
    // sum is followed by an asterisk.
    EXPECT_EQ(Line(12), QStringList({"", " Sub-Total", "66.19*", "1,000.00*", "1,066.19*", ""}));
    // The busy pointer is turned on once for the generation and off once after it.
    EXPECT_EQ(platform.busyPointerLog, std::vector<bool>({true, false}));
}

TEST_F(ScheduleViewTest, YearSubTotalsAndSubsequentTermsFollowInOrder) {
    FillLoan("11/30/1997", "1000", "12", "12", "88.85");
    QTest::mouseClick(window->timingOption(amortization::Timing::BeginningOfPeriod),
                      Qt::LeftButton);
    // Row 1 unused, row 3 continues the loan.
    EnterTerm(3, "2", "9.5", "50");
    View();
    // Payments 1 and 2 in 1997, the year's sub-total, then ten payments of
    // 1998 and two of the subsequent term, and the last year's sub-total.
    ASSERT_EQ(LineCount(), 16);
    // With payment at the beginning of the period, the first payment comes before any interest, so
    // all 88.85 goes to principal: 1,000 − 88.85 = 911.15.
    EXPECT_EQ(Line(0)[2], "12% 0");
    EXPECT_EQ(Line(0)[5], "911.15");
    EXPECT_EQ(Line(1)[1], "97-12-31");
    // In the second payment, 911.15 × 1 % gives 9.11 interest, so the principal is 88.85 + 79.74 =
    // 168.59 and the amount paid is 2 × 88.85 = 177.70.
    EXPECT_EQ(Line(2), QStringList({"", "Sub-Total", "9.11*", "168.59*", "177.70*", ""}));
    EXPECT_EQ(Line(3)[1], "98-01-31");
    EXPECT_EQ(Line(13)[0], "13");
    EXPECT_EQ(Line(13)[1], "98-11-30");
    // The first line of the subsequent term shows that term's rate as its prefix.
    EXPECT_TRUE(Line(13)[2].startsWith("9.5% "));
    EXPECT_EQ(Line(15)[1], " Sub-Total");
}

TEST_F(ScheduleViewTest, ASecondViewReplacesEveryLineAndLeavesTheWindowInPlace) {
    FillYearLoan();
    View();
    ScheduleWindow* first = tableView;
    first->move(first->x() + 30, first->y() + 20);
    const QPoint moved = first->pos();

    Field(LoanField::Payments)->setText(QStringLiteral("3"));
    View();
    // The second View refills the existing window, so it is the same object at the same moved
    // position.
    EXPECT_EQ(tableView.data(), first);
    EXPECT_EQ(tableView->pos(), moved);
    // Three payments and one sub-total row.
    ASSERT_EQ(LineCount(), 4);
    EXPECT_EQ(Line(2)[0], "3");
    EXPECT_EQ(Line(3)[1], " Sub-Total");
}

TEST_F(ScheduleViewTest, CtrlWInAFieldViewsTheTable) {
    FillYearLoan();
    Field(LoanField::Payment)->setFocus();
    QTest::keyClick(Field(LoanField::Payment), Qt::Key_W, Qt::ControlModifier);
    ASSERT_FALSE(tableView.isNull());
    EXPECT_EQ(LineCount(), 13);
}

TEST_F(ScheduleViewTest, ViewEmptiesTheEntryBoxButNotTheTable) {
    FillYearLoan();
    // The value typed last for the term is still in the entry box when View is pressed.
    EnterTerm(1, "0", "9", "12");
    View();
    EXPECT_TRUE(window->termEntryBox()->text().isEmpty());
    EXPECT_EQ(window->TermCell(1, 2), "12");
}

TEST_F(ScheduleViewTest, AFailedCheckOpensNoViewAndMovesTheFocusToTheDate) {
    FillLoan("31st of January", "1000", "12", "12", "88.85");
    View();
    EXPECT_TRUE(tableView.isNull());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Please enter correct first payment date.");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    // The failed check moves the focus to the date field it rejected.
    EXPECT_EQ(QApplication::focusWidget(), Field(LoanField::FirstPaymentDate));

    platform.messages.clear();
    // An empty Payments field fails the completeness check, and again no view opens.
    FillLoan("1/31/1997", "1000", "12", "", "88.85");
    View();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "All fields must be completed.");
    EXPECT_TRUE(tableView.isNull());
}

TEST_F(ScheduleViewTest, AnErrorWhileGeneratingKeepsTheLinesBeforeIt) {
    FillYearLoan();
    // A used subsequent term whose payment cell is empty.
    ClickTermCell(1, 0);
    QTest::keyClicks(window->termEntryBox(), QStringLiteral("6"));
    ClickTermCell(1, 1);
    QTest::keyClicks(window->termEntryBox(), QStringLiteral("10"));
    View();
    ASSERT_EQ(platform.messages.size(), 1u);
    // This failure message has no icon, unlike the exclamation of a failed field check.
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
    EXPECT_FALSE(platform.messages[0].text.isEmpty());
    EXPECT_EQ(platform.busyPointerLog, std::vector<bool>({true, false}));
    ASSERT_FALSE(tableView.isNull());
    // The twelve lines of the first term stay, with no sub-total row after them.
    EXPECT_EQ(LineCount(), 12);
    EXPECT_EQ(Line(11)[0], "12");
}

TEST_F(ScheduleViewTest, ABalanceBeyondTheMoneyRangeKeepsTheLinesBeforeIt) {
    // At 1,200 % a year the balance doubles every month: the fifth balance
    // passes the largest amount of money (about 922 trillion), and the fifth
    // line is never shown.
    FillLoan("1/31/1997", "5e13", "1200", "12", "1");
    View();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Overflow.");
    ASSERT_FALSE(tableView.isNull());
    // Only the four balances within range are shown.
    ASSERT_EQ(LineCount(), 4);
    EXPECT_EQ(Line(3)[0], "4");
    EXPECT_FALSE(Line(3)[5].isEmpty());
}

// The heading rows of the table view and of the subsequent-terms grid are as
// high as their font needs, so "Payment" and "Principal" keep their
// descenders; the lines below keep their height.
TEST_F(ScheduleViewTest, HeadingRowsFitTheirFont) {
    FillYearLoan();
    View();
    ASSERT_FALSE(tableView.isNull());
    for (QTableView* table : {tableView->scheduleTable(), window->termsTable()}) {
        SCOPED_TRACE(table->objectName().toStdString());
        QHeaderView* headings = table->horizontalHeader();
        // The font's whole height, descenders included, with the style's
        // margins and the section's bottom line.
        EXPECT_GE(headings->height(), headings->sizeHint().height() + 1);
        EXPECT_GT(headings->height(), QFontMetrics(headings->font()).height());
        // Ordinary lines keep a height of 240 twips, whatever height the heading has.
        EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), TwipsToPixels(240));
        // The subsequent terms' six rows still show whole.
        if (table == window->termsTable()) {
            // The heading, six term rows of 240 twips each and the frame on both sides must fit in
            // the grid's height.
            EXPECT_LE(headings->height() + 6 * TwipsToPixels(240) + 2 * table->frameWidth(),
                      table->height());
        }
        // When the environment variable is set, each window is saved as a PNG named after its
        // object name, in the folder the variable gives.
        if (qEnvironmentVariableIsSet("QUORVEX_GRAB_HEADINGS")) {
            table->window()->grab().save(qEnvironmentVariable("QUORVEX_GRAB_HEADINGS") + "/" +
                                         table->window()->objectName() + ".png");
        }
    }
}

TEST_F(ScheduleViewTest, AClickHighlightsTheWholeLine) {
    FillYearLoan();
    View();
    QTableView* table = tableView->scheduleTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tableView));
    for (int row : {3, 12}) {
        // A click on column 2 must select the row, both for a payment line (3) and for the
        // sub-total line (12).
        const QRect cell = table->visualRect(Lines().index(row, 2));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        const QModelIndexList selected = table->selectionModel()->selectedIndexes();
        // Five cells are selected: every column except the number column 0.
        ASSERT_EQ(selected.size(), 5) << row;
        for (const QModelIndex& index : selected) {
            EXPECT_EQ(index.row(), row);
            EXPECT_GE(index.column(), 1);
        }
    }
}

TEST_F(ScheduleViewTest, LongSchedulesWidenTheNumberColumnToTheirNumbers) {
    FillLoan("1/3/1997", "100,000.00", "1", "20000", "10.00");
    QTest::mouseClick(window->termOption(amortization::TermKind::BiWeekly), Qt::LeftButton);
    View();
    EXPECT_TRUE(platform.messages.empty());
    QTableView* table = tableView->scheduleTable();
    // The last row is the sub-total, so the row before it holds the 20,000th payment.
    ASSERT_EQ(Line(LineCount() - 2)[0], "20000");
    EXPECT_GT(table->columnWidth(0), table->fontMetrics().horizontalAdvance("20000"));
    // The six columns still fit the grid without scrolling sideways.
    int columns = 0;
    for (int column = 0; column < ScheduleTableModel::kColumns; ++column)
        columns += table->columnWidth(column);
    EXPECT_LE(columns, table->viewport()->width());
}

TEST_F(ScheduleViewTest, BeforeAnyFillingTheViewShowsOneEmptyLine) {
    // Built directly from the platform, a help path and a top position of 10, with no loan filled
    // in.
    ScheduleWindow view(platform, QStringLiteral("/program/quorvex.hlp"), 10);
    EXPECT_EQ(view.lines().rowCount(), 1);
    EXPECT_EQ(view.lines().data(view.lines().index(0, 1)).toString(), "");
    EXPECT_EQ(view.lines().headerData(5, Qt::Horizontal).toString(), "Balance");
    EXPECT_EQ(view.y(), 10);
    // The view is centered across the width of the platform's screen.
    EXPECT_EQ(view.x(), (platform.screenSize.width() - view.width()) / 2);
}

TEST_F(ScheduleViewTest, CloseAndHelpOfTheView) {
    FillYearLoan();
    View();
    tableView->onlineHelpItem()->trigger();
    QTest::keyClick(tableView->scheduleTable(), Qt::Key_F1);
    ASSERT_EQ(platform.helpShown.size(), 2u);
    // Both the menu item and F1 open help, and the second call asks for the "amortization" topic.
    EXPECT_EQ(platform.helpShown[1].second, "amortization");

    tableView->closeItem()->trigger();
    // Close deletes the view later, so posted deferred deletes are run before QPointer can show it
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tableView.isNull());
    // The next View opens it anew; its Close button closes it too.
    View();
    ASSERT_FALSE(tableView.isNull());
    Click(tableView->closeButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tableView.isNull());
}

TEST_F(ScheduleViewTest, TheViewOutlivesTheAmortizationWindow) {
    FillYearLoan();
    View();
    // Closing the amortization window leaves the table view open with all its lines.
    Click(window->closeButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    ASSERT_FALSE(tableView.isNull());
    EXPECT_EQ(LineCount(), 13);
}

}  // namespace
}  // namespace quorvex::testing
