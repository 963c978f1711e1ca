#pragma once
// Menu commands take their shortcut keys before the focused text field does.
// A text field claims Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A, Ctrl+K,
// Shift+Del and other editing keys for itself before a window's shortcuts see
// them; every window with a menu bar puts this rule on its text fields so that
// an enabled menu item wins. A disabled item leaves the key to the field, so
// the shortcuts follow the enabled states of the menus' last opening.

#include <QObject>

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace quorvex {

class MenuShortcutsFirst : public QObject {
    Q_OBJECT

public:
    // Watches every text field inside `area` (line edits and text edits),
    // and a grid's cell editor, built later, as it takes the focus;
    // the menu bar must outlive this object.
    MenuShortcutsFirst(const QMenuBar& menuBar, const QWidget& area, QObject* parent);

    // Whether an enabled item of the menu bar's menus has this key.
    bool ClaimsKey(const QKeyEvent& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchLaterField(QWidget* focused);

    const QMenuBar& menuBar_;
    const QWidget& area_;
};

}  // namespace quorvex
