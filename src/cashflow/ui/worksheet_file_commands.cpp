#include "cashflow/ui/worksheet_file_commands.h"

#include <exception>
#include <vector>

#include "cashflow/ui/worksheet_panel.h"
#include "cashflow/worksheet_file.h"
#include "cashflow/worksheet_report.h"
#include "core/dates.h"
#include "widgets/platform.h"
#include "widgets/text_file_save.h"

namespace quorvex {

namespace {

const QString kFilter = QStringLiteral("Cash flow (*.Cal *.cal)");

// The worksheet's texts as the file's single-byte text.
std::vector<cashflow::WorksheetRow> FileRows(const WorksheetPanel& worksheet) {
    const auto latin1 = [](const std::string& text) {
        return QString::fromStdString(text).toLatin1().toStdString();
    };
    std::vector<cashflow::WorksheetRow> rows;
    for (const cashflow::WorksheetRow& row : worksheet.DataRows())
        rows.push_back({latin1(row.amount), latin1(row.count)});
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
    if (!SaveTextFile(platform_, path, cashflow::WorksheetFileText(FileRows(worksheet_)),
                      QStringLiteral("The worksheet")))
        return;
    if (fileUsed_)
        fileUsed_(path);
    worksheet_.GoToFirstCell();
}

void WorksheetFileCommands::Open() {
    worksheet_.ScrollToTop();
    const std::optional<QString> chosen = platform_.ChooseFileToOpen({folder_, kFilter});
    if (chosen)
        OpenFile(*chosen);
}

bool WorksheetFileCommands::OpenFile(const QString& path) {
    const cashflow::WorksheetFileRead read =
        cashflow::ReadWorksheetFile(path.toStdString(), worksheet_.Rows() - 1);
    if (!read.ok) {
        platform_.ShowMessage(QString::fromStdString(cashflow::WorksheetReadFailureText(
                                  path.toStdString(), read.error)),
                              {}, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    worksheet_.LoadRows(read.rows);
    if (fileUsed_)
        fileUsed_(path);
    return true;
}

void WorksheetFileCommands::Print() {
    std::optional<PrintJob> job = platform_.ChoosePrinter(1);
    if (!job)
        return;
    const std::vector<cashflow::WorksheetRow>& rows = worksheet_.DataRows();
    int printed = 0;
    try {
        // Every copy the user asked for, each a document of its own.
        for (int copy = 0; copy < job->copies; ++copy)
            printed = cashflow::PrintWorksheet(*job->surface, rows, platform_.LocalClock().Today());
    } catch (const std::exception& error) {
        platform_.ShowMessage(QString::fromUtf8(error.what()), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
    }
    // Reading the rows leaves the worksheet on the last printed row's count.
    if (printed > 0)
        worksheet_.MoveTo(printed, 1);
}

}  // namespace quorvex
