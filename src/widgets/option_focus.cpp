/*
 * Makes only the checked option of a group a Tab stop, and updates each option's focus policy on
 * every toggle.
 */
#include "widgets/option_focus.h"

#include <QRadioButton>

namespace quorvex {

void TabStopOnSelectedOptionOnly(const QList<QRadioButton*>& group) {
    for (QRadioButton* option : group) {
        auto update = [option](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        update(option->isChecked());
        // The option is the connection's context, so the connection ends when the button is
        // destroyed.
        QObject::connect(option, &QRadioButton::toggled, option, update);
    }
}

}  // namespace quorvex
