// Open Loan, Save Loan As and the recent loans of the Amortization Tables
// window: a saved loan opened in a new window shows the same schedule, a file
// that cannot be read changes nothing and says why, and the recent loans list
// the files used, dropping one that has gone away.

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <fstream>

#include "amortization/loan_file.h"
#include "amortization/ui/schedule_table_model.h"
#include "amortization/ui/subsequent_terms_model.h"
#include "amortization_window_fixture.h"
#include "case_names.h"
#include "temp_folder.h"
#include "widgets/recent_files_menu.h"

namespace quorvex::testing {
namespace {

using amortization::LoanField;

class LoanFileWindowTest : public AmortizationWindowTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the window it builds keeps its recent loans under this
        // test's folder, in config/recent-loans as checked later.
        platform.userConfigFolder = QString::fromStdString(folder / "config");
        AmortizationWindowTest::SetUp();
    }

    // A loan typed into the window, every kind of input used.
    void TypeLoan() {
        // Return in the header box starts a second line, which gives the two-line header checked
        // after reopening.
        TypeInto(window->headerBox(), QStringLiteral("Smith mortgage"));
        QTest::keyClick(window->headerBox(), Qt::Key_Return);
        QTest::keyClicks(window->headerBox(), QStringLiteral("First National"));
        // Date, principal, rate, number of payments and payment, in the window's order.
        FillLoan("1/31/1997", "1000", "12", "12", "88.85");
        // Quarterly terms relabel the payments caption "Quarters". Later checks use that caption
        // to tell whether options were applied.
        QTest::mouseClick(window->termOption(amortization::TermKind::Quarterly), Qt::LeftButton);
        QTest::mouseClick(window->timingOption(amortization::Timing::BeginningOfPeriod),
                          Qt::LeftButton);
        // Fills subsequent row 2 with payments, rate and payment, leaving the other rows empty.
        // Its rate is read back as TermCell(2, 1).
        EnterTerm(2, "4", "9.5", "60");
    }

    void SaveAs(const std::string& path) {
        // The queued path is taken as the answer of the save dialog that the menu item opens.
        platform.saveAnswers.push_back(QString::fromStdString(path));
        window->fileMenu().saveLoanAs->trigger();
    }
    void Open(const std::string& path) {
        platform.openAnswers.push_back(QString::fromStdString(path));
        window->fileMenu().openLoan->trigger();
    }

    // The table view's lines after View.
    std::vector<std::string> ViewedLines() {
        // View is clicked first so the model holds the schedule of the current inputs.
        Click(window->viewButton());
        std::vector<std::string> lines;
        const ScheduleTableModel& model = tableView->lines();
        for (int row = 0; row < model.rowCount(); ++row) {
            std::string line;
            // A "|" follows each cell, so one string per row compares whole schedules, empty cells
            // included.
            for (int column = 0; column < ScheduleTableModel::kColumns; ++column)
                line += model.Cell(row, column) + "|";
            lines.push_back(line);
        }
        return lines;
    }

    // A second window, as after the program started again.
    void StartAgain() {
        // Both windows are deleted and the base SetUp builds fresh ones. The config folder and
        // saved files stay, as they would across a restart.
        delete window.data();
        delete tableView.data();
        AmortizationWindowTest::SetUp();
    }

    QStringList RecentItems() {
        // Emitting aboutToShow by hand has the menu rebuild its items as it would when opened.
        // This matters after a file has been deleted.
        emit window->fileMenu().recentLoans->aboutToShow();
        QStringList items;
        for (const QAction* item : window->fileMenu().recentLoans->actions())
            items << item->text();
        return items;
    }

    // Holds the saved loans and, in its config subfolder, the configuration. As a member it exists
    // before SetUp points the platform at it.
    TempFolder folder;
};

TEST_F(LoanFileWindowTest, ASavedLoanOpensAgainWithTheSameSchedule) {
    TypeLoan();
    const amortization::LoanFile typed = window->CurrentLoanFile();
    const std::vector<std::string> schedule = ViewedLines();
    // Only a schedule of several lines makes the final comparison tell anything.
    ASSERT_GT(schedule.size(), 5u);
    // Saved without an extension; the window adds .qloan, as the next check shows.
    SaveAs(folder / "smith");
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_TRUE(FileExists(folder / "smith.qloan"));
    EXPECT_EQ(platform.saveDialogs.back().filter, "Loan files (*.qloan)");

    StartAgain();
    Open(folder / "smith.qloan");
    EXPECT_TRUE(platform.messages.empty());
    // The restarted window's inputs equal those typed before saving, subsequent terms and options
    // included.
    EXPECT_EQ(window->CurrentLoanFile(), typed);
    EXPECT_EQ(window->headerBox()->toPlainText(), "Smith mortgage\nFirst National");
    EXPECT_EQ(window->TermCell(2, 1), "9.5");
    // Opening does what choosing the options does.
    EXPECT_EQ(window->fieldCaption(LoanField::Payments)->text(), "Quarters");
    EXPECT_TRUE(window->timingOption(amortization::Timing::BeginningOfPeriod)->isChecked());
    EXPECT_EQ(ViewedLines(), schedule);
    // The dialog opens where the last loan was.
    EXPECT_EQ(platform.openDialogs.back().folder, QString::fromStdString(folder.path()));
}

