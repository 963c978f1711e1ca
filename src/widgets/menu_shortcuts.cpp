#include "widgets/menu_shortcuts.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quorvex {

MenuShortcutsFirst::MenuShortcutsFirst(const QMenuBar& menuBar, const QWidget& area,
                                       QObject* parent)
    : QObject(parent), menuBar_(menuBar) {
    for (QLineEdit* field : area.findChildren<QLineEdit*>())
        field->installEventFilter(this);
    for (QTextEdit* field : area.findChildren<QTextEdit*>())
        field->installEventFilter(this);
    for (QPlainTextEdit* field : area.findChildren<QPlainTextEdit*>())
        field->installEventFilter(this);
}

bool MenuShortcutsFirst::ClaimsKey(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* menuAction : menuBar_.actions()) {
        if (menuAction->menu() == nullptr)
            continue;
        for (const QAction* item : menuAction->menu()->actions()) {
            if (item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == pressed) {
                return true;
            }
        }
    }
    return false;
}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && ClaimsKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
