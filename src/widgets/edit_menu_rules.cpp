/*
 * Works out the Edit items' states from the focused control's context. Text items follow the
 * control's tag and the window's PasteTakes; a pasting grid turns on Paste alone.
 */
#include "widgets/edit_menu_rules.h"

#include "core/number_text.h"

namespace quorvex {

EditMenuStates EditMenuStatesFor(const EditContext& context, PasteTakes pasteTakes,
                                 const Locale& forms) {
    EditMenuStates states;
    // With no text control every state stays false, so each item is off.
    if (!context.textField)
        return states;
    const bool copyOnly = context.tag == EditTag::CopyOnly;
    // A Words control takes any non-empty clipboard whatever the window's Paste takes; elsewhere a
    // Number window needs the whole clipboard text to read as a number in `forms`.
    const PasteTakes takes = context.tag == EditTag::Words ? PasteTakes::AnyText : pasteTakes;
    const bool clipboardFits = takes == PasteTakes::Number ? IsNumberText(context.clipboard, forms)
                                                           : !context.clipboard.empty();
    states.paste = clipboardFits && !copyOnly;
    states.undo = context.canUndo && !copyOnly;
    states.copy = context.hasSelection;
    // A result may be copied but not cut.
    states.cut = context.hasSelection && context.tag != EditTag::NoCut && !copyOnly;
    // The worksheet's counts are never negative.
    const bool countColumn = context.tag == EditTag::WorksheetEntry && !context.gridOnAmounts;
    // Invert looks at the control's whole text, not the selection, and only this rule depends on
    // gridOnAmounts.
    states.invert = IsNumberText(context.text, forms) && !countColumn;
    return states;
}

EditMenuStates GridEditMenuStates(const std::string& clipboard) {
    EditMenuStates states;
    states.paste = !clipboard.empty();
    return states;
}

}  // namespace quorvex
