#pragma once
// Which Edit menu commands make sense for the focused control, worked out each
// time a window's Edit menu opens. Every window with an Edit menu follows these
// rules; what sets one window or control apart is data: the tags its controls
// carry and what its Paste takes. Commands on text need a text control: with
// the focus on a button, an option, a list or a grid they stay off.
//
// Plain C++: the edit controller (edit_controller.h) reads the focused control
// into an EditContext and sets the items from the states these rules give.

#include <string>

#include "core/locale.h"

namespace quorvex {

// What sets a text control apart for the Edit menu, given where it is built.
enum class EditTag {
    None,
    NoCut,           // a result box: its text may be copied but not cut
    WorksheetEntry,  // the worksheet's entry line: Invert only while the grid is on amounts
    Words,           // holds words, not figures (the loan report's header): Paste takes any text
    CopyOnly,        // shows results only (the conversion box): copied from, never changed
};

// What Paste takes into a window's fields.
enum class PasteTakes {
    Number,   // a text that reads as a number as a whole in the user's forms: figures
    AnyText,  // any text that is not empty
};

// What the menu looks at when it opens.
struct EditContext {
    bool textField = false;     // the focus is in a text control of the window
    bool canUndo = false;       // the control can undo its last change
    bool hasSelection = false;  // some of its text is selected
    EditTag tag = EditTag::None;
    std::string text;           // the control's whole text
    std::string clipboard;      // the clipboard's text
    bool gridOnAmounts = true;  // the worksheet grid's current column is the amounts (column 0)
};

struct EditMenuStates {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool invert = false;  // for the windows that have Invert
};

// `pasteTakes` is what the window's Paste takes where the control's tag does
// not say otherwise; numbers are read in the user's `forms`.
EditMenuStates EditMenuStatesFor(const EditContext& context, PasteTakes pasteTakes,
                                 const Locale& forms = Locale::UnitedStates());

// With the focus on a grid that takes pasted text (as rows or into its current
// cell), Paste alone is on, for any text on the clipboard: the grid's own
// reading says what it cannot take.
EditMenuStates GridEditMenuStates(const std::string& clipboard);

}  // namespace quorvex
