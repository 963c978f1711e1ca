/*
 * Stops a focused text field from taking a key that an enabled menu-bar item has as its shortcut.
 * The object is an event filter that answers ShortcutOverride: fields inside the area at
 * construction are handed to FilterTextControls, and grid cell editors made later are caught
 * through the application's focusChanged signal as they take the focus.
 */
#include "widgets/menu_shortcuts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "widgets/text_control.h"

namespace quorvex {

MenuShortcutsFirst::MenuShortcutsFirst(const QMenuBar& menuBar, const QWidget& area,
                                       QObject* parent)
    : QObject(parent), menuBar_(menuBar), area_(area) {
    FilterTextControls(area, this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { watchLaterField(now); });
}

void MenuShortcutsFirst::watchLaterField(QWidget* focused) {
    // A grid's cell editor is built in the grid's viewport each time a cell
    // is edited; it is watched once, as it first takes the focus.
    constexpr char kWatched[] = "menuShortcutsFirst";
    // The property marks an editor once it is watched, so focus returning to the same editor
    // installs nothing again.
    if (focused == nullptr || !area_.isAncestorOf(focused) || focused->property(kWatched).toBool())
        return;
    const QWidget* viewport = focused->parentWidget();
    // A cell editor is recognised by its place: its parent is a viewport whose own parent is an
    // item view.
    const bool cellEditor = viewport != nullptr && qobject_cast<const QAbstractItemView*>(
                                                       viewport->parentWidget()) != nullptr;
    if (cellEditor && TextControl::Of(focused)) {
        focused->setProperty(kWatched, true);
        focused->installEventFilter(this);
    }
}

bool MenuShortcutsFirst::ClaimsKey(const QKeyEvent& key) const {
    // keyCombination keeps the modifiers, so Ctrl+Z and Z compare as different keys.
    const QKeySequence pressed(key.keyCombination());
    // Items are compared one level down in each menu-bar menu, by each item's first shortcut
    // alone.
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
    // Swallowing the override keeps the field from accepting it, so the key goes on to the menu
    // item's shortcut; other events pass through unchanged.
    if (event->type() == QEvent::ShortcutOverride && ClaimsKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
