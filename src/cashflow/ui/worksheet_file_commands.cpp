#include "cashflow/ui/worksheet_file_commands.h"

#include <QFileInfo>
#include <vector>

#include "cashflow/ui/worksheet_panel.h"
#include "cashflow/worksheet_file.h"
#include "widgets/platform.h"

namespace quorvex {

namespace {

const QString kFilter = QStringLiteral("Cash flow (*.Cal *.cal)");

// The grid's texts as the file's single-byte text.
std::vector<cashflow::WorksheetRow> FileRows(const WorksheetPanel& worksheet) {
    std::vector<cashflow::WorksheetRow> rows;
    for (int row = 1; row < worksheet.Rows(); ++row)
        rows.push_back({worksheet.CellText(row, 0).toLatin1().toStdString(),
                        worksheet.CellText(row, 1).toLatin1().toStdString()});
    return rows;
}

}  // namespace

bool WorksheetFileCommands::PrepareMenu() {
    worksheet_.MoveTo(1, 0);
    if (worksheet_.CellText(1, 0).isEmpty()) {
        worksheet_.MoveTo(2, 0);
        if (worksheet_.CellText(2, 0).isEmpty())
            return false;
    }
    return true;
}

void WorksheetFileCommands::Save() {
    const std::optional<QString> chosen = platform_.ChooseFileToSave({folder_, kFilter});
    if (!chosen)
        return;
    const QString path =
        QString::fromStdString(cashflow::WithWorksheetExtension(chosen->toStdString()));
    if (QFileInfo::exists(path) &&
        platform_.ShowMessage(kOverwriteQuestion, kOverwriteTitle, MessageIcon::Exclamation,
                              MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    const FileResult saved = cashflow::SaveWorksheetFile(path.toStdString(), FileRows(worksheet_));
    if (!saved.ok) {
        platform_.ShowMessage(QStringLiteral("The worksheet could not be saved to %1: %2.")
                                  .arg(path, QString::fromStdString(saved.error)),
                              {}, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    worksheet_.GoToFirstCell();
}

void WorksheetFileCommands::Open() {
    worksheet_.ScrollToTop();
    const std::optional<QString> chosen = platform_.ChooseFileToOpen({folder_, kFilter});
    if (!chosen)
        return;
    const cashflow::WorksheetFileRead read =
        cashflow::ReadWorksheetFile(chosen->toStdString(), worksheet_.Rows() - 1);
    if (!read.ok) {
        platform_.ShowMessage(QStringLiteral("The worksheet could not be read from %1: %2.")
                                  .arg(*chosen, QString::fromStdString(read.error)),
                              {}, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    worksheet_.LoadRows(read.rows);
}

void WorksheetFileCommands::Print(const QDate&) {}

}  // namespace quorvex
