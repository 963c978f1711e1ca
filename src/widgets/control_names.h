#pragma once
// Every control carries its name both as objectName and as its accessible
// description ("Field(0)", "Keybox"), so tests and accessibility tools find it
// by the same name. Indexed members of a control array are named "Name(i)".

#include <QString>

class QWidget;

namespace quorvex {

void NameControl(QWidget* control, const QString& name);
void NameControl(QWidget* control, const QString& arrayName, int index);

// The name of member `index` of a control array: "Field(0)".
QString IndexedName(const QString& arrayName, int index);

}  // namespace quorvex
