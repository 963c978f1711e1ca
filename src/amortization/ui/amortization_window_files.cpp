// The loan file commands of the Amortization Tables window: Open Loan, Save
// Loan As and the recent loans.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "amortization/ui/amortization_window.h"
#include "amortization/ui/loan_file_open.h"
#include "amortization/ui/subsequent_terms_model.h"
#include "widgets/platform.h"
#include "widgets/recent_files_menu.h"
#include "widgets/text_file_save.h"

namespace quorvex {

using amortization::LoanField;

amortization::LoanFile AmortizationWindow::CurrentLoanFile() const {
    return {headerBox_->toPlainText().toStdString(), CurrentLoan()};
}

void AmortizationWindow::OpenLoan() {
    const std::optional<QString> chosen =
        platform_.ChooseFileToOpen({recentLoans_->LatestFolder(), kLoanFileFilter});
    if (chosen)
        OpenLoanFile(*chosen);
}

bool AmortizationWindow::OpenLoanFile(const QString& path) {
    const std::optional<amortization::LoanFile> file = ReadLoanFileOrTell(platform_, path);
    if (!file)
        return false;
    ShowOpenedLoan(*file, path);
    return true;
}

void AmortizationWindow::ShowOpenedLoan(const amortization::LoanFile& file, const QString& path) {
    // The file's texts in the user's forms, as the user would type them.
    const amortization::Loan loan = amortization::LoanInForms(file.loan, platform_.RegionalForms());
    headerBox_->setPlainText(QString::fromStdString(file.header));
    field(LoanField::FirstPaymentDate)
        ->setText(QString::fromStdString(loan.fields.firstPaymentDate));
    field(LoanField::Principal)->setText(QString::fromStdString(loan.fields.principal));
    field(LoanField::Rate)->setText(QString::fromStdString(loan.fields.rate));
    field(LoanField::Payments)->setText(QString::fromStdString(loan.fields.payments));
    field(LoanField::Payment)->setText(QString::fromStdString(loan.fields.payment));
    termsModel_->SetTerms(loan.terms);
    // Checking an option runs what choosing it does (the term's caption and
    // the rate's Calc button).
    timingOption(loan.timing)->setChecked(true);
    termOption(loan.termKind)->setChecked(true);
    // The residual belonged to the loan before.
    residualBox_->clear();
    selectTermCell(1, 0);
    recentLoans_->Note(path);
}

void AmortizationWindow::SaveLoanAs() {
    const std::optional<QString> chosen =
        platform_.ChooseFileToSave({recentLoans_->LatestFolder(), kLoanFileFilter});
    if (!chosen)
        return;
    const QString path = WithDefaultExtension(*chosen, QStringLiteral("qloan"));
    if (SaveTextFile(platform_, path, amortization::LoanFileText(CurrentLoanFile()),
                     QStringLiteral("The loan")))
        recentLoans_->Note(path);
}

}  // namespace quorvex
