/*
 * Names controls for lookup: each name goes into both objectName and the accessible description,
 * and members of a control array get their index in brackets.
 */
#include "widgets/control_names.h"

#include <QWidget>

namespace quorvex {

void NameControl(QWidget* control, const QString& name) {
    control->setObjectName(name);
    control->setAccessibleDescription(name);
}

void NameControl(QWidget* control, const QString& arrayName, int index) {
    NameControl(control, IndexedName(arrayName, index));
}

// ("Daysoption", 0) gives "Daysoption(0)".
QString IndexedName(const QString& arrayName, int index) {
    return QStringLiteral("%1(%2)").arg(arrayName).arg(index);
}

}  // namespace quorvex
