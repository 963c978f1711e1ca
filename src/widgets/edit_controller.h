#pragma once
// The Edit menu of every window that has one. Undo, Cut, Copy and Paste (and
// Invert, where the window has it) act on the window's focused text control;
// each time the menu opens its items are enabled by the rules of
// edit_menu_rules.h; and an enabled item's shortcut wins over the text
// fields' own editing keys, so between openings the shortcuts follow the
// states of the last opening. What sets the windows apart is data, EditSetup:
// what Paste takes and replaces, what a paste sets off, the window's further
// items and their enabling. Copied text reaches the clipboard with CR LF line
// ends, whichever window it comes from. A window whose grid takes pasted text
// gets the clipboard's text from here too: only the controller reads the
// clipboard.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "widgets/edit_menu_items.h"
#include "widgets/edit_menu_rules.h"

class QAction;
class QMainWindow;
class QMenuBar;

namespace quorvex {

class Platform;
class TextControl;

// The object names a window gives its Edit menu and the menu's items.
struct EditMenuNames {
    QString menu;
    QString undo;
    QString cut;
    QString copy;
    QString paste;
};

// Adds "&Edit" to `bar` with "&Undo" (Ctrl+Z), a separator, "Cu&t" (Ctrl+X),
// "&Copy" (Ctrl+C) and "&Paste" (Ctrl+V). The window adds its own further items.
TextEditItems AddEditMenu(QMenuBar& bar, const EditMenuNames& names);

// What Paste does with the clipboard's text.
enum class PasteMode {
    // It replaces the whole text as the program writes it: Undo cannot take
    // it back.
    ReplaceText,
    // It replaces the whole text as one edit that Undo takes back; an empty
    // clipboard changes nothing.
    ReplaceTextAsEdit,
    // It replaces the selection only, as an edit.
    ReplaceSelection,
};

// A further item of a window's Edit menu, enabled by its own rule each time
// the menu opens. The window wires its command.
struct FurtherEditItem {
    QAction* item = nullptr;
    std::function<bool()> enabled;
};

// What one window's Edit menu does differently.
struct EditSetup {
    PasteTakes pasteTakes = PasteTakes::Number;
    PasteMode pasteMode = PasteMode::ReplaceSelection;
    // Runs after each paste.
    std::function<void()> afterPaste;
    // Takes the clipboard's text when Paste runs with the focus on a grid (a
    // table or list view) of the window, when the grid's own Paste key is
    // pressed, and from PasteIntoGrid; true when it pasted something. None
    // when the window's grids take no pastes.
    std::function<bool(const QString& clipboardText)> pasteIntoGrid;
    // The "&Invert" item, which changes the sign of the focused control's
    // number (or of the selected number); none when the window has none.
    QAction* invert = nullptr;
    // Whether the worksheet grid's current column is the amounts, for the
    // Invert rule of the control tagged EditTag::WorksheetEntry.
    std::function<bool()> gridOnAmounts;
    std::vector<FurtherEditItem> furtherItems;
    // Delete in a text control with nothing selected empties the whole control.
    bool deleteEmptiesControl = false;
    // The items take their rules' states when the controller is built, before
    // the menu first opens (with the focus outside the window the text items
    // start disabled); otherwise they all start enabled.
    bool statesFromTheStart = false;
};

class EditController : public QObject {
    Q_OBJECT

public:
    // The commands act on the focused text control inside `window`; the
    // shortcuts of its menu bar win over the keys of the text fields inside
    // its central widget, which must be built by now.
    EditController(Platform& platform, QMainWindow& window, const TextEditItems& items,
                   EditSetup setup);

    // Sets the items' enabled states for the focused control, as when the
    // menu opens.
    void UpdateMenu();

    // Hands the clipboard's text to the window's pasteIntoGrid, for a further
    // item that pastes into the grid wherever the focus is; false when the
    // window has none or nothing was pasted.
    bool PasteIntoGrid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text control inside the window that has the focus, if any.
    std::optional<TextControl> focusedControl() const;
    // Whether the focus is on a grid of the window that takes pastes.
    bool focusOnPastingGrid() const;
    void undo();
    void copy(bool cut);
    void paste();
    void invert();

    Platform& platform_;
    QMainWindow& window_;
    TextEditItems items_;
    EditSetup setup_;
};

}  // namespace quorvex
