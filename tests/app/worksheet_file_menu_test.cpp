// The File menu's worksheet commands in the real window: when they are
// available, saving and opening worksheet files through the file dialogs, and
// the messages of the failures.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "case_names.h"
#include "cashflow/ui/worksheet_file_commands.h"
#include "cashflow/ui/worksheet_panel.h"
#include "main_window_fixture.h"
#include "save_failure.h"
#include "unprivileged.h"
#include "widgets/text_file_save.h"

namespace quorvex::testing {
namespace {

// Drives the File menu through the scripted platform: each path pushed onto openAnswers or
// saveAnswers is what the next file dialog returns, and a dialog with no answer queued counts as
// cancelled. The enabled states of Save As and Print are recomputed only when the menu drops down,
// so the helpers emit aboutToShow before triggering those items.
class WorksheetFileMenuTest : public MainWindowTest {
protected:
    WorksheetPanel& Sheet() const { return *window->worksheetPanel(); }
    const FileMenu& Menu() const { return window->fileMenu(); }
    // The menu drops down.
    void DropDown() { emit Menu().menu->aboutToShow(); }
    // Writes the amount into column 0 and the count into column 1; the default empty count clears
    // a count the row held.
    void SetRow(int row, const QString& amount, const QString& count = {}) {
        Sheet().SetCellText(row, 0, amount);
        Sheet().SetCellText(row, 1, count);
    }
    // The answer is queued before the trigger because the dialog takes it when it opens, and the
    // drop-down comes first so Save As is enabled by the current rows.
    void SaveAs(const std::string& path) {
        platform.saveAnswers.push_back(QString::fromStdString(path));
        DropDown();
        Menu().saveAs->trigger();
    }
    // Open is enabled from the start, so no drop-down is needed before triggering it.
    void OpenFile(const std::string& path) {
        platform.openAnswers.push_back(QString::fromStdString(path));
        Menu().open->trigger();
    }
    QString Cell(int row, int column) const { return Sheet().CellText(row, column); }

    // A fresh folder for each test; `files / name` yields the full path string used for dialogs
    // and checks.
    TempFolder files;
};

// Save As and Print become available only when row 1 or row 2 holds an amount; an amount in row 3
// alone leaves both disabled.
TEST_F(WorksheetFileMenuTest, SavingAndPrintingNeedAnAmountInRowOneOrTwo) {
    EXPECT_TRUE(Menu().open->isEnabled());
    EXPECT_FALSE(Menu().saveAs->isEnabled());
    EXPECT_FALSE(Menu().print->isEnabled());

    SetRow(3, QStringLiteral("5.00"));
    DropDown();
    EXPECT_FALSE(Menu().saveAs->isEnabled());
    EXPECT_FALSE(Menu().print->isEnabled());

    SetRow(2, QStringLiteral("7.00"));
    DropDown();
    EXPECT_TRUE(Menu().saveAs->isEnabled());
    EXPECT_TRUE(Menu().print->isEnabled());
    // After the check the current cell is row 2, and the entry line shows that row's amount.
    EXPECT_EQ(Sheet().CurrentRow(), 2);
    EXPECT_EQ(Sheet().entryLine()->text(), QStringLiteral("7.00"));

    // Clearing row 2's amount disables Save As again at the next drop-down.
    SetRow(2, {});
    DropDown();
    EXPECT_FALSE(Menu().saveAs->isEnabled());
}

TEST_F(WorksheetFileMenuTest, SaveWritesTheRowsAndAddsTheExtension) {
    SetRow(1, QStringLiteral("-1,000.00"));
    SetRow(2, QStringLiteral("300.00"), QStringLiteral("4"));
    SetRow(3, {}, QStringLiteral("9"));  // after the last amount: not saved
    Sheet().MoveTo(3, 1);
    SaveAs(files / "plan");
    // Each row up to the last amount is written as amount, TAB, count and CRLF, and an empty CRLF
    // line ends the file; row 3 holds only a count and lies past the last amount, so it is left
    // out. ".cal" is added because the typed name had no extension.
    EXPECT_EQ(FileText(files / "plan.cal"), "-1,000.00\t\r\n300.00\t4\r\n\r\n");
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    // The save dialog opens in the program's folder, given with a trailing slash.
    EXPECT_EQ(platform.saveDialogs[0].folder.toStdString(), programFolder.path() + "/");
    EXPECT_TRUE(platform.messages.empty());
    // After saving, the current cell is back at row 1, column 0, with its amount in the entry
    // line.
    EXPECT_EQ(Sheet().CurrentRow(), 1);
    EXPECT_EQ(Sheet().CurrentColumn(), 0);
    EXPECT_EQ(Sheet().entryLine()->text(), QStringLiteral("-1,000.00"));
}

TEST_F(WorksheetFileMenuTest, OverwritingAsksFirst) {
    // The existing name ends in ".Cal", so the extension test ignores case: no "plan.Cal.cal" is
    // created, as the final Names check shows.
    const std::string path = files / "plan.Cal";
    WriteFile(path, "old\t\r\n\r\n");
    SetRow(1, QStringLiteral("12.00"));

    // The queued answer replies to the overwrite question; Cancel leaves the old text untouched.
    platform.answers.push_back(MessageAnswer::Cancel);
    SaveAs(path);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kOverwriteQuestion);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Please Note"));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(FileText(path), "old\t\r\n\r\n");

