#pragma once
// The entry rules the solver's rate and amount fields share with the
// worksheet's rate field, as data for the shared field rules: the field with
// the focus shows white with a dark red caption and takes the whole text
// selected, typing puts in only the characters of a number in the user's
// forms, and Enter moves on as Tab. A click on the caption gives the field the focus.

#include <functional>

#include "core/locale.h"
#include "widgets/field_rules.h"

class QLabel;
class QLineEdit;

namespace quorvex {

class FieldEntryRules : public FieldRules {
public:
    // `allowMinus`: whether the field takes a minus sign (only the rate field
    // of the solver holds negative figures). `onFocus` runs each time the field
    // takes the focus. `forms` gives the separators and minus signs typed.
    FieldEntryRules(QLineEdit* field, QLabel* caption, bool allowMinus,
                    std::function<void(QLineEdit*)> onFocus,
                    const Locale& forms = Locale::UnitedStates());
};

}  // namespace quorvex
