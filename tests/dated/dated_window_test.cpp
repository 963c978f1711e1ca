// The Dated Cash Flows window driven through real keys and clicks, with the
// clipboard, the file dialogs and the printer scripted by the fake platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <memory>

#include "core/safe_file.h"
#include "dated/ui/csv_import_dialog.h"
#include "dated/ui/dated_table_model.h"
#include "dated/ui/dated_window.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "widgets/regional_forms.h"

namespace quorvex::testing {
namespace {

// The ordinary investment of the analysis tests, as a spreadsheet copies it.
const QString kCopiedRows = QStringLiteral(
    "Date\tAmount\n1/1/2008\t-10,000.00\n3/1/2008\t2,750.00\n10/30/2008\t4,250.00\n"
    "2/15/2009\t3,250.00\n4/1/2009\t2,750.00\n");

// Each test gets a new window built on a FakePlatform whose clipboard and open, save and print
// answers the test scripts beforehand, and whose messages and shown help topics it reads
// afterwards.
class DatedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<DatedWindow>(platform, QStringLiteral("/program/quorvex.hlp"));
        window->show();
        window->activateWindow();
        // The key clicks below go to the focus widget and through shortcuts, so the window must be
        // active before any test runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QTableView* Grid() const { return window->flowGrid(); }
    // Cells are read from the model, so they show what was committed, not what an open editor
    // holds.
    QString Cell(int row, int column) const { return window->model().Cell(row, column); }
    // Answer lines are the answer box's lines, with empty ones dropped.
    QStringList Answers() const {
        return window->answerBox()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Types into a cell as a user does: the first key opens the cell's editor.
    void TypeCell(int row, int column, const QString& text) {
        // The grid needs focus for the first key to reach it.
        Grid()->setFocus();
        Grid()->setCurrentIndex(window->model().index(row, column));
        // The first character goes to the grid, which opens the editor; the rest goes to whatever
        // has focus then, which is the editor, and Return commits it.
        QTest::keyClicks(Grid(), text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The grid takes the editor's text in a queued call.
        QCoreApplication::processEvents();
    }
    // Ctrl+V on the grid at the row's first column, which reads the fake clipboard set here rather
    // than the system one.
    void PasteOnGrid(const QString& text, int row = 0) {
        platform.clipboard = text;
        Grid()->setFocus();
        Grid()->setCurrentIndex(window->model().index(row, 0));
        QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    }
    void Calculate() { QTest::mouseClick(window->calculateButton(), Qt::LeftButton); }

    // Declared before window, so it is built first and destroyed after the window that was
    // constructed with it.
    FakePlatform platform;
    std::unique_ptr<DatedWindow> window;
};

// The rate and discount date are left empty, so the answers have no net present value line; the
// -100 counts as paid in and the 1350 as paid out.
TEST_F(DatedWindowTest, TypedRowsGiveTheAnswerLines) {
    TypeCell(0, 0, QStringLiteral("2024-01-01"));
    TypeCell(0, 1, QStringLiteral("-100"));
    TypeCell(1, 0, QStringLiteral("1/1/2025"));
    TypeCell(1, 1, QStringLiteral("1350"));
    Calculate();
    EXPECT_EQ(Answers(), (QStringList{"Annualised return = 1240.43% per year", "Paid in = $100.00",
                                      "Paid out = $1,350.00", "Net = $1,250.00"}));
    EXPECT_TRUE(platform.messages.empty());
}

// The tab-separated header line is skipped and the amounts lose their grouping in the cells;
// typing the rate and date and pressing Enter in the date field calculates without the button.
TEST_F(DatedWindowTest, PastedLinesBecomeRowsAndEnterInTheRateAnswers) {
    PasteOnGrid(kCopiedRows);
    EXPECT_EQ(Cell(0, 0), "1/1/2008");
    EXPECT_EQ(Cell(0, 1), "-10000.00");
    EXPECT_EQ(Cell(4, 0), "4/1/2009");
    window->rateField()->setFocus();
    QTest::keyClicks(window->rateField(), QStringLiteral("9"));
    QTest::keyClicks(window->discountDateField(), QStringLiteral("4/1/2009"));
    QTest::keyClick(window->discountDateField(), Qt::Key_Enter);
    EXPECT_EQ(Answers(),
              (QStringList{"Annualised return = 37.34% per year",
                           "Net present value at 9.00% per year on 4/1/2009 = $2,323.84",
                           "Paid in = $10,000.00", "Paid out = $13,000.00", "Net = $3,000.00"}));
}

// A refused paste leaves the typed date and the empty amount of row 1 as they were and shows
// exactly one message.
TEST_F(DatedWindowTest, AJunkLinePastesNothingAndIsNamed) {
    TypeCell(0, 0, QStringLiteral("2024-01-01"));
    PasteOnGrid(QStringLiteral("2024-01-01,-5\n2024-02-30,7\n"), 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Nothing was pasted. The clipboard's line 2: \"2024-02-30\" is not a date.");
    EXPECT_EQ(Cell(0, 0), "2024-01-01");
    EXPECT_EQ(Cell(0, 1), "");
}

TEST_F(DatedWindowTest, OneFigurePastesIntoTheCell) {
    PasteOnGrid(QStringLiteral("1,234.56"), 3);
    Grid()->setCurrentIndex(window->model().index(3, 1));
    // Paste Rows with one figure also writes just the current cell, keeping the text as copied.
    window->PasteRows();
    EXPECT_EQ(Cell(3, 1), "1,234.56");
}

// Row 8 is the grid's eighth row counted from 1, after five pasted rows and two empty ones that
// the calculation passes over.
TEST_F(DatedWindowTest, ARowWithOnlyADateIsRefusedByItsNumber) {
    PasteOnGrid(kCopiedRows);
    TypeCell(7, 0, QStringLiteral("5/1/2009"));
    // A refused calculation must leave no answer lines behind, neither this text nor those of the
    // successful calculation below.
    window->answerBox()->setPlainText(QStringLiteral("an earlier answer"));
    // Calculate takes a cell still being edited.
    TypeCell(7, 1, QStringLiteral("5"));
    Grid()->setCurrentIndex(window->model().index(7, 1));
    // Delete on the current cell empties it.
    QTest::keyClick(Grid(), Qt::Key_Delete);
    Grid()->setCurrentIndex(window->model().index(7, 1));
    // Typed without Return, so the editor is still open when Calculate is clicked.
    QTest::keyClicks(Grid(), QStringLiteral("1"));
    Calculate();
    EXPECT_EQ(Cell(7, 1), "1");
    ASSERT_TRUE(platform.messages.empty());
    Grid()->setCurrentIndex(window->model().index(7, 1));
    QTest::keyClick(Grid(), Qt::Key_Delete);
    // With the amount gone the row holds only a date, so Calculate refuses it by its row number
    // and clears the answers.
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Row 8: a date without an amount.");
    EXPECT_TRUE(Answers().isEmpty());
}

// Ten thousand lines with no header: the day is at most 28, so every month/day pair is valid, the
// year goes up every 336 lines and reaches 2029, dates repeat within a year, and the first line
// pays 1,000,000 in while each other line pays 150 out.
TEST_F(DatedWindowTest, TenThousandRowsPasteAndAnswer) {
    QString lines;
    for (int i = 0; i < 10000; ++i)
        lines += QStringLiteral("%1/%2/%3,%4\n")
                     .arg(1 + i % 12)
                     .arg(1 + i % 28)
                     .arg(2000 + i / 336)
                     .arg(i == 0 ? -1000000 : 150);
    PasteOnGrid(lines);
    // The grid must hold all 10,000 pasted rows and at least one more.
    EXPECT_GE(window->model().rowCount(), 10001);
    EXPECT_EQ(Cell(9999, 1), "150.00");
    Calculate();
    ASSERT_FALSE(Answers().isEmpty());
    EXPECT_TRUE(Answers()[0].startsWith("Annualised return = ")) << Answers()[0].toStdString();
}

// The save answer has no extension, yet the file lands at flows.csv; its first 35 characters are
// the 13 of the header line and the 22 of the first row.
TEST_F(DatedWindowTest, SavesOpensAndImportsCsv) {
    TempFolder folder;
    PasteOnGrid(kCopiedRows);
    const QString saved = QString::fromStdString(folder / "flows");
    platform.saveAnswers.push_back(saved);
    window->menus().saveAs->trigger();
    const FileContents file = ReadWholeFile((folder / "flows.csv"));
    ASSERT_TRUE(file.found);
    EXPECT_EQ(file.text.substr(0, 35), "date,amount\r\n2008-01-01,-10000.00\r\n");

    // ClearAll empties the grid, so the rows seen after Open must come from the file.
    window->ClearAll();
    EXPECT_EQ(Cell(0, 0), "");
    platform.openAnswers.push_back(saved + ".csv");
    window->menus().open->trigger();
    EXPECT_EQ(Cell(4, 0), "4/1/2009");
    EXPECT_EQ(Cell(4, 1), "2750.00");

    const std::string statement = folder / "statement.csv";
    ASSERT_TRUE(ReplaceFileSafely(statement, "a;b;c\nx;2020-01-01;-5\ny;2021-01-01;6\n").ok);
    // The chooser is replaced by a lambda, so no dialog opens; it ignores the text handed to it
    // and takes columns 1 and 2 counted from zero, the date and amount fields after the header
    // a;b;c.
    window->SetColumnChooser([](const std::string&) { return dated::CsvColumns{1, 2}; });
    platform.openAnswers.push_back(QString::fromStdString(statement));
    window->menus().import->trigger();
    EXPECT_EQ(Cell(0, 0), "1/1/2020");
    EXPECT_EQ(Cell(1, 1), "6.00");
    // Row 3 held an opened row before and is now empty: importing replaced the grid's rows rather
    // than adding to them.
    EXPECT_EQ(Cell(2, 0), "");
    EXPECT_TRUE(platform.messages.empty());
}

// Each line has two fields, so "Total" fails as a date rather than as a missing column; the
// message puts the path before the reader's problem, and the typed cell survives because nothing
// is imported.
TEST_F(DatedWindowTest, AFileWithAJunkLineIsRefusedWhole) {
    TempFolder folder;
    const std::string path = folder / "junk.csv";
    ASSERT_TRUE(ReplaceFileSafely(path, "date,amount\n2020-01-01,-5\nTotal,1\n").ok);
    TypeCell(0, 0, QStringLiteral("kept"));
    platform.openAnswers.push_back(QString::fromStdString(path));
    window->menus().open->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QString::fromStdString("The rows could not be read from " + path +
                                     ": Line 3: \"Total\" is not a date."));
    EXPECT_EQ(Cell(0, 0), "kept");
}

TEST_F(DatedWindowTest, PrintsTheRowsAndTheAnswers) {
    PasteOnGrid(kCopiedRows);
    // The print dialog's answer is scripted before the item is triggered.
    platform.printAnswers.push_back(1);
    window->menus().print->trigger();
    ASSERT_EQ(platform.printed.size(), 1u);
    const PrintRecord& record = *platform.printed[0];
    // The printout groups amounts ("-10,000.00") though the grid shows them ungrouped, and it
    // holds the answer line although Calculate was not clicked in this test.
    EXPECT_NE(record.FindText("Dated cash flows"), nullptr);
    EXPECT_NE(record.FindText("10/30/2008"), nullptr);
    EXPECT_NE(record.FindText("-10,000.00"), nullptr);
    EXPECT_NE(record.FindText("Annualised return = 37.34% per year"), nullptr);
    // One print job only.
    EXPECT_EQ(record.Documents(), 1);
}

// Every line edit, button, table and plain text box in the window needs an object name, and all of
// them but buttons need an accessible name.
TEST_F(DatedWindowTest, EveryControlIsNamedAndEveryItemHasKeys) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
            qobject_cast<QTableView*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
            // Widgets parented by the grid itself and widgets without a parent widget are passed
            // over.
            if (control->parent() == Grid() || control->parentWidget() == nullptr)
                continue;
            EXPECT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
            EXPECT_FALSE(control->accessibleName().isEmpty() &&
                         !qobject_cast<QPushButton*>(control))
                << control->objectName().toStdString();
        }
    }
    const auto& m = window->menus();
    // Each menu item needs an access key marked with & and a shortcut.
    for (QAction* item : {m.open, m.import, m.saveAs, m.print, m.close, m.pasteRows, m.clearAll}) {
        EXPECT_TRUE(item->text().contains(QLatin1Char('&'))) << item->text().toStdString();
        EXPECT_FALSE(item->shortcut().isEmpty()) << item->text().toStdString();
    }
    // Online Help has its access key; F1 is the window's key filter's, as in
    // every side window, and opens the same topic.
    EXPECT_TRUE(m.onlineHelp->text().contains(QLatin1Char('&')));
    m.onlineHelp->trigger();
    QTest::keyClick(window->rateField(), Qt::Key_F1);
    // One topic is shown from the item and one from F1, and both must be "dated".
    ASSERT_EQ(platform.helpShown.size(), 2u);
    EXPECT_EQ(platform.helpShown[0].second, "dated");
    EXPECT_EQ(platform.helpShown[1].second, "dated");
}