    platform.answers.push_back(MessageAnswer::Ok);
    SaveAs(path);
    EXPECT_EQ(FileText(path), "12.00\t\r\n\r\n");
    EXPECT_EQ(files.Names(), std::vector<std::string>{"plan.Cal"});
}

// Both dialogs open once and return nothing, so there is no message, no file, and the grid keeps
// row 1's amount.
TEST_F(WorksheetFileMenuTest, CancelledDialogsChangeNothing) {
    SetRow(1, QStringLiteral("12.00"));
    DropDown();
    Menu().saveAs->trigger();  // no answer scripted: cancelled
    Menu().open->trigger();
    EXPECT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.openDialogs.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(Cell(1, 0), QStringLiteral("12.00"));
    EXPECT_TRUE(files.Names().empty());
}

TEST_F(WorksheetFileMenuTest, AFailedSaveIsReportedWithTheFileAndKeepsTheOldFile) {
    SetRow(1, QStringLiteral("12.00"));
    // The folder does not exist; the message names the path with ".cal" already added and ends
    // with the system's reason.
    SaveAs(files / "missing/plan");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.toStdString(), "The worksheet could not be saved to " +
                                                           files / "missing/plan.cal" +
                                                           ": No such file or directory.");

    // The folder is made read-only (0555) so creating the new file is refused, and it is made
    // writable again (0755) before the checks so the temporary folder can be removed; the old file
    // must still hold its old text.
    RunWherePermissionsBind([this] {
        TempFolder locked;
        const std::string path = locked / "plan.cal";
        WriteFile(path, "old\t\r\n\r\n");
        ::chmod(locked.path().c_str(), 0555);
        // The file already exists, so the overwrite question is asked; Ok lets the save go on to
        // the refused write.
        platform.answers.push_back(MessageAnswer::Ok);  // over-write
        SaveAs(path);
        ::chmod(locked.path().c_str(), 0755);
        EXPECT_EQ(FileText(path), "old\t\r\n\r\n");
        EXPECT_EQ(platform.messages.back().text.toStdString(),
                  "The worksheet could not be saved to " + path + ": Permission denied.");
    });
}

// Runs the same save once for each FailedSave case in kFailedSaves.
class WorksheetSaveFaultTest : public WorksheetFileMenuTest,
                               public ::testing::WithParamInterface<FailedSave> {};

