/*
 * Watches one entry field and its optional caption label. A click on the caption gives the field
 * the focus. Focus changes switch the background between white and light grey, and can empty a
 * line edit that holds no figure. Each key press is passed on or swallowed according to the
 * field's FieldKeys. The filter is the field's QObject child, so Qt deletes it along with the
 * field.
 */
#include "amortization/ui/loan_field_rules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/number_text.h"
#include "widgets/control_style.h"
#include "widgets/key_filters.h"

namespace quorvex {

bool IsFigureCharacter(QChar character) {
    return (character >= u'0' && character <= u'9') || character == u'.' || character == u',';
}

LoanFieldRules::LoanFieldRules(QWidget* field, QLabel* caption, FieldKeys keys, bool emptyNoFigure,
                               bool greyWhenIdle)
    : QObject(field),
      field_(field),
      caption_(caption),
      keys_(keys),
      emptyNoFigure_(emptyNoFigure),
      greyWhenIdle_(greyWhenIdle) {
    // Both filters report to this one object, and eventFilter tells them apart by `watched`.
    field_->installEventFilter(this);
    if (caption_ != nullptr)
        caption_->installEventFilter(this);
    // The starting colour matches the unfocused state, because no FocusIn has arrived yet.
    SetBackground(field_, greyWhenIdle_ ? kLightGrey : kWhite);
}

bool LoanFieldRules::eventFilter(QObject* watched, QEvent* event) {
    if (watched == caption_) {
        if (event->type() == QEvent::MouseButtonPress)
            field_->setFocus(Qt::MouseFocusReason);
        // Caption events are never consumed, so the label still handles its own click.
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            onFocusIn();
            break;
        case QEvent::FocusOut:
            if (greyWhenIdle_)
                SetBackground(field_, kLightGrey);
            break;
        case QEvent::KeyPress:
            // The key is swallowed exactly when onKey returns true.
            return onKey(*event);
        default:
            break;
    }
    return false;
}

void LoanFieldRules::onFocusIn() {
    if (greyWhenIdle_)
        SetBackground(field_, kWhite);
    // Only a QLineEdit is emptied; for other widget types the cast gives nullptr and the text is
    // left alone.
    if (auto* line = qobject_cast<QLineEdit*>(field_); line != nullptr && emptyNoFigure_) {
        if (LeadingValue(line->text().toStdString()) == 0)
            line->clear();
    }
}

bool LoanFieldRules::onKey(const QEvent& event) {
    if (keys_ == FieldKeys::FreeText)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (IsEnterKey(key)) {
        // In the entry box Enter is swallowed and the focus stays put.
        if (keys_ == FieldKeys::FiguresNoTab)
            return true;
        // Enter moves on as Tab: the window's focus chain decides where.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The synthetic Tab reaches the field through this same filter before the field acts on
        // it.
        QApplication::sendEvent(field_, &tab);
        return true;
    }
    if (keys_ == FieldKeys::Any)
        return false;
    const std::optional<QChar> typed = TypedCharacter(key);
    // A key that types no character passes. A typed character is swallowed unless it is a digit,
    // "." or ",".
    return typed && !IsFigureCharacter(*typed);
}

}  // namespace quorvex
