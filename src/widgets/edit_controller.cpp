/*
 * Builds the window's Edit menu and runs its Undo, Cut, Copy, Paste and optional Invert commands
 * on the focused text control or, where the setup allows it, on a grid. Which items are enabled is
 * worked out only when the menu is about to open (and, if asked, once at the start), so shortcuts
 * used without opening the menu run on the states of the last opening. The event filter takes the
 * Paste key on grids and empties a control on a plain Delete with nothing selected. EditSetup's
 * callbacks decide what a grid paste does and what follows a paste.
 */
#include "widgets/edit_controller.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "widgets/menu_shortcuts.h"
#include "widgets/number_invert.h"
#include "widgets/platform.h"
#include "widgets/text_control.h"

namespace quorvex {

namespace {

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // The window's commands act wherever the focus is inside the window.
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

// The clipboard takes text with CR LF line ends, as other programs paste it.
QString WithClipboardLineEnds(QString text) {
    // Existing CR LF pairs become LF first so they do not turn into CR CR LF: a CR LF b LF c ends
    // as a CR LF b CR LF c.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

TextEditItems AddEditMenu(QMenuBar& bar, const EditMenuNames& names) {
    TextEditItems items;
    items.menu = bar.addMenu(QStringLiteral("&Edit"));
    items.menu->setObjectName(names.menu);
    items.undo = AddItem(items.menu, names.undo, QStringLiteral("&Undo"),
                         QKeySequence(Qt::CTRL | Qt::Key_Z));
    items.menu->addSeparator();
    items.cut =
        AddItem(items.menu, names.cut, QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    items.copy = AddItem(items.menu, names.copy, QStringLiteral("&Copy"),
                         QKeySequence(Qt::CTRL | Qt::Key_C));
    items.paste = AddItem(items.menu, names.paste, QStringLiteral("&Paste"),
                          QKeySequence(Qt::CTRL | Qt::Key_V));
    return items;
}

EditController::EditController(Platform& platform, QMainWindow& window, const TextEditItems& items,
                               EditSetup setup)
    : QObject(&window),
      platform_(platform),
      window_(window),
      items_(items),
      setup_(std::move(setup)) {
    // Enabling states follow the focused control only when the menu opens, and aboutToShow is what
    // triggers that.
    connect(items_.menu, &QMenu::aboutToShow, this, &EditController::UpdateMenu);
    connect(items_.undo, &QAction::triggered, this, &EditController::undo);
    connect(items_.cut, &QAction::triggered, this, [this] { copy(true); });
    connect(items_.copy, &QAction::triggered, this, [this] { copy(false); });
    connect(items_.paste, &QAction::triggered, this, &EditController::paste);
    if (setup_.invert != nullptr)
        connect(setup_.invert, &QAction::triggered, this, &EditController::invert);

    const QWidget& area = *window_.centralWidget();
    new MenuShortcutsFirst(*window_.menuBar(), area, this);
    if (setup_.deleteEmptiesControl)
        FilterTextControls(area, this);
    // The grids' Paste key pastes even while the item is off since an
    // earlier opening (the clipboard may have changed since).
    if (setup_.pasteIntoGrid) {
        // Only the grids present under the central widget at this point get the filter; grids made
        // after construction do not.
        for (QAbstractItemView* grid : area.findChildren<QAbstractItemView*>())
            grid->installEventFilter(this);
    }
    if (setup_.statesFromTheStart)
        UpdateMenu();
}

std::optional<TextControl> EditController::focusedControl() const {
    QWidget* focused = QApplication::focusWidget();
    // A focus widget outside this window, or no focus widget, gives no control, so the commands
    // never act on another window's text.
    if (focused == nullptr || !window_.isAncestorOf(focused))
        return std::nullopt;
    return TextControl::Of(focused);
}

bool EditController::focusOnPastingGrid() const {
    QWidget* focused = QApplication::focusWidget();
    // Without a pasteIntoGrid callback a focused grid is treated like any other widget.
    return setup_.pasteIntoGrid && qobject_cast<QAbstractItemView*>(focused) != nullptr &&
           window_.isAncestorOf(focused);
}

void EditController::UpdateMenu() {
    const std::optional<TextControl> control = focusedControl();
    EditContext context;
    context.textField = control.has_value();
    // Undo, selection, tag and text are read only from a focused text control; otherwise they keep
    // EditContext's defaults.
    if (control) {
        context.canUndo = control->isUndoAvailable();
        context.hasSelection = control->hasSelectedText();
        context.tag = control->tag();
        context.text = control->text().toStdString();
    }
    context.clipboard = platform_.ClipboardText().toStdString();
    if (setup_.gridOnAmounts)
        context.gridOnAmounts = setup_.gridOnAmounts();

    // With the focus on a pasting grid the states depend on the clipboard alone.
    const EditMenuStates states =
        focusOnPastingGrid()
            ? GridEditMenuStates(context.clipboard)
            : EditMenuStatesFor(context, setup_.pasteTakes, platform_.RegionalForms());
    items_.undo->setEnabled(states.undo);
    items_.cut->setEnabled(states.cut);
    items_.copy->setEnabled(states.copy);
    items_.paste->setEnabled(states.paste);
    if (setup_.invert != nullptr)
        setup_.invert->setEnabled(states.invert);
    // Each further item asks its own callback at every opening.
    for (const FurtherEditItem& further : setup_.furtherItems)
        further.item->setEnabled(further.enabled());
}

// The commands run on the states of the menu's last opening, so each checks
// only what it cannot do without: a focused text control, and a control that
// shows results only is never changed.

void EditController::undo() {
    std::optional<TextControl> control = focusedControl();
    // Controls tagged CopyOnly are never undone, cut or pasted into.
    if (control && control->tag() != EditTag::CopyOnly)
        control->undo();
}

void EditController::copy(bool cut) {
    std::optional<TextControl> control = focusedControl();
    if (!control)
        return;
    // The clipboard is emptied first in every window, so with nothing selected
    // (a shortcut run on the states of an earlier opening) it ends empty.
    platform_.SetClipboardText(WithClipboardLineEnds(control->selectedText()));
    // Cut removes the selection only after it has reached the clipboard.
    if (cut && control->tag() != EditTag::CopyOnly)
        control->removeSelection();
}

bool EditController::PasteIntoGrid() {
    // False when no callback is set or the callback refuses the clipboard text; afterPaste then
    // does not run.
    if (!setup_.pasteIntoGrid || !setup_.pasteIntoGrid(platform_.ClipboardText()))
        return false;
    if (setup_.afterPaste)
        setup_.afterPaste();
    return true;
}

void EditController::paste() {
    if (focusOnPastingGrid()) {
        PasteIntoGrid();
        return;
    }
    std::optional<TextControl> control = focusedControl();
    if (!control || control->tag() == EditTag::CopyOnly)
        return;
    const QString text = platform_.ClipboardText();
    // ReplaceText swaps the whole text; ReplaceTextAsEdit selects all and inserts, but skips an
    // empty clipboard so the text is not wiped; ReplaceSelection inserts over the selection or at
    // the cursor.
    switch (setup_.pasteMode) {
        case PasteMode::ReplaceText:
            control->setText(text);
            break;
        case PasteMode::ReplaceTextAsEdit:
            if (text.isEmpty())
                return;
            control->selectAll();
            control->insert(text);
            break;
        case PasteMode::ReplaceSelection:
            control->insert(text);
            break;
    }
    // Runs after every text paste except an empty clipboard in ReplaceTextAsEdit, which returned
    // above.
    if (setup_.afterPaste)
        setup_.afterPaste();
}

void EditController::invert() {
    std::optional<TextControl> control = focusedControl();
    if (!control)
        return;
    const Locale& forms = platform_.RegionalForms();
    // With nothing selected the whole text is inverted; otherwise only the selection is replaced.
    // Text that InvertedNumberText cannot invert stays unchanged.
    if (!control->hasSelectedText()) {
        if (const auto inverted = InvertedNumberText(control->text().toStdString(), forms))
            control->setText(QString::fromStdString(*inverted));
    } else if (const auto inverted =
                   InvertedNumberText(control->selectedText().toStdString(), forms)) {
        control->insert(QString::fromStdString(*inverted));
    }
}

bool EditController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (qobject_cast<QAbstractItemView*>(watched) != nullptr) {
            if (!key->matches(QKeySequence::Paste))
                return QObject::eventFilter(watched, event);
            // The Paste key is taken even when the paste is refused, so the grid never handles it
            // itself; other keys pass on to the grid.
            PasteIntoGrid();
            return true;
        }
        // The keypad's Delete (NumLock off) is the same key as the main one.
        const bool plainDelete = key->key() == Qt::Key_Delete &&
                                 (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        std::optional<TextControl> control = TextControl::Of(qobject_cast<QWidget*>(watched));
        // With nothing selected the whole control is cleared, and the event still passes on, so
        // the control then handles Delete on its empty text. With a selection, Delete is left to
        // remove just that. Shift+Delete is not a plain Delete.
        if (plainDelete && control && !control->hasSelectedText())
            control->clear();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
