#pragma once
// The trigonometry window's Edit menu: Undo, Cut, Copy and Paste on the
// window's focused text control, enabled by what that control can do each
// time the menu opens. Paste replaces the control's whole text with the
// clipboard's, whatever it holds: it is the way to put characters the value
// boxes do not take from the keyboard, such as a minus sign. A read-only
// control (the conversion box) can be copied from but not cut or pasted into.

#include <QObject>

#include "widgets/edit_menu_items.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quorvex {

class Platform;

class TrigEditCommands : public QObject {
    Q_OBJECT

public:
    // Adds the "&Edit" menu to `menuBar`; the commands act on the focused
    // control inside `window`.
    TrigEditCommands(Platform& platform, QWidget& window, QMenuBar& menuBar);

    const TextEditItems& menu() const { return menu_; }
    // Sets the items' enabled states for the focused control, as when the
    // menu opens.
    void UpdateMenu();

private:
    QWidget* focusedControl() const;
    void undo();
    void copy(bool cut);
    void paste();

    Platform& platform_;
    QWidget& window_;
    TextEditItems menu_;
};

}  // namespace quorvex
