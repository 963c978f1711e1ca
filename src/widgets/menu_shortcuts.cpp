#include "widgets/menu_shortcuts.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "widgets/text_control.h"

namespace quorvex {

MenuShortcutsFirst::MenuShortcutsFirst(const QMenuBar& menuBar, const QWidget& area,
                                       QObject* parent)
    : QObject(parent), menuBar_(menuBar) {
    FilterTextControls(area, this);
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
