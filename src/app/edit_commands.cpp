#include "app/edit_commands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "app/edit_menu_rules.h"
#include "app/number_invert.h"
#include "cashflow/ui/worksheet_panel.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "widgets/menu_shortcuts.h"
#include "widgets/platform.h"
#include "widgets/result_box.h"
#include "widgets/text_control.h"

namespace quorvex {

EditCommands::EditCommands(Platform& platform, QWidget& window, const QMenuBar& menuBar,
                           const EditMenu& menu, CashFlowPanel& cashFlowPanel,
                           WorksheetPanel& worksheetPanel, MathPanel& mathPanel)
    : QObject(&window),
      platform_(platform),
      window_(window),
      menuBar_(menuBar),
      menu_(menu),
      cashFlowPanel_(cashFlowPanel),
      worksheetPanel_(worksheetPanel),
      mathPanel_(mathPanel) {
    connect(menu_.undo, &QAction::triggered, this, &EditCommands::undo);
    connect(menu_.cut, &QAction::triggered, this, [this] { copy(true); });
    connect(menu_.copy, &QAction::triggered, this, [this] { copy(false); });
    connect(menu_.paste, &QAction::triggered, this, &EditCommands::paste);
    connect(menu_.invert, &QAction::triggered, this, &EditCommands::invert);
    connect(menu_.pastePi, &QAction::triggered, this, &EditCommands::pastePi);
    connect(menu_.menu, &QMenu::aboutToShow, this, &EditCommands::updateMenu);
}

std::optional<TextControl> EditCommands::focusedField() const {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !window_.isAncestorOf(focused))
        return std::nullopt;
    return TextControl::Of(focused);
}

void EditCommands::updateMenu() {
    const std::optional<TextControl> field = focusedField();
    EditContext context;
    context.textField = field.has_value();
    if (field) {
        context.canUndo = field->isUndoAvailable();
        context.hasSelection = field->hasSelectedText();
        context.tag = field->tag().toStdString();
        context.text = field->text().toStdString();
    }
    context.worksheetColumn = worksheetPanel_.CurrentColumn();
    context.clipboard = platform_.ClipboardText().toStdString();
    context.tapeHasLines = mathPanel_.tapeList()->count() > 0;

    const EditMenuStates states = EditMenuStatesFor(context);
    menu_.paste->setEnabled(states.paste);
    menu_.undo->setEnabled(states.undo);
    menu_.cut->setEnabled(states.cut);
    menu_.copy->setEnabled(states.copy);
    menu_.invert->setEnabled(states.invert);
    menu_.rollback->setEnabled(states.rollback);
    menu_.pastePi->setEnabled(true);
    menu_.clear->setEnabled(true);
}

void EditCommands::undo() {
    if (std::optional<TextControl> field = focusedField())
        field->undo();
}

void EditCommands::copy(bool cut) {
    std::optional<TextControl> field = focusedField();
    if (!field)
        return;
    platform_.SetClipboardText(field->selectedText());
    if (cut)
        field->removeSelection();
}

void EditCommands::paste() {
    if (std::optional<TextControl> field = focusedField()) {
        // The clipboard's text replaces the whole field, whatever was selected.
        field->setText(platform_.ClipboardText());
        cashFlowPanel_.RecomputeSolveButtons();
    }
}

void EditCommands::invert() {
    std::optional<TextControl> field = focusedField();
    if (!field)
        return;
    if (!field->hasSelectedText()) {
        if (const auto inverted = InvertedNumberText(field->text().toStdString())) {
            field->setText(QString::fromStdString(*inverted));
        }
    } else if (const auto inverted = InvertedNumberText(field->selectedText().toStdString())) {
        field->replaceSelection(QString::fromStdString(*inverted));
    }
}

void EditCommands::pastePi() {
    mathPanel_.entryBox()->setText(QStringLiteral("3.14159265"));
}

void EditCommands::WatchTextFields(const QWidget& area) {
    new MenuShortcutsFirst(menuBar_, area, this);
    for (QLineEdit* field : area.findChildren<QLineEdit*>())
        field->installEventFilter(this);
    for (ResultBox* box : area.findChildren<ResultBox*>())
        box->installEventFilter(this);
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Delete (NumLock off) is the same key as the main one.
        const bool plainDelete = key->key() == Qt::Key_Delete &&
                                 (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        std::optional<TextControl> field = TextControl::Of(qobject_cast<QWidget*>(watched));
        if (plainDelete && field && !field->hasSelectedText()) {
            // Delete with nothing selected empties the whole field.
            field->clear();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
