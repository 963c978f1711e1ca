#include "tvm/ui/field_entry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "widgets/control_style.h"
#include "widgets/key_filters.h"

namespace quorvex {

FieldEntryRules::FieldEntryRules(QLineEdit* field, QLabel* caption, bool allowMinus,
                                 std::function<void(QLineEdit*)> onFocus)
    : QObject(field),
      field_(field),
      caption_(caption),
      allowMinus_(allowMinus),
      onFocus_(std::move(onFocus)) {
    field_->installEventFilter(this);
    caption_->installEventFilter(this);
    showFocus(false);
}

void MoveFocusOn(QWidget* control) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(control, &tab);
}

bool FieldEntryRules::acceptsCharacter(QChar character) const {
    return character.isDigit() || character == u'.' || character == u',' ||
           (allowMinus_ && character == u'-');
}

void FieldEntryRules::showFocus(bool focused) {
    SetBackground(field_, focused ? kWhite : kLightGrey);
    SetTextColour(caption_, focused ? kDarkRed : kBlack);
}

bool FieldEntryRules::eventFilter(QObject* watched, QEvent* event) {
    if (watched == caption_) {
        if (event->type() == QEvent::MouseButtonPress)
            field_->setFocus(Qt::MouseFocusReason);
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn: {
            showFocus(true);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Coming back from a menu or a popup the field keeps its selection,
            // so that Edit commands act on what the user had selected.
            const bool fromMenu =
                reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
            if (!fromMenu)
                field_->selectAll();
            // A click places the caret after the focus arrives; select again
            // once the click is done so the whole text stays selected.
            if (reason == Qt::MouseFocusReason)
                QTimer::singleShot(0, field_, &QLineEdit::selectAll);
            if (onFocus_)
                onFocus_(field_);
            break;
        }
        case QEvent::FocusOut:
            showFocus(false);
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnterKey(*key)) {
                MoveFocusOn(field_);
                return true;
            }
            const std::optional<QChar> typed = TypedCharacter(*key);
            if (typed && !acceptsCharacter(*typed))
                return true;
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace quorvex
