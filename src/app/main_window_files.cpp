// Files opened from outside the File menu's dialogs: the recent worksheets, a
// file given on the command line and files dropped on the window.

#include <QAction>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMenu>

#include "amortization/ui/amortization_window.h"
#include "amortization/ui/loan_file_open.h"
#include "app/main_window.h"
#include "cashflow/ui/worksheet_file_commands.h"
#include "widgets/file_drop_target.h"
#include "widgets/platform.h"
#include "widgets/recent_files_menu.h"

namespace quorvex {

void MainWindow::wireOpenFiles() {
    recentFiles_ =
        new RecentFilesMenu(platform_, *fileMenu_.recentFiles, QStringLiteral("recent-worksheets"),
                            [this](const QString& path) { worksheetFile_->OpenFile(path); });
    worksheetFile_->SetFileUsed([this](const QString& path) { recentFiles_->Note(path); });
    new FileDropTarget(*this, [this](const QString& path) { OpenFile(path); });
}

AmortizationWindow* MainWindow::amortizationWindow() const {
    return amortization_;
}

void MainWindow::OpenFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        platform_.ShowMessage(
            QStringLiteral("%1 could not be opened: there is no such file.").arg(path), {},
            MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    if (IsLoanFile(path)) {
        // Read first, so that a file that cannot be read leaves the loan
        // window as it was, closed or open.
        const std::optional<amortization::LoanFile> loan = ReadLoanFileOrTell(platform_, path);
        if (!loan)
            return;
        ShowAmortization();
        amortization_->ShowOpenedLoan(*loan, path);
        return;
    }
    if (QFileInfo(path).suffix().compare(QStringLiteral("cal"), Qt::CaseInsensitive) == 0) {
        worksheetFile_->OpenFile(path);
        return;
    }
    platform_.ShowMessage(
        QStringLiteral("%1 could not be opened: Quorvex opens worksheets (.cal) and loans "
                       "(.qloan).")
            .arg(path),
        {}, MessageIcon::Exclamation, MessageButtons::Ok);
}

QStringList FilesNamedOnCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A worksheet or loan to open"));
    // An option the program does not know is passed over; the files still open.
    parser.parse(arguments);
    return parser.positionalArguments();
}

}  // namespace quorvex