// The Edit menu: Undo, Cut, Copy and Paste for the fields and a cell being
// edited, through the program's clipboard; Paste on the grid and Paste Rows
// write rows.
TEST_F(DatedWindowTest, PasteInAFieldOrACellTakesTheProgramsClipboard) {
    const TextEditItems& edit = window->editMenu();
    QLineEdit* rate = window->rateField();
    // The edit items act on the fake clipboard; aboutToShow is emitted as an opening menu would
    // emit it, so the items are set for the focused control before the key or item is used.
    rate->setFocus();
    rate->setText(QStringLiteral("9"));
    rate->selectAll();
    platform.clipboard = QStringLiteral("7.5");
    emit edit.menu->aboutToShow();
    // Ctrl+V replaces the selected "9" with "7.5", and Undo brings the "9" back.
    QTest::keyClick(rate, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rate->text(), "7.5");
    emit edit.menu->aboutToShow();
    edit.undo->trigger();
    EXPECT_EQ(rate->text(), "9");

    // The cell's editor is built as the first key is typed into the cell.
    Grid()->setFocus();
    Grid()->setCurrentIndex(window->model().index(0, 1));
    QTest::keyClicks(Grid(), QStringLiteral("1"));
    // Focus has moved to the cell's editor, a line edit already holding "1".
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
    platform.clipboard = QStringLiteral("250");
    emit edit.menu->aboutToShow();
    // "250" goes in after the typed "1", so the cell commits as "1250".
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(0, 1), "1250");
}

