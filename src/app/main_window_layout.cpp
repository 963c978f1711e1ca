// The main window's client area: frames and panels at their places in twips,
// and the focus order.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

#include "app/main_window.h"
#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_panel.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/control_style.h"
#include "widgets/platform.h"
#include "widgets/twips.h"

namespace quorvex {

namespace {

// The client area holds the panels down to their bottom edge and a small margin.
constexpr int kClientWidthTwips = 8325;
constexpr int kClientHeightTwips = 6225;

}  // namespace

void MainWindow::buildClientArea() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    SetBackground(client_, kLightGrey);
    setCentralWidget(client_);
    client_->setMinimumSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));

    const Locale& forms = platform_.RegionalForms();
    cashFlowPanel_ = new CashFlowPanel(client_, forms);
    PlaceTwips(cashFlowPanel_, 180, 1080, 4275, 2415);
    worksheetPanel_ = new WorksheetPanel(platform_, client_);
    PlaceTwips(worksheetPanel_, 180, 3540, 4275, 2595);
    mathPanel_ = new MathPanel(platform_, client_);
    PlaceTwips(mathPanel_, 4680, 1080, 3615, 5055);
    // The payback table covers the Math panel's instructions while it shows.
    paybackView_ = new PaybackView(mathPanel_);
    PlaceTwips(paybackView_, 120, 3660, 3375, 1275);

    options_ = new PeriodOptions(client_, cashFlowPanel_->field(SolverField::Periods),
                                 cashFlowPanel_->label(SolverField::Periods),
                                 cashFlowPanel_->solveButton(SolverField::Periods), forms);
}

void MainWindow::setFocusOrder() {
    // Of each group of option buttons the selected one takes the focus; Qt's
    // exclusive groups already skip the others.
    const CashFlowPanel& cashFlow = *cashFlowPanel_;
    const WorksheetPanel& worksheet = *worksheetPanel_;
    const MathPanel& math = *mathPanel_;
    QList<QWidget*> order = {math.entryBox(), math.decimalOption(tape::Decimals::Two),
                             math.decimalOption(tape::Decimals::Five), math.tapeList(),
                             worksheet.analysisButton(Analysis::Irr)};
    for (QPushButton* button : cashFlow.solveButtons())
        order.append(button);
    for (QLineEdit* field : cashFlow.fields())
        order.append(field);
    order << worksheet.rateField() << worksheet.analysisButton(Analysis::Payback)
          << worksheet.analysisButton(Analysis::Fv) << worksheet.scrollBar()
          << worksheet.entryLine() << worksheet.analysisButton(Analysis::Total)
          << worksheet.removeRowButton() << worksheet.insertRowButton() << worksheet.grid()
          << worksheet.analysisButton(Analysis::Npv) << cashFlow.resultBox() << math.resultBox();
    for (tvm::Term term : tvm::kEveryTerm)
        order.append(options_->termOption(term));
    for (tvm::DayBasis basis : tvm::kEveryDayBasis)
        order.append(options_->dayBasisOption(basis));
    for (tvm::Timing timing : tvm::kEveryTiming)
        order.append(options_->dueOption(timing));
    order.append(paybackView_);

    worksheet.scrollBar()->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

}  // namespace quorvex
