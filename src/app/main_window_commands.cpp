// The main window's own commands: Save Tape, Export Payback Table, Clear All,
// Switch Sides and Stay on Top.

#include <QAction>
#include <QLineEdit>
#include <optional>

#include "app/main_window.h"
#include "cashflow/payback_csv.h"
#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_analyses.h"
#include "cashflow/ui/worksheet_panel.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/platform.h"
#include "widgets/text_file_save.h"
#include "widgets/twips.h"

namespace quorvex {

void MainWindow::SaveTape() {
    const std::optional<QString> chosen = platform_.ChooseFileToSave(
        {QString::fromStdString(values_.programFolder), QStringLiteral("Text files (*.txt)")});
    if (!chosen)
        return;
    SaveTextFile(platform_, WithDefaultExtension(*chosen, QStringLiteral("txt")),
                 mathPanel_->TapeText().toStdString(), QStringLiteral("The tape"));
}

void MainWindow::ExportPayback() {
    const cashflow::PaybackTable* table = worksheetAnalyses_->shownPayback();
    if (table == nullptr)
        return;
    const std::optional<QString> chosen =
        platform_.ChooseFileToSave({QString::fromStdString(values_.programFolder), kCsvFileFilter});
    if (!chosen)
        return;
    SaveTextFile(platform_, WithDefaultExtension(*chosen, QStringLiteral("csv")),
                 cashflow::PaybackCsvText(*table), QStringLiteral("The payback table"));
}

void MainWindow::ClearAll() {
    if (lastField_ != nullptr) {
        lastField_->setFocus(Qt::OtherFocusReason);
        platform_.ProcessPendingEvents();
    }
    mathPanel_->Clear();
    cashFlowPanel_->Clear();
    worksheetPanel_->ClearCells();
    worksheetPanel_->rateField()->clear();
    fileMenu_.saveAs->setEnabled(false);
    fileMenu_.print->setEnabled(false);
    fileMenu_.saveTape->setEnabled(false);
    fileMenu_.exportPayback->setEnabled(false);
    paybackView_->hide();
    // The worksheet's reactions to its new current cell enable its buttons;
    // they have run by now and end disabled.
    platform_.ProcessPendingEvents();
    worksheetPanel_->DisableCommands();
    mathPanel_->entryBox()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SwitchSides() {
    toolbar_->SetButtonsVisible(false);
    toolbar_->ParkTip();
    platform_.ProcessPendingEvents();

    // The finance side moves by the room the Math panel needs; the Math side by
    // a fixed 4500 twips, so the two sides keep their 225-twip gap.
    const int mathShift = TwipsToPixels(4500);
    const int financeShift = mathShift + mathPanel_->width() - cashFlowPanel_->width();
    const std::array<QWidget*, 5> financeSide = {options_->termsFrame(), options_->daysFrame(),
                                                 options_->dueFrame(), cashFlowPanel_,
                                                 worksheetPanel_};
    const bool designArrangement = PixelsToTwips(options_->termsFrame()->x()) < 500;
    const int financeMove = designArrangement ? financeShift : -financeShift;
    const int mathMove = designArrangement ? -mathShift : mathShift;
    toolbar_->MoveButtonsBy(mathMove);
    for (QWidget* control : financeSide)
        control->move(control->x() + financeMove, control->y());
    mathPanel_->move(mathPanel_->x() + mathMove, mathPanel_->y());

    toolbar_->SetButtonsVisible(true);
}

void MainWindow::StayOnTop() {
    // The check mark is the only state, and choosing the item again changes
    // nothing; the menu item has already flipped its mark when this runs.
    QAction* item = optionsMenu_.stayOnTop;
    const bool wasOn = !item->isChecked();
    item->setChecked(true);
    if (!wasOn)
        platform_.PlaceOnTop(this, QPoint(0, 0));
}

}  // namespace quorvex
