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

namespace {

// The spaces and the apostrophes a number reading takes for one another as
// its grouping separator: the first of each is what a keyboard types.
const QString kGroupingSpaces = QStringLiteral(" \u00A0\u202F");
const QString kGroupingApostrophes = QStringLiteral("'\u2019");

// `text` followed by those characters of `more` that it lacks.
QString WithCharacters(QString text, const QString& more) {
    for (const QChar c : more) {
        if (!text.contains(c))
            text += c;
    }
    return text;
}

}  // namespace

QString NumberSeparatorCharacters(const Locale& forms) {
    const QString group = QString::fromStdString(forms.groupSeparator);
    QString characters = WithCharacters(QString::fromStdString(forms.decimalSign), group);
    if (group.size() == 1 && kGroupingSpaces.contains(group[0]))
        characters = WithCharacters(characters, kGroupingSpaces);
    if (group.size() == 1 && kGroupingApostrophes.contains(group[0]))
        characters = WithCharacters(characters, kGroupingApostrophes);
    return characters;
}

QString MinusCharacters(const Locale& forms) {
    return WithCharacters(QStringLiteral("-"), QString::fromStdString(forms.minusSign));
}

}  // namespace quorvex
