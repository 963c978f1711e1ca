/*
 * Builds the FieldRuleSet that FieldEntryRules hands to its FieldRules base, so every field built
 * through FieldEntryRules gets one set of entry rules made from its minus flag, its focus callback
 * and its forms.
 */
#include "tvm/ui/field_entry.h"

#include <QLineEdit>

#include "widgets/key_filters.h"

namespace quorvex {

namespace {

FieldRuleSet SolverFieldRules(bool allowMinus, std::function<void(QLineEdit*)> onFocus,
                              const Locale& forms) {
    FieldRuleSet rules;
    // Minus signs join the typed characters only when allowMinus is set; without it no minus
    // character is among them.
    rules.typedCharacters =
        FigureCharacters(forms) + (allowMinus ? MinusCharacters(forms) : QString());
    rules.forms = forms;
    rules.enter = EnterKey::MovesOn;
    rules.greyWhenIdle = true;
    rules.captionRedWhenFocused = true;
    rules.selectAllOnEntry = true;
    rules.onFocus = std::move(onFocus);
    return rules;
}

}  // namespace

FieldEntryRules::FieldEntryRules(QLineEdit* field, QLabel* caption, bool allowMinus,
                                 std::function<void(QLineEdit*)> onFocus, const Locale& forms)
    : FieldRules(field, caption, SolverFieldRules(allowMinus, std::move(onFocus), forms)) {}

}  // namespace quorvex
