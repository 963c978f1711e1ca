#pragma once
// Which Edit menu commands make sense for the focused control, worked out each
// time the menu opens. Commands on text need a text field: with the focus on a
// button, an option, the tape list or a grid they stay off.

#include <string>

namespace quorvex {

// What the menu looks at when it opens.
struct EditContext {
    bool textField = false;     // the focus is in a text field
    bool canUndo = false;       // the field can undo its last change
    bool hasSelection = false;  // some of its text is selected
    std::string tag;            // "nocut" on the result boxes, "Special" on the worksheet entry
    std::string text;           // the field's whole text
    int worksheetColumn = 0;    // the worksheet's current column (0 the amounts)
    std::string clipboard;      // the clipboard's text
    bool tapeHasLines = false;  // the paper tape holds a line
};

struct EditMenuStates {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool invert = false;
    bool rollback = false;
    // Paste Pi and Clear are never disabled.
};

EditMenuStates EditMenuStatesFor(const EditContext& context);

}  // namespace quorvex
