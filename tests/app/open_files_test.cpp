// Files opened from outside the File menu's dialogs: a file named at start or
// dropped on the window opens as a loan or a worksheet by its kind; a file that
// is neither, or broken, changes nothing and says why; and the worksheets used
// are listed under Recent Files.

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

#include "amortization/loan_file.h"
#include "amortization/ui/amortization_window.h"
#include "cashflow/ui/worksheet_panel.h"
#include "main_window_fixture.h"
#include "widgets/recent_files_menu.h"

namespace quorvex::testing {
namespace {

using amortization::LoanField;

// Adds a second temporary folder for the test's documents and for the user config folder.
class OpenFilesTest : public MainWindowTest {
protected:
    void SetUp() override {
        // Set before the base SetUp builds the window, so the window built there sees this config
        // folder. The recent-worksheets file is later read from it.
        platform.userConfigFolder = QString::fromStdString(files / "config");
        MainWindowTest::SetUp();
    }

    // Writes a loan file through LoanFileText and returns its full path. The tests read back
    // Principal "1000", Rate "12", Payment "88.85", TermCell(1, 1) "9.5" and the header "Smith".
    std::string SaveLoan(const std::string& name) {
        amortization::LoanFile loan;
        loan.header = "Smith";
        loan.loan.fields = {"1/31/1997", "1000", "12", "12", "88.85"};
        loan.loan.terms[0] = {"2", "9.5", "50"};
        WriteFile(files / name, amortization::LoanFileText(loan));
        return files / name;
    }

    std::string SaveWorksheet(const std::string& name) {
        // Each line holds an amount, a tab and a count, ended by CRLF. The first line reads back
        // as row 1 (Cell(1, 0) is "-1,000.00") and the second as row 2 (Cell(2, 1) is "4").
        WriteFile(files / name, "-1,000.00\t\r\n300.00\t4\r\n\r\n");
        return files / name;
    }

    // Drops the files on a control of the window as a file manager would.
    void Drop(QWidget* target, const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        data.setUrls(urls);
        // The drop also carries the first path as plain text, so a text field that took it as text
        // would show the path. FilesDroppedOnTheWindowOpen checks that it does not.
        data.setText(QString::fromStdString(paths.front()));
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // The enter event must be accepted; otherwise Qt would never deliver the drop in real use.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // The files open once the drop has ended.
        QCoreApplication::processEvents();
    }

    // Reads a worksheet cell through the panel, where row 1 is the first data row.
    QString Cell(int row, int column) const {
        return window->worksheetPanel()->CellText(row, column);
    }