TEST_F(DatedWindowTest, PasteRowsWritesTheLinesFromTheCurrentRowWhereverTheFocusIs) {
    // Rows are written from column 0 of the current row whichever column is current, and
    // Ctrl+Shift+V works while the rate field has focus, without touching its text.
    Grid()->setCurrentIndex(window->model().index(2, 1));
    window->rateField()->setFocus();
    window->rateField()->setText(QStringLiteral("5"));
    platform.clipboard = QStringLiteral("2024-03-01,-1000\r\n2024-12-31,1074.2\r\n");
    QTest::keyClick(window->rateField(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Cell(2, 0), "3/1/2024");
    EXPECT_EQ(Cell(2, 1), "-1000.00");
    EXPECT_EQ(Cell(3, 0), "12/31/2024");
    EXPECT_EQ(Cell(3, 1), "1074.20");
    // Row 5 stays empty: only the two lines are written.
    EXPECT_EQ(Cell(4, 0), "");
    EXPECT_EQ(window->rateField()->text(), "5");
    EXPECT_TRUE(platform.messages.empty());
}

// The enabled edit items for each focused control: the rate field holds typed, selected text, so
// all four apply; an empty date field has nothing to undo, cut or copy; the answer box only
// copies; the grid only pastes, and only with text on the clipboard; a button takes none; Paste
// Rows stays on throughout.
TEST_F(DatedWindowTest, EditItemsFollowTheFocus) {
    struct Case {
        const char* name;
        QWidget* control;
        const char* clipboard;
        bool undo, cut, copy, paste;
    };
    window->rateField()->setFocus();
    QTest::keyClicks(window->rateField(), QStringLiteral("9"));
    window->answerBox()->setPlainText(QStringLiteral("Net = $5.00"));
    const Case cases[] = {
        {"selected rate", window->rateField(), "7", true, true, true, true},
        {"empty date field, empty clipboard", window->discountDateField(), "", false, false, false,
         false},
        {"date field takes a date", window->discountDateField(), "4/1/2009", false, false, false,
         true},
        {"answers are copied only", window->answerBox(), "7", false, false, true, false},
        {"grid takes rows", Grid(), "2024-03-01,-1000", false, false, false, true},
        {"grid with an empty clipboard", Grid(), "", false, false, false, false},
        {"button", window->calculateButton(), "7", false, false, false, false},
    };
    const TextEditItems& edit = window->editMenu();
    for (const Case& c : cases) {
        c.control->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(c.control))
            line->selectAll();
        if (auto* box = qobject_cast<QPlainTextEdit*>(c.control))
            box->selectAll();
        platform.clipboard = QString::fromLatin1(c.clipboard);
        emit edit.menu->aboutToShow();
        EXPECT_EQ(edit.undo->isEnabled(), c.undo) << c.name;
        EXPECT_EQ(edit.cut->isEnabled(), c.cut) << c.name;
        EXPECT_EQ(edit.copy->isEnabled(), c.copy) << c.name;
        EXPECT_EQ(edit.paste->isEnabled(), c.paste) << c.name;
        EXPECT_TRUE(window->menus().pasteRows->isEnabled()) << c.name;
    }
    // With Paste on, the grid's Ctrl+V is the item's: one paste, one message.
    Grid()->setFocus();
    platform.clipboard = QStringLiteral("2024-01-01,-5\n2024-02-30,7\n");
    emit edit.menu->aboutToShow();
    ASSERT_TRUE(edit.paste->isEnabled());
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    // A single message shows that Ctrl+V pasted once, not once through the grid and again through
    // the item.
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(edit.menu->objectName(), "datedEditMenu");
    EXPECT_EQ(edit.paste->objectName(), "datedPasteItem");
}