TEST_P(WorksheetSaveFaultTest, KeepsTheOldFileAndSaysWhy) {
    SetRow(1, QStringLiteral("12.00"));
    const std::string path = files / "plan.cal";
    SaveOverAFileThatFailsFirst(platform, GetParam(), files, path, "The worksheet",
                                [&] { SaveAs(path); });
    // After the helper has run the save under the given failure, the file is expected to hold the
    // worksheet's current text.
    EXPECT_EQ(FileText(path), "12.00\t\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(Steps, WorksheetSaveFaultTest, ::testing::ValuesIn(kFailedSaves),
                         NameFromCase());

TEST_F(WorksheetFileMenuTest, OpenFillsTheGridAndEnablesNpvAndFv) {
    const std::string path = files / "plan.cal";
    // Rows are read up to the first empty line: a lone CR also ends a line, so row 2 is the empty
    // "\t\r" and row 3 is 300.00 with count 4; the "ignored" line comes after the empty line and
    // is not read.
    WriteFile(path, "-1,000.00\t\r\n\t\r300.00\t4\r\n\r\nignored\t1\r\n");
    SetRow(5, QStringLiteral("99.00"), QStringLiteral("3"));
    // The grid is scrolled and row 5 is filled first, so the checks show that opening empties
    // every cell, resets the row count and returns to the top.
    Sheet().grid()->verticalScrollBar()->setValue(20);
    ASSERT_FALSE(Sheet().analysisButton(Analysis::Npv)->isEnabled());

    OpenFile(path);
    EXPECT_EQ(Cell(1, 0), QStringLiteral("-1,000.00"));
    EXPECT_EQ(Cell(2, 0), QString());
    EXPECT_EQ(Cell(3, 0), QStringLiteral("300.00"));
    EXPECT_EQ(Cell(3, 1), QStringLiteral("4"));
    EXPECT_EQ(Cell(5, 0), QString());  // emptied before reading
    EXPECT_EQ(Cell(5, 1), QString());
    EXPECT_EQ(Sheet().Rows(), WorksheetPanel::kGridRows);
    EXPECT_EQ(Sheet().TopRow(), 1);
    EXPECT_EQ(Sheet().CurrentRow(), 1);
    EXPECT_EQ(Sheet().entryLine()->text(), QStringLiteral("-1,000.00"));
    // Opening a file enables NPV and FV, which were disabled before.
    EXPECT_TRUE(Sheet().analysisButton(Analysis::Npv)->isEnabled());
    EXPECT_TRUE(Sheet().analysisButton(Analysis::Fv)->isEnabled());
    EXPECT_TRUE(platform.messages.empty());
}

// A missing file gives one message with the path and the system's reason; the cells and the
// disabled NPV button stay as they were.
TEST_F(WorksheetFileMenuTest, AFileThatCannotBeReadIsReportedAndTheGridStays) {
    SetRow(1, QStringLiteral("12.00"), QStringLiteral("2"));
    OpenFile(files / "none.cal");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.toStdString(), "The worksheet could not be read from " +
                                                           files / "none.cal" +
                                                           ": No such file or directory.");
    EXPECT_EQ(Cell(1, 0), QStringLiteral("12.00"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("2"));
    EXPECT_FALSE(Sheet().analysisButton(Analysis::Npv)->isEnabled());
}

// A copy of a program, or a file of bare numbers, is no worksheet: the
// message names the file and the reason, and the grid keeps what it held.
TEST_F(WorksheetFileMenuTest, AFileThatIsNoWorksheetIsRefusedAndTheGridStays) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The first text is built with an explicit length of 10 so that its NUL bytes stay in the
    // string instead of ending it.
    const Case cases[] = {
        {"program",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "It holds NUL bytes, so it is no worksheet"},
        {"numbers", "1\n2\n3\n", "No line of it holds a TAB, so it is no worksheet"},
    };
    SetRow(1, QStringLiteral("12.00"), QStringLiteral("2"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the count of one message belongs to that case alone.
        platform.messages.clear();
        const std::string path = files / c.name;
        WriteFile(path, c.text);
        OpenFile(path);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text.toStdString(),
                  "The worksheet could not be read from " + path + ": " + c.reason + ".");
        EXPECT_EQ(Cell(1, 0), QStringLiteral("12.00"));
        EXPECT_EQ(Cell(1, 1), QStringLiteral("2"));
        EXPECT_FALSE(Sheet().analysisButton(Analysis::Npv)->isEnabled());
    }
}

