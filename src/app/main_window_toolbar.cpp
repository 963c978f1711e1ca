// The toolbar's six picture buttons and the hover tip under them; pointer
// movement over the bare window and the panels also shows and hides the Due
// frame, which stays out of the way while the pointer works in the worksheet.

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "app/main_window.h"
#include "app/toolbar_pictures.h"
#include "cashflow/ui/worksheet_panel.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/platform.h"

namespace quorvex {

namespace {

const std::array<const char*, 6> kTips = {"Clear All",  "Rollback",     "Amortizations",
                                          "Date Calcs", "Trigonometry", "Exit"};

}  // namespace

void MainWindow::buildToolbarLooks() {
    for (int index = 0; index < 6; ++index) {
        raisedPictures_[index] = QPixmap::fromImage(ToolbarPicture(index, false));
        pressedPictures_[index] = QPixmap::fromImage(ToolbarPicture(index, true));
        QLabel* button = toolbarButtons_[index];
        button->setPixmap(raisedPictures_[index]);
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    for (QWidget* area :
         std::array<QWidget*, 4>{client_, cashFlowPanel_, worksheetPanel_, mathPanel_}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void MainWindow::runToolbarAction(int index) {
    switch (index) {
        case 0:
            ClearAll();
            break;
        case 1:
            mathPanel_->Rollback();
            break;
        case 5:
            EndProgram();
            break;
        default:
            // The side windows open here once they exist.
            break;
    }
}

void MainWindow::hoverToolbarButton(int index) {
    yellowBox_->setText(QString::fromLatin1(kTips[index]));
    const int left = toolbarButtons_[index]->x();
    if (yellowBox_->x() != left)
        yellowBox_->move(left, yellowBox_->y());
}

bool MainWindow::handleToolbarEvent(QObject* watched, QEvent* event) {
    const auto button = std::find(toolbarButtons_.begin(), toolbarButtons_.end(), watched);
    if (button != toolbarButtons_.end()) {
        const int index = int(button - toolbarButtons_.begin());
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                (*button)->setPixmap(pressedPictures_[index]);
                return true;
            case QEvent::MouseButtonRelease: {
                (*button)->setPixmap(raisedPictures_[index]);
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const bool click = mouse->button() == Qt::LeftButton &&
                                   (*button)->rect().contains(mouse->position().toPoint());
                if (click) {
                    // The raised look is painted before the action starts.
                    platform_.ProcessPendingEvents();
                    runToolbarAction(index);
                }
                return true;
            }
            case QEvent::MouseMove:
                hoverToolbarButton(index);
                // Used up here, or the window beneath would empty the tip again.
                return true;
            default:
                return false;
        }
    }
    if (event->type() != QEvent::MouseMove)
        return false;
    // Only the bare area counts: a move that a control passed on is not one.
    auto* area = static_cast<QWidget*>(watched);
    if (area->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr) {
        return true;
    }
    QGroupBox* dueFrame = options_->Modeframe();
    if (watched == client_) {
        yellowBox_->clear();
        dueFrame->show();
    } else if (watched == worksheetPanel_) {
        dueFrame->hide();
    } else if (watched == cashFlowPanel_ || watched == mathPanel_) {
        dueFrame->show();
    }
    // The panels' moves stop here rather than reach the bare window.
    return true;
}

}  // namespace quorvex
