// The commands of the Dated Cash Flows window: the answers, paste, the CSV
// files and printing.

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <exception>

#include "core/calc_error.h"
#include "core/safe_file.h"
#include "dated/dated_analysis.h"
#include "dated/dated_paste.h"
#include "dated/dated_report.h"
#include "dated/ui/dated_table_model.h"
#include "dated/ui/dated_window.h"
#include "widgets/edit_controller.h"
#include "widgets/platform.h"
#include "widgets/text_file_save.h"

namespace quorvex {

namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Joins the answer lines with LF alone and no final line ending, so the answer box shows one
// answer per line; an empty list gives an empty text.
QString JoinLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines)
        joined << FromStd(line);
    return joined.join(QLatin1Char('\n'));
}

}  // namespace

// Every read or write of a grid cell, field or answer goes through these forms, while the CSV
// reading below is given Locale::UnitedStates() instead.
const Locale& DatedWindow::forms() const {
    return platform_.RegionalForms();
}

void DatedWindow::showProblem(const QString& text) {
    platform_.ShowMessage(text, {}, MessageIcon::Exclamation, MessageButtons::Ok);
}

void DatedWindow::commitOpenEditor() {
    // A cell being edited counts as typed: its editor hands its text over
    // only once it closes, which the commands do not wait for.
    if (QWidget* editor = flowGrid_->indexWidget(flowGrid_->currentIndex()))
        QMetaObject::invokeMethod(flowGrid_, "commitData", Q_ARG(QWidget*, editor));
}

void DatedWindow::Calculate() {
    // Committing first means the cell still being typed in is read along with the rest of the
    // rows.
    commitOpenEditor();
    try {
        const dated::DatedAnswers answers = dated::AnswerDatedQuestion(
            {session_.Rows(), session_.RateText(), session_.DateText(), true, forms()});
        answerBox_->setPlainText(JoinLines(answers.lines));
    } catch (const CalcError& error) {
        // No earlier answer may stay beside rows it was not worked out for.
        answerBox_->clear();
        showProblem(QString::fromUtf8(error.what()));
    }
}

// The Paste Rows command goes through the Edit menu's controller, which reads the clipboard and
// calls pasteIntoGrid, so the menu command and Paste on the grid follow one path.
void DatedWindow::PasteRows() {
    edit_->PasteIntoGrid();
}

bool DatedWindow::pasteIntoGrid(const QString& text) {
    const QModelIndex current = flowGrid_->currentIndex();
    // With no current cell, the paste starts at row 0 and, for a single value, column 0.
    const int row = current.isValid() ? current.row() : 0;
    // The clipboard's rows are read in the user's forms, as typed ones are.
    const dated::GridPaste paste = dated::ReadGridPaste(text.toStdString(), forms());
    // ReadGridPaste decides the action: Nothing and Refuse return false, Refuse after showing why;
    // WriteCell and WriteRows return true.
    switch (paste.action) {
        case dated::GridPaste::Action::Nothing:
            return false;
        case dated::GridPaste::Action::WriteCell:
            model_->SetCell(row, current.isValid() ? current.column() : 0, FromStd(paste.cell));
            return true;
        case dated::GridPaste::Action::WriteRows:
            model_->WriteRows(row, paste.rows);
            // The first column of the first pasted row becomes current, so a paste made at row 3,
            // column 1 leaves row 3, column 0 current.
            flowGrid_->setCurrentIndex(model_->index(row, 0));
            return true;
        case dated::GridPaste::Action::Refuse:
            showProblem(FromStd(paste.problem));
            return false;
    }
    // Reached only for an action outside the four cases, which counts as nothing written.
    return false;
}

std::optional<std::pair<QString, std::string>> DatedWindow::chooseAndReadFile() {
    const std::optional<QString> chosen =
        platform_.ChooseFileToOpen({folder_, kCsvFileFilter + QStringLiteral(";;All files (*)")});
    if (!chosen)
        return std::nullopt;
    // The folder is kept even when reading then fails, so the next dialog opens beside the chosen
    // file.
    folder_ = QFileInfo(*chosen).absolutePath();
    const FileContents file = dated::ReadDatedCsvFile(chosen->toStdString());
    // A file that was not found gets a fixed reason; file.error is shown only for a file that
    // exists.
    if (!file.ok || !file.found) {
        showProblem(QStringLiteral("The rows could not be read from %1: %2.")
                        .arg(*chosen, file.found ? FromStd(file.error)
                                                 : QStringLiteral("No such file or directory")));
        return std::nullopt;
    }
    return std::make_pair(*chosen, file.text);
}

