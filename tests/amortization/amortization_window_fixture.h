#pragma once
// A real Amortization Tables window on the fake platform, shown and active,
// with the loan state and the table view slot the main window would own.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "amortization/ui/amortization_window.h"
#include "amortization/ui/schedule_window.h"
#include "fake_platform.h"

namespace quorvex::testing {

class AmortizationWindowTest : public ::testing::Test {
protected:
    static constexpr int kTopEdge = 40;

    void SetUp() override {
        window = new AmortizationWindow(platform, loanState, tableView,
                                        QStringLiteral("/program/quorvex.hlp"), kTopEdge);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        delete window.data();
        delete tableView.data();
    }

    QLineEdit* Field(amortization::LoanField figure) const { return window->field(figure); }
    QString Text(amortization::LoanField figure) const { return Field(figure)->text(); }

    // Fills the loan fields as typed text, without the entry rules.
    void FillLoan(const char* date, const char* principal, const char* rate, const char* payments,
                  const char* payment) {
        using amortization::LoanField;
        Field(LoanField::FirstPaymentDate)->setText(QString::fromLatin1(date));
        Field(LoanField::Principal)->setText(QString::fromLatin1(principal));
        Field(LoanField::Rate)->setText(QString::fromLatin1(rate));
        Field(LoanField::Payments)->setText(QString::fromLatin1(payments));
        Field(LoanField::Payment)->setText(QString::fromLatin1(payment));
    }

    // Types into a control after giving it the focus, as the user would.
    void TypeInto(QWidget* control, const QString& keys) {
        control->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(control, keys);
    }

    // Clicks a cell of the subsequent-terms table: row 1 to 6, column 0 to 2.
    void ClickTermCell(int row, int column) {
        QTableView* table = window->termsTable();
        const QRect cell = table->visualRect(table->model()->index(row - 1, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Types a subsequent term's three cells through the entry box.
    void EnterTerm(int row, const char* payments, const char* rate, const char* payment) {
        const std::array<const char*, 3> cells = {payments, rate, payment};
        for (int column = 0; column < 3; ++column) {
            ClickTermCell(row, column);
            QTest::keyClicks(window->termEntryBox(),
                             QString::fromLatin1(cells[std::size_t(column)]));
        }
    }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    FakePlatform platform;
    amortization::LoanState loanState;
    QPointer<ScheduleWindow> tableView;
    QPointer<AmortizationWindow> window;
};

}  // namespace quorvex::testing