// Row 1 has only a count but lies before the last amount, so it is saved and read back; the edits
// made after the save are replaced by the file, and row 6 is emptied.
TEST_F(WorksheetFileMenuTest, ASavedWorksheetReopensTheSame) {
    SetRow(1, {}, QStringLiteral("3"));
    SetRow(2, QStringLiteral("1,500.00"), QStringLiteral("1"));
    SetRow(4, QStringLiteral("-20.50"), QStringLiteral("12"));
    SaveAs(files / "round");
    SetRow(2, QStringLiteral("8.00"));
    SetRow(6, QStringLiteral("6.00"));
    OpenFile(files / "round.cal");
    EXPECT_EQ(Cell(1, 1), QStringLiteral("3"));
    EXPECT_EQ(Cell(2, 0), QStringLiteral("1,500.00"));
    EXPECT_EQ(Cell(4, 0), QStringLiteral("-20.50"));
    EXPECT_EQ(Cell(4, 1), QStringLiteral("12"));
    EXPECT_EQ(Cell(6, 0), QString());
}

TEST_F(WorksheetFileMenuTest, PrintListsTheRowsAndLeavesTheLastRowsCountCurrent) {
    SetRow(1, QStringLiteral("-1,000.00"));
    SetRow(2, QStringLiteral("300.00"), QStringLiteral("4"));
    SetRow(3, {}, QStringLiteral("9"));  // after the last amount: not printed
    DropDown();
    ASSERT_TRUE(Menu().print->isEnabled());
    // The dialog returns 2 copies; it was offered 1, and the record holds two documents.
    platform.printAnswers.push_back(2);
    Menu().print->trigger();

    EXPECT_EQ(platform.printDialogCopies, std::vector<int>{1});
    ASSERT_EQ(platform.printed.size(), 1u);
    const PrintRecord& record = *platform.printed[0];
    EXPECT_EQ(record.Documents(), 2);  // the copies the dialog asked for
    const std::vector<std::string> lines = record.Document(0);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "0,0 Cash flow");
    // 12 pt on the recording surface: 120 twips a character, 288 a line.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"0,1440 1", "1560,1440 ($1,000.00)", "0,1728 4",
                                        "2160,1728 300.00"}));
    // Printing leaves the last printed row's count cell current: row 2, column 1.
    EXPECT_EQ(Sheet().CurrentRow(), 2);
    EXPECT_EQ(Sheet().CurrentColumn(), 1);
}

TEST_F(WorksheetFileMenuTest, PrintCarriesTheClocksDayWithoutItsTime) {
    // A minute before midnight is still that day.
    platform.clock = FixedClock(MakeDate(2026, 12, 31) + 0.999);
    SetRow(1, QStringLiteral("5.00"));
    DropDown();
    platform.printAnswers.push_back(1);
    Menu().print->trigger();
    ASSERT_EQ(platform.printed.size(), 1u);
    const std::vector<std::string> lines = platform.printed[0]->Document(0);
    ASSERT_GE(lines.size(), 2u);
    // The date begins 9 characters (1080 twips) in on the first line, padded with spaces before
    // the date.
    EXPECT_EQ(lines[1], "1080,0      12/31/2026");
}

// No copies are queued, so the print dialog is cancelled: it is shown once, nothing is printed and
// no message appears.
TEST_F(WorksheetFileMenuTest, ACancelledPrintDialogPrintsNothing) {
    SetRow(1, QStringLiteral("5.00"));
    DropDown();
    Menu().print->trigger();
    EXPECT_EQ(platform.printDialogCopies.size(), 1u);
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace quorvex::testing
