// The main window's own commands: Clear All, the Edit menu, Switch Sides and
// Stay on Top, and the window-level key rules (menu shortcuts winning over the
// text fields' own editing keys, Delete emptying a field).

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include "app/edit_menu_rules.h"
#include "app/main_window.h"
#include "app/number_invert.h"
#include "cashflow/ui/worksheet_panel.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/platform.h"
#include "widgets/twips.h"

namespace quorvex {

void MainWindow::ClearAll() {
    if (lastField_ != nullptr) {
        lastField_->setFocus(Qt::OtherFocusReason);
        platform_.ProcessPendingEvents();
    }
    mathPanel_->Clear();
    cashFlowPanel_->Clear();
    worksheetPanel_->ClearCells();
    Field(5)->clear();
    fileMenu_.saveAs->setEnabled(false);
    fileMenu_.print->setEnabled(false);
    mathPanel_->PBGrid()->hide();
    // The worksheet's reactions to its new current cell enable its buttons;
    // they have run by now and end disabled.
    platform_.ProcessPendingEvents();
    worksheetPanel_->DisableCommands();
    mathPanel_->Keybox()->setFocus(Qt::OtherFocusReason);
}

QLineEdit* MainWindow::focusedField() const {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field != nullptr && isAncestorOf(field) ? field : nullptr;
}

void MainWindow::updateEditMenu() {
    QLineEdit* field = focusedField();
    EditContext context;
    context.textField = field != nullptr;
    if (field != nullptr) {
        context.canUndo = field->isUndoAvailable();
        context.hasSelection = field->hasSelectedText();
        context.tag = field->property("tag").toString().toStdString();
        context.text = field->text().toStdString();
    }
    context.worksheetColumn = worksheetPanel_->CurrentColumn();
    context.clipboard = platform_.ClipboardText().toStdString();
    context.tapeHasLines = mathPanel_->Papertape()->count() > 0;

    const EditMenuStates states = EditMenuStatesFor(context);
    editMenu_.paste->setEnabled(states.paste);
    editMenu_.undo->setEnabled(states.undo);
    editMenu_.cut->setEnabled(states.cut);
    editMenu_.copy->setEnabled(states.copy);
    editMenu_.invert->setEnabled(states.invert);
    editMenu_.rollback->setEnabled(states.rollback);
    editMenu_.pastePi->setEnabled(true);
    editMenu_.clear->setEnabled(true);
}

void MainWindow::undoEdit() {
    if (QLineEdit* field = focusedField())
        field->undo();
}

void MainWindow::copyEdit(bool cut) {
    QLineEdit* field = focusedField();
    if (field == nullptr)
        return;
    platform_.SetClipboardText(field->selectedText());
    if (cut && field->hasSelectedText())
        field->del();
}

void MainWindow::pasteEdit() {
    if (QLineEdit* field = focusedField()) {
        // The clipboard's text replaces the whole field, whatever was selected.
        field->setText(platform_.ClipboardText());
        cashFlowPanel_->RecomputeSolveButtons();
    }
}

void MainWindow::invertEdit() {
    QLineEdit* field = focusedField();
    if (field == nullptr)
        return;
    if (!field->hasSelectedText()) {
        if (const auto inverted = InvertedNumberText(field->text().toStdString())) {
            field->setText(QString::fromStdString(*inverted));
        }
    } else if (const auto inverted = InvertedNumberText(field->selectedText().toStdString())) {
        field->insert(QString::fromStdString(*inverted));
    }
}

void MainWindow::pastePi() {
    mathPanel_->Keybox()->setText(QStringLiteral("3.14159265"));
}

void MainWindow::SwitchSides() {
    for (QLabel* button : toolbarButtons_)
        button->hide();
    yellowBox_->move(TwipsToPixels(-1000), yellowBox_->y());
    platform_.ProcessPendingEvents();

    // The finance side moves by the room the Math panel needs; the Math side by
    // a fixed 4500 twips, so the two sides keep their 225-twip gap.
    const int mathShift = TwipsToPixels(4500);
    const int financeShift = mathShift + mathPanel_->width() - cashFlowPanel_->width();
    const std::array<QWidget*, 5> financeSide = {options_->Termsframe(), options_->Dayspanel(),
                                                 options_->Modeframe(), cashFlowPanel_,
                                                 worksheetPanel_};
    const bool designArrangement = PixelsToTwips(options_->Termsframe()->x()) < 500;
    const int financeMove = designArrangement ? financeShift : -financeShift;
    const int mathMove = designArrangement ? -mathShift : mathShift;
    for (QLabel* button : toolbarButtons_)
        button->move(button->x() + mathMove, button->y());
    for (QWidget* control : financeSide)
        control->move(control->x() + financeMove, control->y());
    mathPanel_->move(mathPanel_->x() + mathMove, mathPanel_->y());

    for (QLabel* button : toolbarButtons_)
        button->show();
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

void MainWindow::watchTextFields() {
    for (QLineEdit* field : client_->findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

bool MainWindow::menuShortcutWins(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (QAction* item : menuBar()->findChildren<QAction*>()) {
        if (item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == pressed) {
            return true;
        }
    }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // An enabled menu command takes its key before the field's own editing
        // meaning of it (Ctrl+K, Ctrl+Z, Shift+Del ...); a disabled one leaves
        // the key to the field.
        if (menuShortcutWins(*static_cast<QKeyEvent*>(event)))
            return true;
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field != nullptr && key->key() == Qt::Key_Delete &&
            key->modifiers() == Qt::NoModifier && !field->hasSelectedText()) {
            // Delete with nothing selected empties the whole field.
            field->clear();
        }
    } else if (handleToolbarEvent(watched, event)) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quorvex
