// The commands of the Amortization Tables window: the Calc buttons, View,
// Clear and the editing of the subsequent-terms table through its entry box.

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <exception>

#include "amortization/schedule.h"
#include "amortization/schedule_report.h"
#include "amortization/ui/amortization_window.h"
#include "amortization/ui/schedule_table_model.h"
#include "amortization/ui/schedule_window.h"
#include "amortization/ui/subsequent_terms_model.h"
#include "core/number_text.h"
#include "widgets/grid_cell_entry.h"
#include "widgets/platform.h"
#include "widgets/side_window.h"

namespace quorvex {

using amortization::CalcButton;
using amortization::LoanField;

namespace {

std::string Text(const QLineEdit* field) {
    return field->text().toStdString();
}

}  // namespace

amortization::Loan AmortizationWindow::CurrentLoan() const {
    amortization::Loan loan;
    loan.fields.firstPaymentDate = Text(field(LoanField::FirstPaymentDate));
    loan.fields.principal = Text(field(LoanField::Principal));
    loan.fields.rate = Text(field(LoanField::Rate));
    loan.fields.payments = Text(field(LoanField::Payments));
    loan.fields.payment = Text(field(LoanField::Payment));
    loan.terms = termsModel_->terms();
    loan.termKind = static_cast<amortization::TermKind>(std::max(termGroup_->checkedId(), 0));
    loan.timing = timingOption(amortization::Timing::BeginningOfPeriod)->isChecked()
                      ? amortization::Timing::BeginningOfPeriod
                      : amortization::Timing::EndOfPeriod;
    loan.forms = platform_.RegionalForms();
    return loan;
}

QString AmortizationWindow::TermCell(int row, int column) const {
    return termsModel_->index(row - 1, column).data().toString();
}

void AmortizationWindow::showMessage(const amortization::Message& message) {
    const MessageIcon icon = message.icon == amortization::MessageIcon::Exclamation
                                 ? MessageIcon::Exclamation
                                 : MessageIcon::None;
    platform_.ShowMessage(QString::fromStdString(message.text), QString(), icon,
                          MessageButtons::Ok);
}

void AmortizationWindow::RunCalc(CalcButton button) {
    const amortization::CalcOutcome outcome =
        amortization::RunCalcCommand(button, loanState_, CurrentLoan());
    if (outcome.rateText)
        field(LoanField::Rate)->setText(QString::fromStdString(*outcome.rateText));
    if (outcome.paymentsText)
        field(LoanField::Payments)->setText(QString::fromStdString(*outcome.paymentsText));
    if (outcome.paymentText)
        field(LoanField::Payment)->setText(QString::fromStdString(*outcome.paymentText));
    if (outcome.residualText)
        residualBox_->setText(QString::fromStdString(*outcome.residualText));
    if (outcome.message)
        showMessage(*outcome.message);
    if (outcome.selectFirstTermCell)
        selectTermCell(1, 0);
}

bool AmortizationWindow::passesScheduleCheck(const amortization::Loan& loan) {
    const amortization::ScheduleCheck check = amortization::CheckScheduleInput(loanState_, loan);
    if (check.Passed())
        return true;
    // The focus goes first, so that it stays there once the message closes.
    if (check.focus)
        moveFocusTo(*check.focus);
    showMessage(*check.message);
    return false;
}

void AmortizationWindow::BuildSchedule() {
    const amortization::Loan loan = CurrentLoan();
    if (!passesScheduleCheck(loan))
        return;
    ScheduleWindow* view = ShowSideWindow(
        tableView_, [this] { return new ScheduleWindow(platform_, helpFile_, topEdge_); });
    ScheduleTableModel& lines = view->lines();
    platform_.SetBusyPointer(true);
    lines.BeginFill();
    try {
        // The lines keep the generated figures; the view writes the texts
        // of the lines it shows.
        amortization::GenerateSchedule(
            loanState_, loan, amortization::LastPaymentRule::Magnitude,
            [&](const amortization::ScheduleItem& item) { lines.Append(item); });
    } catch (const std::exception& error) {
        // The lines generated before the failure stay in the table.
        lines.EndFill();
        platform_.SetBusyPointer(false);
        platform_.ShowMessage(QString::fromUtf8(error.what()), QString(), MessageIcon::None,
                              MessageButtons::Ok);
        return;
    }
    lines.EndFill();
    emptyTermEntry();
    platform_.SetBusyPointer(false);
}

void AmortizationWindow::PrintSchedule() {
    const amortization::Loan loan = CurrentLoan();
    if (!passesScheduleCheck(loan))
        return;
    try {
        std::optional<PrintJob> job = platform_.ChoosePrinter(1);
        if (!job)
            return;
        const std::string header = headerBox_->toPlainText().toStdString();
        platform_.SetBusyPointer(true);
        // Each copy is a document of its own, generated again from the fields.
        for (int copy = 0; copy < job->copies; ++copy)
            amortization::PrintScheduleCopy(*job->surface, loanState_, loan, header,
                                            platform_.LocalClock().Now());
        platform_.SetBusyPointer(false);
    } catch (const std::exception& error) {
        platform_.SetBusyPointer(false);
        platform_.ShowMessage(QString::fromUtf8(error.what()), QString(), MessageIcon::None,
                              MessageButtons::Ok);
        return;
    }
    emptyTermEntry();
}

void AmortizationWindow::Clear() {
    headerBox_->clear();
    for (QLineEdit* entry : fields_)
        entry->clear();
    field(LoanField::Principal)->setFocus(Qt::OtherFocusReason);
    termsModel_->Clear();
    selectTermCell(1, 0);
    emptyTermEntry();
    residualBox_->clear();
}

void AmortizationWindow::moveFocusTo(LoanField figure) {
    field(figure)->setFocus(Qt::OtherFocusReason);
}

// The subsequent-terms table is edited through the entry box (GridCellEntry):
// it shows the selected cell's text, and every change of its text goes into
// that cell.

void AmortizationWindow::selectTermCell(int row, int column) {
    termsTable_->setCurrentIndex(termsModel_->index(row - 1, column));
    showTermCell();
}

void AmortizationWindow::showTermCell() {
    termEntry_->ShowCurrentCell();
}

void AmortizationWindow::emptyTermEntry() {
    // Only the entry box empties; the selected cell keeps its text.
    termEntry_->ClearEntryOnly();
}

}  // namespace quorvex