TEST_F(LoanFileWindowTest, SaveAsKeepsAnExtensionGivenAndAsksBeforeReplacing) {
    TypeLoan();
    // An extension the user gives is kept, with no .qloan added after it.
    SaveAs(folder / "smith.loan");
    EXPECT_TRUE(FileExists(folder / "smith.loan"));
    WriteFile(folder / "old.qloan", "old");
    // Cancel is queued for the question asked before replacing. One message shown and the old text
    // intact show the save did not happen.
    platform.answers.push_back(MessageAnswer::Cancel);
    SaveAs(folder / "old.qloan");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Please Note");
    EXPECT_EQ(FileText(folder / "old.qloan"), "old");
}

struct BrokenFile {
    const char* name;
    // The file's text; a file of `size` bytes holding nothing when empty.
    std::string text;
    std::string reason;
    // When above zero, the file is made empty and grown to this many bytes with truncate, which
    // fills it with zero bytes. No text of that size is built in memory.
    long long size = 0;
};

class LoanFileRefused : public LoanFileWindowTest,
                        public ::testing::WithParamInterface<BrokenFile> {};

std::string KnownLoan() {
    amortization::LoanFile file;
    // Every other input keeps its default: empty header and terms, monthly terms and due at the
    // end. That gives 27 lines: the version line, eight single keys and eighteen term keys.
    file.loan.fields = {"2/1/2027", "250,000", "6.5", "360", ""};
    return amortization::LoanFileText(file);
}

// Replaces only the first occurrence of from.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST_P(LoanFileRefused, WithAMessageAndNothingChanged) {
    const BrokenFile& c = GetParam();
    const std::string path = folder / "broken.qloan";
    if (c.size > 0) {
        WriteFile(path, "");
        ASSERT_EQ(::truncate(path.c_str(), c.size), 0);
    } else {
        WriteFile(path, c.text);
    }
    // A loan is typed and a residual is set first, so the checks can tell whether the failed open
    // touched them. The residual is not part of a LoanFile and is checked on its own.
    TypeLoan();
    const amortization::LoanFile before = window->CurrentLoanFile();
    window->residualBox()->setText(QStringLiteral("0.05"));

    Open(path);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.toStdString(),
              "The loan could not be read from " + path + ": " + c.reason + ".");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    // After the refusal, the inputs, the residual, the Quarters caption and an empty recent list
    // show that nothing was applied or remembered.
    EXPECT_EQ(window->CurrentLoanFile(), before);
    EXPECT_EQ(window->residualBox()->text(), "0.05");
    EXPECT_EQ(window->fieldCaption(LoanField::Payments)->text(), "Quarters");
    EXPECT_TRUE(window->recentLoans().Paths().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoanFileRefused,
    ::testing::Values(
        BrokenFile{"rate missing", Replaced(KnownLoan(), "rate=6.5\n", ""),
                   "the line for rate is missing"},
        BrokenFile{"principal unreadable", Replaced(KnownLoan(), "250,000", "lots"),
                   "line 6: principal \"lots\" is not a figure"},
        BrokenFile{"payments out of range", Replaced(KnownLoan(), "=360", "=9E999"),
                   "line 7: payments \"9E999\" is out of range"},
        BrokenFile{"term out of range", Replaced(KnownLoan(), "monthly", "daily"),
                   "line 4: term \"daily\" is not \"monthly\", \"quarterly\", \"annual\" or "
                   "\"biweekly\""},
        BrokenFile{"unknown key", KnownLoan() + "balloon=5000\n",
                   "line 28: the key \"balloon\" is unknown"},
        BrokenFile{"newer version", Replaced(KnownLoan(), "quorvex-loan 1", "quorvex-loan 3"),
                   "the file is in format 3, written by a newer version of Quorvex; this "
                   "version reads format 1 and older"},
        BrokenFile{"binary junk",
                   std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0",
                               11),
                   "this is not a Quorvex loan file: it holds binary data"},
        BrokenFile{"a worksheet", "500.00\t\r\n-100.00\t3\r\n\r\n",
                   "this is not a Quorvex loan file"},
        BrokenFile{"100 MB", "", "the file is larger than 64 KB", 100LL * 1024 * 1024}),
    NameFromCase());