void DatedWindow::load(const dated::CsvImport& read, const QString& path) {
    // Refused rows leave the grid, the answers and the current cell as they were.
    if (!read.ok()) {
        showProblem(QStringLiteral("The rows could not be read from %1: %2")
                        .arg(path, FromStd(read.problem)));
        return;
    }
    // The file's United States forms, shown in the user's.
    model_->Load(dated::RowsOf(read.flows, forms()));
    // The answers belonged to the rows just replaced, so they go.
    answerBox_->clear();
    flowGrid_->setCurrentIndex(model_->index(0, 0));
}

void DatedWindow::OpenCsv() {
    // Open passes no column choice (std::nullopt) to ReadDatedCsv, whereas Import asks
    // chooseColumns_ first.
    if (const auto file = chooseAndReadFile())
        load(dated::ReadDatedCsv(file->second, std::nullopt, Locale::UnitedStates()), file->first);
}

void DatedWindow::ImportCsv() {
    const auto file = chooseAndReadFile();
    if (!file)
        return;
    const std::optional<dated::CsvColumns> columns = chooseColumns_(file->second);
    // A cancelled column choice ends the import with the grid unchanged.
    if (columns)
        load(dated::ReadDatedCsv(file->second, columns, Locale::UnitedStates()), file->first);
}

std::optional<std::vector<dated::DatedFlow>> DatedWindow::readFlows() {
    const dated::RowsRead read = dated::ReadDatedRows(session_.Rows(), forms());
    if (read.problem) {
        // The refused row becomes current so the user can see it; the message counts rows from 1,
        // so index 2 reads "Row 3: ...".
        flowGrid_->setCurrentIndex(model_->index(static_cast<int>(read.problem->index), 0));
        showProblem(QStringLiteral("Row %1: %2")
                        .arg(read.problem->index + 1)
                        .arg(FromStd(read.problem->text)));
        return std::nullopt;
    }
    // A list with no flows is refused too, so Save and Print never work on an empty list.
    if (read.flows.empty()) {
        showProblem(FromStd(std::string(dated::kNoFlowsText)));
        return std::nullopt;
    }
    return read.flows;
}

void DatedWindow::SaveCsvAs() {
    commitOpenEditor();
    // The rows are checked before the save dialog opens, so a refused row never asks the user for
    // a file.
    const std::optional<std::vector<dated::DatedFlow>> flows = readFlows();
    if (!flows)
        return;
    const std::optional<QString> chosen = platform_.ChooseFileToSave({folder_, kCsvFileFilter});
    if (!chosen)
        return;
    const QString path = WithDefaultExtension(*chosen, QStringLiteral("csv"));
    // The folder is taken from the final path, after the default extension was applied.
    folder_ = QFileInfo(path).absolutePath();
    SaveTextFile(platform_, path, dated::DatedCsvText(*flows), QStringLiteral("The rows"));
}

void DatedWindow::Print() {
    commitOpenEditor();
    const std::optional<std::vector<dated::DatedFlow>> flows = readFlows();
    if (!flows)
        return;
    // Unlike Calculate, a failed answer does not stop printing.
    std::vector<std::string> answers;
    try {
        answers = dated::AnswerDatedQuestion(
                      {session_.Rows(), session_.RateText(), session_.DateText(), true, forms()})
                      .lines;
    } catch (const CalcError& error) {
        // The rows print with the reason there are no answers.
        answers = {error.what()};
    }
    std::optional<PrintJob> job = platform_.ChoosePrinter(1);
    // Cancelling the printer choice prints nothing, although the answers were already worked out.
    if (!job)
        return;
    try {
        // Each copy is printed in full, one after another, dated with today's date from the
        // platform's local clock; an exception on any copy stops the rest and shows its text.
        for (int copy = 0; copy < job->copies; ++copy)
            dated::PrintDatedFlows(*job->surface, *flows, answers, platform_.LocalClock().Today(),
                                   forms());
    } catch (const std::exception& error) {
        showProblem(QString::fromUtf8(error.what()));
    }
}

void DatedWindow::ClearAll() {
    // Clears the rows, both fields and the answers at once, without asking, and makes the first
    // cell current.
    model_->Clear();
    rateField_->clear();
    discountDateField_->clear();
    answerBox_->clear();
    flowGrid_->setCurrentIndex(model_->index(0, 0));
}

}  // namespace quorvex