// The preview numbers lines from 1 as refusals do, and the columns are guessed from the header as
// 1 and 3, counted from 1 in the boxes.
TEST(CsvImportDialog, PreviewsTheFileAndChecksTheColumnsChosen) {
    CsvImportDialog dialog("Booked;Text;Amount\n2024-03-01;buy;-1000\n2024-12-31;sell;x\n",
                           nullptr);
    EXPECT_EQ(dialog.preview()->toPlainText(),
              "1: Booked;Text;Amount\n2: 2024-03-01;buy;-1000\n3: 2024-12-31;sell;x");
    EXPECT_EQ(dialog.dateColumnBox()->value(), 1);
    EXPECT_EQ(dialog.amountColumnBox()->value(), 3);
    EXPECT_FALSE(dialog.Import().ok());
    EXPECT_EQ(dialog.checkLine()->text(), "Line 3: \"x\" is not a number.");
    dialog.amountColumnBox()->setValue(2);
    EXPECT_EQ(dialog.checkLine()->text(), "Line 2: \"buy\" is not a number.");
}

// The window in German forms: what is typed, pasted, shown and printed
// follows them; the CSV files keep the United States forms.
class DatedWindowGermanTest : public DatedWindowTest {
protected:
    // The forms are set before the base SetUp constructs the window on this platform.
    void SetUp() override {
        platform.forms = RegionalFormsOf(QLocale(QStringLiteral("de_DE")));
        DatedWindowTest::SetUp();
    }
};

