/*
 * Carries the worksheet between the grid, worksheet files and the printer. Saving converts the
 * cells to the file's number forms and single-byte text through FileRows before writing. Opening
 * reads the file and converts its rows back to the user's forms through CellRows before loading
 * them. A successful save or open passes the path to the fileUsed_ callback when one is set.
 * PrepareMenu decides from the first column of rows 1 and 2 whether saving and printing apply, and
 * moves the cell as it checks.
 */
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

// The dialog filter accepts the extension in either capitalisation.
const QString kFilter = QStringLiteral("Cash flow (*.Cal *.cal)");

// The worksheet's texts as the file's single-byte text, numbers in the
// United States forms the file always holds.
std::vector<cashflow::WorksheetRow> FileRows(const WorksheetPanel& worksheet, const Locale& forms) {
    // toLatin1 cannot keep characters outside Latin-1; Qt replaces each with a question mark.
    const auto latin1 = [](const std::string& text) {
        return QString::fromStdString(text).toLatin1().toStdString();
    };
    std::vector<cashflow::WorksheetRow> rows;
    for (const cashflow::WorksheetRow& row : cashflow::RowsInFileForms(worksheet.DataRows(), forms))
        rows.push_back({latin1(row.amount), latin1(row.count)});
    return rows;
}

// A file's single-byte texts as the cells hold text, numbers in the user's forms.
std::vector<cashflow::WorksheetRow> CellRows(const std::vector<cashflow::WorksheetRow>& fileRows,
                                             const Locale& forms) {
    std::vector<cashflow::WorksheetRow> rows;
    rows.reserve(fileRows.size());
    for (const cashflow::WorksheetRow& row : fileRows) {
        // fromLatin1 maps every byte to one character, so any file bytes can be read back.
        rows.push_back({QString::fromLatin1(row.amount).toStdString(),
                        QString::fromLatin1(row.count).toStdString()});
    }
    return cashflow::RowsInUserForms(rows, forms);
}

}  // namespace

bool WorksheetFileCommands::PrepareMenu() {
    // Trace: row 1 empty moves on to row 2; if row 2 is empty too, the result is false and the
    // cell stays on row 2.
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
    // A cancelled dialog saves nothing and leaves the cell where it was.
    if (!chosen)
        return;
    // The chosen name goes through WithWorksheetExtension, and this adjusted path is the one
    // written and passed to the callback.
    const QString path =
        QString::fromStdString(cashflow::WithWorksheetExtension(chosen->toStdString()));
    // A failed write returns before the callback and the move to the first cell.
    if (!SaveTextFile(platform_, path,
                      cashflow::WorksheetFileText(FileRows(worksheet_, platform_.RegionalForms())),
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
    // A read failure shows a message and returns false with the grid left unloaded.
    if (!read.ok) {
        platform_.ShowMessage(QString::fromStdString(cashflow::WorksheetReadFailureText(
                                  path.toStdString(), read.error)),
                              {}, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    worksheet_.LoadRows(CellRows(read.rows, platform_.RegionalForms()));
    if (fileUsed_)
        fileUsed_(path);
    return true;
}

void WorksheetFileCommands::Print() {
    std::optional<PrintJob> job = platform_.ChoosePrinter(1);
    // No print job means the user cancelled; nothing is printed and the cell stays.
    if (!job)
        return;
    const std::vector<cashflow::WorksheetRow>& rows = worksheet_.DataRows();
    // printed stays 0 if the first copy throws; otherwise it holds the value from the last copy
    // that finished.
    int printed = 0;
    try {
        // Every copy the user asked for, each a document of its own.
        for (int copy = 0; copy < job->copies; ++copy)
            printed = cashflow::PrintWorksheet(*job->surface, rows, platform_.LocalClock().Today(),
                                               platform_.RegionalForms());
    } catch (const std::exception& error) {
        // The exception leaves the loop, so no further copies are printed after the message.
        platform_.ShowMessage(QString::fromUtf8(error.what()), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
    }
    // Reading the rows leaves the worksheet on the last printed row's count.
    if (printed > 0)
        worksheet_.MoveTo(printed, 1);
}

}  // namespace quorvex
