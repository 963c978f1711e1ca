// The main window's client area: frames and panels at their places in twips,
// and the focus order.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "app/main_window.h"
#include "cashflow/ui/worksheet_panel.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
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

    cashFlowPanel_ = new CashFlowPanel(client_);
    PlaceTwips(cashFlowPanel_, 180, 1080, 4275, 2415);
    worksheetPanel_ = new WorksheetPanel(platform_, client_);
    PlaceTwips(worksheetPanel_, 180, 3540, 4275, 2595);
    mathPanel_ = new MathPanel(platform_, client_);
    PlaceTwips(mathPanel_, 4680, 1080, 3615, 5055);

    options_ = new PeriodOptions(client_, cashFlowPanel_->Field(3), cashFlowPanel_->Thelabel(3),
                                 cashFlowPanel_->Button(3));
}

void MainWindow::setFocusOrder() {
    // Of each group of option buttons the selected one takes the focus; Qt's
    // exclusive groups already skip the others.
    QList<QWidget*> order = {mathPanel_->entryBox(),
                             mathPanel_->decimalOption(tape::Decimals::Two),
                             mathPanel_->decimalOption(tape::Decimals::Five),
                             mathPanel_->tapeList(),
                             Button(5),
                             Button(0),
                             Button(1),
                             Button(2),
                             Button(3),
                             Button(4),
                             Field(0),
                             Field(1),
                             Field(2),
                             Field(3),
                             Field(4),
                             Field(5),
                             Button(9),
                             Button(7),
                             worksheetPanel_->VScroll1(),
                             worksheetPanel_->Inputfield(),
                             Button(8),
                             worksheetPanel_->Gridbutton(1),
                             worksheetPanel_->Gridbutton(0),
                             worksheetPanel_->CFGrid(),
                             Button(6),
                             cashFlowPanel_->Resultbox(),
                             mathPanel_->resultBox()};
    for (int i = 1; i <= 4; ++i)
        order.append(options_->Termsoption(i));
    for (int i = 0; i <= 2; ++i)
        order.append(options_->Daysoption(i));
    for (int i = 1; i <= 2; ++i)
        order.append(options_->Duebutton(i));
    order.append(mathPanel_->paybackTable());

    worksheetPanel_->VScroll1()->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

}  // namespace quorvex
