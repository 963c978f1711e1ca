#pragma once
// The entry rules the solver's rate and amount fields share with the
// worksheet's rate field, as data for the shared field rules: the field with
// the focus shows white with a dark red caption and takes the whole text
// selected, typing puts in only the characters of a number, and Enter moves on
// as Tab. A click on the caption gives the field the focus.

#include <functional>

#include "widgets/field_rules.h"

class QLabel;
class QLineEdit;

namespace quorvex {

class FieldEntryRules : public FieldRules {
public:
    // `allowMinus`: whether the field takes a minus sign (only the rate field
    // of the solver holds negative figures). `onFocus` runs each time the field
    // takes the focus.
    FieldEntryRules(QLineEdit* field, QLabel* caption, bool allowMinus,
                    std::function<void(QLineEdit*)> onFocus);
};

}  // namespace quorvex