// "1.350" reads as 1350 with a grouping dot, and at a rate of 0,0 the net present value equals the
// plain net, 1.250,00.
TEST_F(DatedWindowGermanTest, TypedRowsAndFieldsGiveGermanAnswers) {
    TypeCell(0, 0, QStringLiteral("01.01.2024"));
    TypeCell(0, 1, QStringLiteral("-100"));
    TypeCell(1, 0, QStringLiteral("01.01.2025"));
    TypeCell(1, 1, QStringLiteral("1.350"));
    window->rateField()->setText(QStringLiteral("0,0"));
    window->discountDateField()->setText(QStringLiteral("15.06.2024"));
    Calculate();
    // The answer box's plain text turns the money form's no-break space into a space.
    EXPECT_EQ(Answers(), (QStringList{"Annualised return = 1240,43% per year",
                                      "Net present value at 0,00% per year on 15.06.2024 = "
                                      "1.250,00 \u20AC",
                                      "Paid in = 100,00 \u20AC", "Paid out = 1.350,00 \u20AC",
                                      "Net = 1.250,00 \u20AC"}));
    EXPECT_TRUE(platform.messages.empty());

    // The United States order of month and day is no German date.
    TypeCell(2, 0, QStringLiteral("12/13/2026"));
    TypeCell(2, 1, QStringLiteral("5"));
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    // The row number counts from 1, so the third grid row is Row 3.
    EXPECT_EQ(platform.messages[0].text, "Row 3: \"12/13/2026\" is not a date.");
}

