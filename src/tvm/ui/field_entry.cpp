#include "tvm/ui/field_entry.h"

#include <QLineEdit>

namespace quorvex {

namespace {

FieldRuleSet SolverFieldRules(bool allowMinus, std::function<void(QLineEdit*)> onFocus) {
    FieldRuleSet rules;
    rules.typedCharacters = kFigureCharacters + (allowMinus ? QStringLiteral("-") : QString());
    rules.enter = EnterKey::MovesOn;
    rules.greyWhenIdle = true;
    rules.captionRedWhenFocused = true;
    rules.selectAllOnEntry = true;
    rules.onFocus = std::move(onFocus);
    return rules;
}

}  // namespace

FieldEntryRules::FieldEntryRules(QLineEdit* field, QLabel* caption, bool allowMinus,
                                 std::function<void(QLineEdit*)> onFocus)
    : FieldRules(field, caption, SolverFieldRules(allowMinus, std::move(onFocus))) {}

}  // namespace quorvex
