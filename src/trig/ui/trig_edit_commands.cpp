/*
 * Puts Undo, Cut, Copy and Paste in an Edit menu that act on whichever line edit or plain text box
 * inside the window has the focus. Each time the menu opens, UpdateMenu reads that control's state
 * through StateOf and enables only what it can serve. Each command looks the focused control up
 * again when it runs, so focus outside the window, or on a control of another kind, makes it do
 * nothing. Clipboard text goes both ways through the platform.
 */
#include "trig/ui/trig_edit_commands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "widgets/control_names.h"
#include "widgets/platform.h"

namespace quorvex {

namespace {

// Each item carries its object name and the standard key sequence for its command.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(keys);
    return item;
}

// What the focused control offers the menu.
struct TextControlState {
    bool canUndo = false;
    bool hasSelection = false;
    bool editable = false;
};

TextControlState StateOf(QWidget* control) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        return {field->isUndoAvailable(), field->hasSelectedText(), !field->isReadOnly()};
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        // A read-only plain text box reports no undo even when its document holds some, so Undo
        // stays disabled for it; a line edit reports its own undo state either way.
        return {box->document()->isUndoAvailable() && !box->isReadOnly(),
                box->textCursor().hasSelection(), !box->isReadOnly()};
    }
    // No focused control, or one that is neither a line edit nor a plain text box: every flag is
    // false, so all four items are disabled.
    return {};
}

}  // namespace

TrigEditCommands::TrigEditCommands(Platform& platform, QWidget& window, QMenuBar& menuBar)
    : QObject(&window), platform_(platform), window_(window) {
    menu_.menu = menuBar.addMenu(QStringLiteral("&Edit"));
    NameControl(menu_.menu, QStringLiteral("mnuEdit"));
    menu_.undo = AddItem(menu_.menu, "mnuUndo", QStringLiteral("&Undo"), QKeySequence::Undo);
    menu_.menu->addSeparator();
    menu_.cut = AddItem(menu_.menu, "mnuCut", QStringLiteral("Cu&t"), QKeySequence::Cut);
    menu_.copy = AddItem(menu_.menu, "mnuCopy", QStringLiteral("&Copy"), QKeySequence::Copy);
    menu_.paste = AddItem(menu_.menu, "mnuPaste", QStringLiteral("&Paste"), QKeySequence::Paste);

    // The enabled states are worked out afresh each time the menu is about to open, from whatever
    // control has the focus at that moment.
    connect(menu_.menu, &QMenu::aboutToShow, this, &TrigEditCommands::UpdateMenu);
    connect(menu_.undo, &QAction::triggered, this, &TrigEditCommands::undo);
    // Cut and Copy share copy(); the flag says whether the selection is then removed.
    connect(menu_.cut, &QAction::triggered, this, [this] { copy(true); });
    connect(menu_.copy, &QAction::triggered, this, [this] { copy(false); });
    connect(menu_.paste, &QAction::triggered, this, &TrigEditCommands::paste);
}

QWidget* TrigEditCommands::focusedControl() const {
    QWidget* focused = QApplication::focusWidget();
    // Focus in another window counts as no control, so the commands leave other windows alone.
    return focused != nullptr && window_.isAncestorOf(focused) ? focused : nullptr;
}

void TrigEditCommands::UpdateMenu() {
    const TextControlState state = StateOf(focusedControl());
    menu_.undo->setEnabled(state.canUndo);
    menu_.cut->setEnabled(state.hasSelection && state.editable);
    menu_.copy->setEnabled(state.hasSelection);
    // Paste needs both a writable control and some text on the clipboard.
    menu_.paste->setEnabled(state.editable && !platform_.ClipboardText().isEmpty());
}

void TrigEditCommands::undo() {
    QWidget* control = focusedControl();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->undo();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control); box && !box->isReadOnly())
        box->undo();
}

void TrigEditCommands::copy(bool cut) {
    QWidget* control = focusedControl();
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        if (!field->hasSelectedText())
            return;
        platform_.SetClipboardText(field->selectedText());
        // A read-only line edit still gives its selection to the clipboard; Cut on it then only
        // copies.
        if (cut && !field->isReadOnly())
            field->del();
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        // The cursor is a copy, but removing its selected text still edits the box's document.
        QTextCursor cursor = box->textCursor();
        if (!cursor.hasSelection())
            return;
        // The text box's own paragraph separators become plain line breaks.
        platform_.SetClipboardText(
            cursor.selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n")));
        if (cut && !box->isReadOnly())
            cursor.removeSelectedText();
    }
}

void TrigEditCommands::paste() {
    const QString text = platform_.ClipboardText();
    // An empty clipboard changes nothing, so the control's text is never wiped by Paste.
    if (text.isEmpty())
        return;
    QWidget* control = focusedControl();
    if (auto* field = qobject_cast<QLineEdit*>(control); field && !field->isReadOnly()) {
        // The clipboard's text replaces the whole text, whatever was selected;
        // as one edit, so Undo brings the old text back.
        field->selectAll();
        field->insert(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control); box && !box->isReadOnly()) {
        // The same whole-text replacement, for a writable plain text box.
        box->selectAll();
        box->insertPlainText(text);
    }
}

}  // namespace quorvex
