#pragma once
// Keys every side window answers alike, so a keyboard user leaves any of them
// the same way.

class QAction;
class QWidget;

namespace quorvex {

// Escape closes `window` from wherever the focus is inside it, as it closes a
// dialog. The command is a window action ("Close Window", Esc), so the
// keyboard map lists it with the window's other keys. Dialogs close with
// Escape on their own and get nothing.
QAction* CloseOnEscape(QWidget& window);

}  // namespace quorvex