    TempFolder files;
};

TEST_F(OpenFilesTest, TheFilesNamedAtStartAreTheWordsAfterTheProgram) {
    // The first word, the program itself, is dropped. The rest keep their order, and relative
    // names are passed through unchanged.
    EXPECT_EQ(FilesNamedOnCommandLine({"quorvex", "/a/plan.cal", "b.qloan"}),
              (QStringList{"/a/plan.cal", "b.qloan"}));
    EXPECT_TRUE(FilesNamedOnCommandLine({"quorvex"}).isEmpty());
}

TEST_F(OpenFilesTest, ALoanOpensInTheAmortizationWindow) {
    // The amortization window exists only once a loan has been opened.
    EXPECT_EQ(window->amortizationWindow(), nullptr);
    window->OpenFile(QString::fromStdString(SaveLoan("smith.qloan")));
    EXPECT_TRUE(platform.messages.empty());
    AmortizationWindow* loan = window->amortizationWindow();
    ASSERT_NE(loan, nullptr);
    EXPECT_TRUE(loan->isVisible());
    EXPECT_EQ(loan->field(LoanField::Payment)->text(), "88.85");
    EXPECT_EQ(loan->TermCell(1, 1), "9.5");
    EXPECT_EQ(loan->headerBox()->toPlainText(), "Smith");
    // Loans go on the amortization window's own recent list, not on the main window's Recent
    // Files.
    EXPECT_EQ(loan->recentLoans().Paths().front().toStdString(), files / "smith.qloan");
}

TEST_F(OpenFilesTest, ALoanIsKnownByItsFirstLineWhateverItsName) {
    // The ".txt" extension does not stop the file from opening as a loan; the file's content
    // decides its kind.
    const std::string path = SaveLoan("smith.txt");
    window->OpenFile(QString::fromStdString(path));
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_NE(window->amortizationWindow(), nullptr);
    EXPECT_EQ(window->amortizationWindow()->field(LoanField::Principal)->text(), "1000");
}

TEST_F(OpenFilesTest, AWorksheetOpensInTheWorksheetPanelAndIsListed) {
    // The mixed-case ".Cal" extension is still taken as a worksheet, and the listed path keeps the
    // name exactly as given.
    window->OpenFile(QString::fromStdString(SaveWorksheet("plan.Cal")));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(Cell(1, 0), "-1,000.00");
    EXPECT_EQ(Cell(2, 1), "4");
    EXPECT_EQ(window->amortizationWindow(), nullptr);
    EXPECT_EQ(window->recentFiles().Paths(),
              QStringList{QString::fromStdString(files / "plan.Cal")});
}

TEST_F(OpenFilesTest, AFileOfNeitherKindOrBrokenChangesNothing) {
    // The cell is set beforehand so that any failed open that touched the worksheet would show up
    // in the final check.
    window->worksheetPanel()->SetCellText(1, 0, QStringLiteral("5.00"));
    WriteFile(files / "notes.txt", "hello\n");
    WriteFile(files / "broken.qloan", "quorvex-loan 1\nrate=x\n");
    const std::pair<std::string, std::string> cases[] = {
        {files / "notes.txt",
         files / "notes.txt" +
             " could not be opened: Quorvex opens worksheets (.cal) and loans (.qloan)."},
        {files / "gone.cal", files / "gone.cal" + " could not be opened: there is no such file."},
        {files / "broken.qloan", "The loan could not be read from " + files / "broken.qloan" +
                                     ": line 2: rate \"x\" is not a figure."},
    };
    for (const auto& [path, message] : cases) {
        // Cleared for each case, so every failed open must produce exactly one message of its own.
        platform.messages.clear();
        window->OpenFile(QString::fromStdString(path));
        ASSERT_EQ(platform.messages.size(), 1u) << path;
        EXPECT_EQ(platform.messages[0].text.toStdString(), message);
    }
    EXPECT_EQ(window->amortizationWindow(), nullptr);
    EXPECT_EQ(Cell(1, 0), "5.00");
    // Failed opens never reach the Recent Files list.
    EXPECT_TRUE(window->recentFiles().Paths().isEmpty());
}

TEST_F(OpenFilesTest, FilesDroppedOnTheWindowOpen) {
    const std::string loan = SaveLoan("smith.qloan");
    const std::string sheet = SaveWorksheet("plan.cal");
    // On a text field too, which would otherwise take the path as text.
    QLineEdit* entry = window->worksheetPanel()->entryLine();
    entry->clear();
    // One drop carrying both a loan and a worksheet opens both files.
    Drop(entry, {loan, sheet});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(entry->text().contains(QStringLiteral("smith"))) << entry->text().toStdString();
    EXPECT_EQ(Cell(1, 0), "-1,000.00");
    ASSERT_NE(window->amortizationWindow(), nullptr);
    EXPECT_EQ(window->amortizationWindow()->field(LoanField::Rate)->text(), "12");

    Drop(window.get(), {files / "missing.qloan"});
    // The messages were empty before this drop, so the single message comes from the missing file.
    ASSERT_EQ(platform.messages.size(), 1u);
}

TEST_F(OpenFilesTest, RecentFilesListsTheWorksheetsUsed) {
    const FileMenu& file = window->fileMenu();
    EXPECT_EQ(file.recentFiles->title(), "&Recent Files");
    // Right after Save Tape.
    const QList<QAction*> items = file.menu->actions();
    // Recent Files must sit directly after Save Tape in the File menu.
    EXPECT_EQ(items.indexOf(file.recentFiles->menuAction()), items.indexOf(file.saveTape) + 1);

    // The queued answer stands in for the user's choice in the Open dialog that open triggers.
    platform.openAnswers.push_back(QString::fromStdString(SaveWorksheet("a.cal")));
    file.open->trigger();
    window->worksheetPanel()->SetCellText(1, 0, QStringLiteral("7.00"));
    platform.saveAnswers.push_back(QString::fromStdString(files / "b"));
    // Emitted as opening the menu would, so whatever the menu updates on show runs before Save As
    // is triggered.
    emit file.menu->aboutToShow();
    file.saveAs->trigger();
    // Saving as "b" adds the ".cal" extension, and the newest entry comes first: b.cal, then
    // a.cal.
    EXPECT_EQ(window->recentFiles().Paths(),
              (QStringList{QString::fromStdString(files / "b.cal"),
                           QString::fromStdString(files / "a.cal")}));
    // The list is stored one path per line, with a final newline, in the config folder set in
    // SetUp.
    EXPECT_EQ(FileText(files / "config/recent-worksheets"),
              files / "b.cal" + "\n" + files / "a.cal" + "\n");

    // Chosen, a.cal opens again; gone, it leaves the list with a message.
    emit file.recentFiles->aboutToShow();
    // Emitting aboutToShow rebuilds the items from the list. Index 1 is a.cal here; reopening it
    // moves it first, so index 1 at the next call is b.cal.
    file.recentFiles->actions().at(1)->trigger();
    EXPECT_EQ(Cell(1, 0), "-1,000.00");
    ::unlink((files / "b.cal").c_str());
    emit file.recentFiles->aboutToShow();
    file.recentFiles->actions().at(1)->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.toStdString(),
              files / "b.cal" + " is no longer there; it has been taken off the list.");
    // Only the missing b.cal leaves the list, and a.cal stays on it.
    EXPECT_EQ(window->recentFiles().Paths(), QStringList{QString::fromStdString(files / "a.cal")});
}

}  // namespace
}  // namespace quorvex::testing
