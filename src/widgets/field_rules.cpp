/*
 * Applies one field's entry rules by filtering its events and its caption's. Focus changes switch
 * the colours; taking the focus can also select or empty a line edit and run the window's
 * callback. A key press is swallowed when it is a handled Enter or a typed character outside the
 * allowed set. A click on the caption only hands the focus to the field.
 */
#include "widgets/field_rules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/number_text.h"
#include "widgets/control_style.h"
#include "widgets/key_filters.h"

namespace quorvex {

QString FigureCharacters(const Locale& forms) {
    // The digits followed by the forms' decimal sign and grouping separator. When that separator
    // is a space or an apostrophe, the other characters of its kind are added.
    return QStringLiteral("0123456789") + NumberSeparatorCharacters(forms);
}

void MoveFocusOn(QWidget* control) {
    // The window's focus chain decides where.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The control treats the synthetic Tab as a real one and moves the focus itself.
    QApplication::sendEvent(control, &tab);
}

FieldRules::FieldRules(QWidget* field, QLabel* caption, FieldRuleSet rules)
    : QObject(field), field_(field), caption_(caption), rules_(std::move(rules)) {
    // Parented to the field, so the filter goes with it; the field starts in its idle look.
    field_->installEventFilter(this);
    if (caption_ != nullptr)
        caption_->installEventFilter(this);
    showFocus(false);
}

void FieldRules::showFocus(bool focused) {
    if (rules_.greyWhenIdle)
        SetBackground(field_, focused ? kWhite : kLightGrey);
    if (rules_.captionRedWhenFocused && caption_ != nullptr)
        SetTextColour(caption_, focused ? kDarkRed : kBlack);
}

bool FieldRules::eventFilter(QObject* watched, QEvent* event) {
    if (watched == caption_) {
        if (event->type() == QEvent::MouseButtonPress)
            field_->setFocus(Qt::MouseFocusReason);
        // Returning false lets the caption still receive its own click.
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            onFocusIn(static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut:
            showFocus(false);
            break;
        case QEvent::KeyPress:
            // A true result keeps the key from ever reaching the field.
            return onKey(*static_cast<QKeyEvent*>(event));
        default:
            break;
    }
    return false;
}

void FieldRules::onFocusIn(Qt::FocusReason reason) {
    showFocus(true);
    auto* line = qobject_cast<QLineEdit*>(field_);
    // A multi-line box gets only the focus colours.
    if (line == nullptr)
        return;
    if (rules_.selectAllOnEntry) {
        const bool fromMenu = reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
        if (!fromMenu)
            line->selectAll();
        // A click places the caret after the focus arrives; select again once
        // the click is done so the whole text stays selected.
        if (reason == Qt::MouseFocusReason)
            QTimer::singleShot(0, line, &QLineEdit::selectAll);
    }
    // "0.00" has the leading value 0 and is emptied; "12.50" is left as it is.
    if (rules_.emptyWithoutFigure && LeadingValue(line->text().toStdString(), rules_.forms) == 0)
        line->clear();
    if (rules_.onFocus)
        rules_.onFocus(line);
}

bool FieldRules::onKey(const QKeyEvent& key) {
    if (IsEnterKey(key)) {
        switch (rules_.enter) {
            case EnterKey::MovesOn:
                MoveFocusOn(field_);
                return true;
            case EnterKey::Discarded:
                return true;
            case EnterKey::NewLine:
                // Left to the box, which inserts the new line itself.
                return false;
        }
    }
    if (rules_.typedCharacters.isEmpty())
        return false;
    // This is empty for editing keys, for keys held with Ctrl or Alt and for multi-character text,
    // so all of those pass. With the figure characters, typing "a" is swallowed and "5" passes.
    const std::optional<QChar> typed = TypedCharacter(key);
    return typed && !rules_.typedCharacters.contains(*typed);
}

}  // namespace quorvex
