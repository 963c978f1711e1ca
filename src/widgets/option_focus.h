#pragma once
// Of a group of option buttons only the selected one is a Tab stop, so Tab
// moves from group to group; a click still gives any option the focus.

#include <QList>

class QRadioButton;

namespace quorvex {

void TabStopOnSelectedOptionOnly(const QList<QRadioButton*>& group);

}  // namespace quorvex
