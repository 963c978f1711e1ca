#include "widgets/key_filters.h"

#include <QKeyEvent>

namespace quorvex {

bool HoldsCommandModifier(const QKeyEvent& key) {
    return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
}

bool TypesText(const QKeyEvent& key) {
    return !HoldsCommandModifier(key) && !key.text().isEmpty() && key.text()[0].isPrint();
}

std::optional<QChar> TypedCharacter(const QKeyEvent& key) {
    if (!TypesText(key) || key.text().size() != 1)
        return std::nullopt;
    return key.text()[0];
}

bool IsEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace quorvex
