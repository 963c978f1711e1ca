// View of the longest schedule accepted (100,000 bi-weekly payments over the
// initial term and six subsequent terms): the lines into the table view's
// model alone, and the whole View command of a shown Amortization Tables
// window, the table view shown and painted. Run under Xvfb or offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>

#include "amortization/schedule.h"
#include "amortization/ui/amortization_window.h"
#include "amortization/ui/schedule_table_model.h"
#include "amortization/ui/schedule_window.h"
#include "amortization_loans.h"
#include "widgets/control_style.h"
#include "widgets/qt_platform.h"

namespace {

using namespace quorvex;
using namespace quorvex::amortization;

void BM_View100000IntoModel(benchmark::State& state) {
    const Loan loan = LongestLoan();
    LoanState loanState;
    ScheduleTableModel model;
    for (auto _ : state) {
        model.BeginFill();
        GenerateSchedule(loanState, loan, LastPaymentRule::Magnitude,
                         [&](const ScheduleItem& item) { model.Append(item); });
        model.EndFill();
        state.counters["lines"] = model.rowCount();
    }
}
BENCHMARK(BM_View100000IntoModel)->Unit(benchmark::kMillisecond);

// Types the loan into the window's fields and table as the user would see it.
void FillWindow(AmortizationWindow& window, const Loan& loan) {
    window.field(LoanField::FirstPaymentDate)
        ->setText(QString::fromStdString(loan.fields.firstPaymentDate));
    window.field(LoanField::Principal)->setText(QString::fromStdString(loan.fields.principal));
    window.field(LoanField::Rate)->setText(QString::fromStdString(loan.fields.rate));
    window.field(LoanField::Payments)->setText(QString::fromStdString(loan.fields.payments));
    window.field(LoanField::Payment)->setText(QString::fromStdString(loan.fields.payment));
    window.termOption(loan.termKind)->setChecked(true);
    QAbstractItemModel& terms = *window.termsTable()->model();
    for (int row = 0; row < kSubsequentTermRows; ++row) {
        const SubsequentTerm& term = loan.terms.at(std::size_t(row));
        const std::array<const std::string*, 3> cells = {&term.payments, &term.rate, &term.payment};
        for (int column = 0; column < 3; ++column) {
            terms.setData(terms.index(row, column),
                          QString::fromStdString(*cells[std::size_t(column)]));
        }
    }
}

void BM_View100000ShownWindow(benchmark::State& state) {
    QtPlatform platform({});
    LoanState loanState;
    QPointer<ScheduleWindow> tableView;
    AmortizationWindow window(platform, loanState, tableView, QString(), 0);
    window.show();
    FillWindow(window, LongestLoan());
    for (auto _ : state) {
        window.BuildSchedule();
        // The view paints its first screen of lines.
        tableView->scheduleTable()->viewport()->repaint();
    }
    state.counters["lines"] = tableView->lines().rowCount();
    delete tableView.data();
}
BENCHMARK(BM_View100000ShownWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ApplyProgramStyle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