// Pasted German rows show ungrouped with a decimal comma, while the saved file uses ISO dates and
// decimal points.
TEST_F(DatedWindowGermanTest, PastedRowsAreGermanAndFilesStayInTheUnitedStatesForms) {
    PasteOnGrid(QStringLiteral("Datum\tBetrag\n13.12.2026\t-1.000,50\n01.01.2027\t1.100\n"));
    EXPECT_EQ(Cell(0, 0), "13.12.2026");
    EXPECT_EQ(Cell(0, 1), "-1000,50");
    EXPECT_EQ(Cell(1, 1), "1100,00");

    TempFolder folder;
    const QString saved = QString::fromStdString(folder / "flows.csv");
    platform.saveAnswers.push_back(saved);
    window->menus().saveAs->trigger();
    const std::string usText = "date,amount\r\n2026-12-13,-1000.50\r\n2027-01-01,1100.00\r\n";
    EXPECT_EQ(ReadWholeFile(folder / "flows.csv").text, usText);

    // A file in the United States forms opens into German rows.
    const std::string american = folder / "american.csv";
    ASSERT_TRUE(ReplaceFileSafely(american, "date,amount\n12/13/2026,\"-1,000.50\"\n").ok);
    platform.openAnswers.push_back(QString::fromStdString(american));
    // Opening replaces the grid, so the second pasted row is gone from row 2.
    window->menus().open->trigger();
    EXPECT_EQ(Cell(0, 0), "13.12.2026");
    EXPECT_EQ(Cell(0, 1), "-1000,50");
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_TRUE(platform.messages.empty());

    platform.printAnswers.push_back(1);
    window->menus().print->trigger();
    ASSERT_EQ(platform.printed.size(), 1u);
    // The printout groups with dots and keeps the no-break space before the euro sign, unlike the
    // answer box's plain text.
    EXPECT_NE(platform.printed[0]->FindText("13.12.2026"), nullptr);
    EXPECT_NE(platform.printed[0]->FindText("-1.000,50"), nullptr);
    EXPECT_NE(platform.printed[0]->FindText("Net = -1.000,50\u00A0\u20AC"), nullptr);
}

}  // namespace
}  // namespace quorvex::testing
