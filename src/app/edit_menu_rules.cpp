#include "app/edit_menu_rules.h"

#include "core/number_text.h"

namespace quorvex {

EditMenuStates EditMenuStatesFor(const EditContext& context) {
    EditMenuStates states;
    states.rollback = context.tapeHasLines;
    if (!context.textField)
        return states;
    // Only a number is pasted: the fields hold figures.
    states.paste = IsNumberText(context.clipboard);
    states.undo = context.canUndo;
    states.copy = context.hasSelection;
    // A result may be copied but not cut.
    states.cut = context.hasSelection && context.tag != "nocut";
    // The worksheet's counts are never negative.
    const bool countColumn = context.tag == "Special" && context.worksheetColumn != 0;
    states.invert = IsNumberText(context.text) && !countColumn;
    return states;
}

}  // namespace quorvex
