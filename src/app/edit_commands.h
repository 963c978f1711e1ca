#pragma once
// The Edit menu's commands on the focused text field (Undo, Cut, Copy, Paste,
// Invert) and Paste Pi, the menu's enabling each time it opens, and the key
// rules every text field of the main window follows: an enabled menu command
// takes its shortcut before the field's own editing meaning of the key, and
// Delete with nothing selected empties the whole field.

#include <QObject>

#include <optional>

#include "app/main_menus.h"
#include "widgets/text_control.h"

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace quorvex {

class CashFlowPanel;
class MathPanel;
class Platform;
class WorksheetPanel;

class EditCommands : public QObject {
    Q_OBJECT

public:
    // `window` holds the text fields the commands act on; the shortcuts of
    // `menuBar` are the ones that win over the fields' own keys.
    EditCommands(Platform& platform, QWidget& window, const QMenuBar& menuBar, const EditMenu& menu,
                 CashFlowPanel& cashFlowPanel, WorksheetPanel& worksheetPanel,
                 MathPanel& mathPanel);

    // Puts the key rules on every text field inside `area`.
    void WatchTextFields(const QWidget& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text field inside the window that has the focus, if any.
    std::optional<TextControl> focusedField() const;
    void updateMenu();
    void undo();
    void copy(bool cut);
    void paste();
    void invert();
    void pastePi();

    Platform& platform_;
    QWidget& window_;
    const QMenuBar& menuBar_;
    const EditMenu& menu_;
    CashFlowPanel& cashFlowPanel_;
    WorksheetPanel& worksheetPanel_;
    MathPanel& mathPanel_;
};

}  // namespace quorvex