TEST_F(LoanFileWindowTest, AMissingFileIsRefusedToo) {
    // Opens a path with no dialog. The reason given is the system's text for a file that does not
    // exist.
    window->OpenLoanFile(QString::fromStdString(folder / "gone.qloan"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.toStdString(), "The loan could not be read from " +
                                                           (folder / "gone.qloan") +
                                                           ": No such file or directory.");
}

TEST_F(LoanFileWindowTest, RecentLoansListTheFilesUsedAndDropOneGone) {
    // An empty list shows a single "(none)" item.
    EXPECT_EQ(RecentItems(), QStringList{"(none)"});
    TypeLoan();
    SaveAs(folder / "a.qloan");
    // The & in this name must show as itself, so the menu doubles it. Items are numbered &1, &2
    // with the most recently used first, which puts a.qloan, opened last, on top.
    SaveAs(folder / "b&c.qloan");
    Open(folder / "a.qloan");
    EXPECT_EQ(RecentItems(),
              (QStringList{QString::fromStdString("&1 " + (folder / "a.qloan")),
                           QString::fromStdString("&2 " + (folder / "b&&c.qloan"))}));
    // Kept in the configuration folder, apart from the settings file.
    EXPECT_EQ(FileText(folder / "config/recent-loans"),
              (folder / "a.qloan") + "\n" + (folder / "b&c.qloan") + "\n");

    // A new window lists them too; choosing one opens it.
    StartAgain();
    // Clear empties the fields, so the principal read next can only come from the opened file.
    window->Clear();
    // Item 1 is b&c.qloan; opening it moves it to the front of the list.
    window->fileMenu().recentLoans->actions().at(1)->trigger();
    EXPECT_EQ(Text(LoanField::Principal), "1000");
    EXPECT_EQ(window->recentLoans().Paths().front().toStdString(), folder / "b&c.qloan");

    ::unlink((folder / "a.qloan").c_str());
    // After the deletion the rebuilt menu still lists a.qloan second. Choosing it finds the file
    // gone.
    RecentItems();
    window->Clear();
    window->fileMenu().recentLoans->actions().at(1)->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.toStdString(),
              (folder / "a.qloan") + " is no longer there; it has been taken off the list.");
    // The missing file leaves the fields as Clear left them, drops off the menu and is removed
    // from the stored list.
    EXPECT_EQ(Text(LoanField::Principal), "");
    EXPECT_EQ(RecentItems().size(), 1);
    EXPECT_EQ(FileText(folder / "config/recent-loans"), (folder / "b&c.qloan") + "\n");
}

TEST_F(LoanFileWindowTest, FileItemsHaveTheirKeysAndClashWithNone) {
    const auto& file = window->fileMenu();
    EXPECT_EQ(file.openLoan->text(), QStringLiteral("&Open Loan\u2026"));
    EXPECT_EQ(file.openLoan->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(file.saveLoanAs->text(), QStringLiteral("Save Loan &As\u2026"));
    EXPECT_EQ(file.saveLoanAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(file.recentLoans->title(), "Recent &Loans");
    // The specified items keep their places at the top of the menu.
    EXPECT_EQ(file.menu->actions().at(0), file.print);
    EXPECT_EQ(file.menu->actions().at(1), file.view);
    QSet<QString> shortcuts;
    // Collects the shortcut of every action the window owns and fails on any key sequence seen
    // twice.
    for (const QAction* item : window->findChildren<QAction*>()) {
        const QString key = item->shortcut().toString();
        if (key.isEmpty())
            continue;
        EXPECT_FALSE(shortcuts.contains(key)) << key.toStdString();
        shortcuts.insert(key);
    }
    // Ctrl+O works from a loan field, as the menu's other shortcuts do.
    platform.openAnswers.push_back({});
    Field(LoanField::Rate)->setFocus();
    QTest::keyClick(Field(LoanField::Rate), Qt::Key_O, Qt::ControlModifier);
    // One dialog opened shows the shortcut reached the menu action while focus was in a loan
    // field.
    EXPECT_EQ(platform.openDialogs.size(), 1u);
}

}  // namespace
}  // namespace quorvex::testing
