// The worksheet filled from the keyboard through its entry line, and its
// analyses pressed in the real window.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_panel.h"
#include "csv_reader.h"
#include "main_window_fixture.h"
#include "save_failure.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/text_file_save.h"

namespace quorvex::testing {
namespace {

// Fills the worksheet through its entry line, the way a user would, and presses its analysis
// buttons. The solver panel's result box shows each analysis's answer, which Result() reads.
class WorksheetTest : public MainWindowTest {
protected:
    WorksheetPanel& Sheet() const { return *window->worksheetPanel(); }
    QLineEdit* Entry() const { return Sheet().entryLine(); }
    QString Result() const { return window->cashFlowPanel()->resultBox()->text(); }
    PaybackView* Payback() const { return window->paybackView(); }
    // Focus is given first, as a user's click would give it, before the keys go to the rate field.
    void TypeRate(const QString& rate) {
        Sheet().rateField()->setFocus();
        QTest::keyClicks(Sheet().rateField(), rate);
    }
    void Key(Qt::Key key) { QTest::keyClick(Entry(), key); }
    // Types each entry into the current cell and presses Enter after it.
    void EnterAll(const QStringList& entries) {
        Entry()->setFocus();
        for (const QString& entry : entries) {
            Entry()->selectAll();
            QTest::keyClicks(Entry(), entry);
            Key(Qt::Key_Return);
        }
    }
    QPushButton* Button(Analysis analysis) const { return Sheet().analysisButton(analysis); }
    void Press(Analysis analysis) { QTest::mouseClick(Button(analysis), Qt::LeftButton); }
    // The worksheet -1000 then `amount` for `count` periods, rate field `rate`.
    void Fill(const QString& amount, const QString& count, const QString& rate) {
        // Row 1 holds -1000 with no count and row 2 holds the amount; the move to row 2, column 1
        // places the count there, and the count of row 1 is left empty.
        EnterAll({QStringLiteral("-1000"), amount});
        Sheet().MoveTo(2, 1);
        QTest::keyClicks(Entry(), count);
        // An empty rate leaves the rate field blank, which the payback test uses.
        if (!rate.isEmpty())
            TypeRate(rate);
    }
    void Choose(tvm::Term term) {
        QTest::mouseClick(window->periodOptions().termOption(term), Qt::LeftButton);
    }
    void ChooseAnnual() { Choose(tvm::Term::Annual); }
};

// The cell stores the amount grouped with two decimals while the entry line keeps the raw keys:
// "1500" becomes "1,500.00". A lone "-" is stored as it stands, and row 2 is labelled Period 1.
TEST_F(WorksheetTest, TypedAmountsAreStoredGrouped) {
    Entry()->setFocus();
    QTest::keyClicks(Entry(), QStringLiteral("1500"));
    EXPECT_EQ(Entry()->text(), "1500");
    EXPECT_EQ(Sheet().CellText(1, 0), "1,500.00");
    Key(Qt::Key_Return);
    EXPECT_EQ(Sheet().CurrentRow(), 2);
    EXPECT_EQ(Sheet().periodLabel()->text(), "Period 1");
    QTest::keyClicks(Entry(), QStringLiteral("-"));
    EXPECT_EQ(Sheet().CellText(2, 0), "-");
    // Letters never reach the cell; the count column refuses a minus.
    QTest::keyClicks(Entry(), QStringLiteral("a2"));
    EXPECT_EQ(Entry()->text(), "-2");
    Sheet().MoveTo(2, 1);
    QTest::keyClicks(Entry(), QStringLiteral("-3.5"));
    // In the count column the minus of "-3.5" is dropped and "3.5" is stored.
    EXPECT_EQ(Sheet().CellText(2, 1), "3.5");
}

// The analyses start disabled, and the first focus in the entry line enables IRR, Total, Payback
// and Insert; NPV and FV wait for a rate.
TEST_F(WorksheetTest, FirstFocusEnablesTheAnalyses) {
    EXPECT_FALSE(Button(Analysis::Irr)->isEnabled());
    Entry()->setFocus();
    for (Analysis analysis : {Analysis::Irr, Analysis::Total, Analysis::Payback})
        EXPECT_TRUE(Button(analysis)->isEnabled()) << int(analysis);
    EXPECT_FALSE(Button(Analysis::Npv)->isEnabled());  // no rate yet
    EXPECT_TRUE(Sheet().insertRowButton()->isEnabled());
    TypeRate(QStringLiteral("10"));
    EXPECT_TRUE(Button(Analysis::Npv)->isEnabled());
    EXPECT_TRUE(Button(Analysis::Fv)->isEnabled());
}

// Four entries leave row 5 current with row 1 on top; the fifth reaches row 6 and scrolls the top
// to row 2, with the scroll bar at 1.
TEST_F(WorksheetTest, EnterScrollsFromTheSixthRow) {
    EnterAll({"1", "2", "3", "4"});
    EXPECT_EQ(Sheet().CurrentRow(), 5);
    EXPECT_EQ(Sheet().TopRow(), 1);
    EnterAll({"5"});
    EXPECT_EQ(Sheet().CurrentRow(), 6);
    EXPECT_EQ(Sheet().TopRow(), 2);
    EXPECT_EQ(Sheet().scrollBar()->value(), 1);
    // Up scrolls back while the top row is above row 1, and stops at row 1.
    for (int i = 0; i < 7; ++i)
        Key(Qt::Key_Up);
    // Seven presses of Up run past row 1 but stop there, and the top row returns to 1.
    EXPECT_EQ(Sheet().CurrentRow(), 1);
    EXPECT_EQ(Sheet().TopRow(), 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(Sheet().CurrentRow(), 2);
    EXPECT_EQ(Entry()->text(), "2.00");
}

// "1.2.3" is refused with one exclamation message and one beep; the cursor stays on row 1, and
// even Down cannot leave an invalid entry.
TEST_F(WorksheetTest, InvalidEntryStaysAndBeeps) {
    Entry()->setFocus();
    QTest::keyClicks(Entry(), QStringLiteral("1.2.3"));
    Key(Qt::Key_Return);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Invalid entry");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(Sheet().CurrentRow(), 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(Sheet().CurrentRow(), 1);
}

// Return in row 101's count column gives the end-of-table message. Down from row 100's count goes
// to row 101's amount column, where Return still moves on to row 102; a Return on row 102 gives
// the second message.
TEST_F(WorksheetTest, EndOfTableInTheCountColumn) {
    Sheet().MoveTo(101, 1);
    Key(Qt::Key_Return);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "End of table. Press Insert Button to add a row.");
    Sheet().MoveTo(100, 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(Sheet().CurrentRow(), 101);
    EXPECT_EQ(Sheet().CurrentColumn(), 0);
    Key(Qt::Key_Return);  // the amount column of row 101 still moves on
    EXPECT_EQ(Sheet().CurrentRow(), 102);
    Key(Qt::Key_Return);  // but not past the last row
    EXPECT_EQ(Sheet().CurrentRow(), 102);
    EXPECT_EQ(platform.messages.size(), 2u);
}

// A move made by the program turns a negative stored in parentheses into minus form in the entry
// line, and it focuses the entry line.
TEST_F(WorksheetTest, ProgramMoveShowsParenthesisedNegativeWithMinus) {
    Sheet().SetCellText(3, 0, QStringLiteral("(250.00)"));
    Sheet().MoveTo(3, 0);
    EXPECT_EQ(Entry()->text(), "-250.00");
    EXPECT_TRUE(Entry()->hasFocus());
}

// Inserting at row 4 pushes "4.00" down to row 5 and adds a row (104), with the scroll range
// following it; removing the row pulls it back and shows it in the entry line.
TEST_F(WorksheetTest, InsertAndRemoveRows) {
    EnterAll({"1", "2", "3", "4"});
    Sheet().MoveTo(4, 0);
    QTest::mouseClick(Sheet().insertRowButton(), Qt::LeftButton);
    EXPECT_EQ(Sheet().Rows(), 104);
    EXPECT_EQ(Sheet().scrollBar()->maximum(), 104);
    EXPECT_EQ(Sheet().CurrentRow(), 4);
    EXPECT_EQ(Sheet().CellText(4, 0), "");
    EXPECT_EQ(Sheet().CellText(5, 0), "4.00");

    QTest::mouseClick(Sheet().removeRowButton(), Qt::LeftButton);
    EXPECT_EQ(Sheet().Rows(), 103);
    EXPECT_EQ(Sheet().CellText(4, 0), "4.00");
    EXPECT_EQ(Entry()->text(), "4.00");
}

// When only two rows remain, RemoveRow no longer shrinks the table; it empties the current row's
// amount instead.
TEST_F(WorksheetTest, RemovingTheLastRowEmptiesIt) {
    Entry()->setFocus();
    while (Sheet().Rows() > 2)
        Sheet().RemoveRow();
    QTest::keyClicks(Entry(), QStringLiteral("7"));
    Sheet().RemoveRow();
    EXPECT_EQ(Sheet().Rows(), 2);
    EXPECT_EQ(Sheet().CellText(1, 0), "");
}

// The flows are -1000 now and 300 at the end of each of 4 years. Total: -1000 + 4 × 300 = 200. NPV
// at 10%: 300 × 3.1699 = 950.96, less 1000, gives -49.04. FV: -49.04 × 1.1^4 = -71.80.
TEST_F(WorksheetTest, AnalysesGiveTheKnownAnswers) {
    ChooseAnnual();
    Fill(QStringLiteral("300"), QStringLiteral("4"), QStringLiteral("10"));
    Sheet().MoveTo(2, 0);
    Press(Analysis::Irr);
    EXPECT_EQ(Result(), "IRR = 7.71% per annum");
    // A successful analysis writes the missing count of row 1 back as 1 and returns to the cell
    // the user was on.
    EXPECT_EQ(Sheet().CellText(1, 1), "1");  // the missing count written back
    EXPECT_EQ(Sheet().CurrentRow(), 2);      // back on the user's cell
    Press(Analysis::Npv);
    EXPECT_EQ(Result(), "Present value = ($49.04)");
    Press(Analysis::Fv);
    EXPECT_EQ(Result(), "Future value = ($71.80)");
    Press(Analysis::Total);
    EXPECT_EQ(Result(), "Undiscounted total = $200.00");
    // After Total, the current cell is row 102's count, at the end of the table.
    EXPECT_EQ(Sheet().CurrentRow(), 102);
    EXPECT_EQ(Sheet().CurrentColumn(), 1);
    EXPECT_TRUE(platform.messages.empty());

    Choose(tvm::Term::Monthly);
    Press(Analysis::Irr);
    // With monthly periods the same flows give a per-period rate of about 7.714%, shown times 12
    // as 92.57% per annum.
    EXPECT_EQ(Result(), "IRR = 92.57% per annum");
}

// The cumulative present values at 10% are -1000, -636.36, -305.79, -5.26 and 267.95 (for example
// 400 / 1.1 = 363.64 added to -1000), shown rounded to whole numbers. The busy pointer is set and
// then cleared once.
TEST_F(WorksheetTest, PaybackTableShowsOverTheTape) {
    ChooseAnnual();
    Fill(QStringLiteral("400"), QStringLiteral("4"), QStringLiteral("10"));
    Press(Analysis::Payback);
    PaybackView* table = Payback();
    EXPECT_TRUE(table->isVisible());
    const QAbstractItemModel& shown = *table->model();
    EXPECT_EQ(shown.headerData(0, Qt::Horizontal).toString(), "Year");
    EXPECT_EQ(shown.headerData(1, Qt::Horizontal).toString(), "     CumPV");
    EXPECT_EQ(shown.index(1, 1).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    QStringList values;
    for (int row = 0; row < shown.rowCount(); ++row) {
        values << shown.index(row, 0).data().toString() + ":" +
                      shown.index(row, 1).data().toString();
    }
    EXPECT_EQ(values, (QStringList{"0:-1000", "1:-636", "2:-306", "3:-5", "4:268"}));
    EXPECT_EQ(platform.busyPointerLog, (std::vector<bool>{true, false}));

    Press(Analysis::Irr);  // every analysis hides the table first
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(Result(), "IRR = 21.86% per annum");
}

// File, Export Payback Table writes the table on show as CSV, with the exact
// cumulative values where the grid rounds them; the item needs a table on show.
TEST_F(WorksheetTest, PaybackTableExportsAsCsv) {
    const FileMenu& file = window->fileMenu();
    // Each export drops the menu down first, so the item's enabled state follows whether a payback
    // table is on show.
    const auto exportTo = [&](const std::string& path) {
        platform.saveAnswers.push_back(QString::fromStdString(path));
        emit file.menu->aboutToShow();
        file.exportPayback->trigger();
    };
    ChooseAnnual();
    Fill(QStringLiteral("400"), QStringLiteral("4"), QStringLiteral("10"));
    Press(Analysis::Payback);
    TempFolder files;
    exportTo(files / "payback");
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.saveDialogs[0].filter, kCsvFileFilter);
    EXPECT_TRUE(platform.messages.empty());
    // The CSV keeps two decimals where the on-screen table rounds to whole numbers.
    const std::vector<Record> expected{{"period", "cumulative present value"},
                                       {"0", "-1000.00"},
                                       {"1", "-636.36"},
                                       {"2", "-305.79"},
                                       {"3", "-5.26"},
                                       {"4", "267.95"}};
    EXPECT_EQ(ReadCsv(FileText(files / "payback.csv")), expected);

    const std::string unwritable = files / "no such folder/payback.csv";
    exportTo(unwritable);
    ExpectMissingFolderMessage(platform, "The payback table", unwritable);

    // Once IRR hides the table, the export item is disabled at the next drop-down.
    Press(Analysis::Irr);  // hides the table
    emit file.menu->aboutToShow();
    EXPECT_FALSE(file.exportPayback->isEnabled());
}

// Payback with no rate shows "Enter Interest Rate.", moves the focus to the rate field and shows
// no table.
TEST_F(WorksheetTest, PaybackWithoutARateAsksForOne) {
    Fill(QStringLiteral("400"), QStringLiteral("4"), QString());
    Press(Analysis::Payback);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Enter Interest Rate.");
    EXPECT_EQ(QApplication::focusWidget(), Sheet().rateField());
    EXPECT_FALSE(Payback()->isVisible());
}

// Only positive amounts give an error with one beep, and the result box shows a zero IRR.
TEST_F(WorksheetTest, OneSignOnlyAsksForBoth) {
    EnterAll({QStringLiteral("500")});
    Press(Analysis::Irr);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "You must enter at least one negative amount and one positive amount.");
    EXPECT_EQ(platform.messages[0].title, "Error");
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(Result(), "IRR = 0.00% per annum");
}

// An unreadable amount gives a message with no icon and a zero result, and nothing is written
// back: row 1's count stays empty.
TEST_F(WorksheetTest, UnreadableCellGivesDescriptionThenZero) {
    EnterAll({QStringLiteral("-1000"), QStringLiteral("300")});
    Sheet().SetCellText(3, 0, QStringLiteral("abc"));
    Press(Analysis::Irr);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(Result(), "IRR = 0.00% per annum");
    EXPECT_EQ(Sheet().CellText(1, 1), "");  // a failed read writes nothing back
}

// After three inserts, NPV gives one message and a zero result, while Total still sums -1000 + 300
// = -700, shown as ($700.00).
TEST_F(WorksheetTest, TooManyRowsForTheFlowTable) {
    EnterAll({QStringLiteral("-1000"), QStringLiteral("300")});
    for (int i = 0; i < 3; ++i)
        Sheet().InsertRow();  // 105 data rows
    TypeRate(QStringLiteral("10"));
    Press(Analysis::Npv);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(Result(), "Present value = $0.00");
    Press(Analysis::Total);
    EXPECT_EQ(Result(), "Undiscounted total = ($700.00)");
}

// The huge count is refused with one message and no table, but the busy pointer is still set and
// cleared.
TEST_F(WorksheetTest, HugeRepeatCountIsRefusedNotListed) {
    Fill(QStringLiteral("400"), QStringLiteral("99999999"), QStringLiteral("10"));
    Press(Analysis::Payback);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(Payback()->isVisible());
    EXPECT_EQ(platform.busyPointerLog, (std::vector<bool>{true, false}));
}

// The worksheet's rate is read with the solver's fields at every command: a
// rate that is no number stops the solve buttons as well as the analyses,
// with the reading's description and nothing written.
TEST_F(WorksheetTest, UnreadableRateStopsSolverAndAnalyses) {
    // The solve button and NPV each give one message quoting "1.2.3", so there are two messages,
    // and the result box stays empty.
    EnterAll({QStringLiteral("-1000"), QStringLiteral("300")});
    TypeRate(QStringLiteral("1.2.3"));
    CashFlowPanel& cashFlow = *window->cashFlowPanel();
    for (const auto& [field, text] :
         {std::pair{SolverField::Rate, "12"}, std::pair{SolverField::PresentValue, "10000"},
          std::pair{SolverField::Periods, "12"}}) {
        cashFlow.field(field)->setFocus();
        QTest::keyClicks(cashFlow.field(field), QString::fromLatin1(text));
    }
    QTest::mouseClick(cashFlow.solveButton(SolverField::Payment), Qt::LeftButton);
    Press(Analysis::Npv);
    ASSERT_EQ(platform.messages.size(), 2u);
    for (const ShownMessage& shown : platform.messages) {
        EXPECT_TRUE(shown.text.contains("\"1.2.3\"")) << shown.text.toStdString();
        EXPECT_EQ(shown.icon, MessageIcon::None);
    }
    EXPECT_EQ(Result(), "");
}

// The grid shows the session: what the entry line writes is in the session's
// rows, and rows inserted in the session show at once.
TEST_F(WorksheetTest, GridShowsTheSessionRows) {
    // The session's rows count from 0 and match the grid model's rows, so grid row 1 is the
    // session's second row, 250.00. Inserting at row 2 pushes it to model row 2, and the rate is
    // kept as typed.
    EnterAll({QStringLiteral("1000"), QStringLiteral("250")});
    const cashflow::WorksheetSession& session = Sheet().session();
    EXPECT_EQ(session.Rows()[0].amount, "1,000.00");
    EXPECT_EQ(session.Rows()[1].amount, "250.00");
    const QAbstractItemModel& grid = *Sheet().grid()->model();
    EXPECT_EQ(grid.index(1, 0).data().toString(), "250.00");
    Sheet().MoveTo(2, 0);
    Sheet().InsertRow();
    EXPECT_EQ(grid.rowCount(), session.RowCount());
    EXPECT_EQ(grid.index(2, 0).data().toString(), "250.00");
    TypeRate(QStringLiteral("8"));
    EXPECT_EQ(session.RateText(), "8");
}

}  // namespace
}  // namespace quorvex::testing
