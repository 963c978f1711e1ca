#pragma once
// Side windows exist once each: built when first asked for, shown and brought
// to the front, and built anew after the user closed them (they delete
// themselves on closing). They are modeless, so the main window stays usable
// beside them.

#include <QPointer>
#include <QWidget>
#include <utility>

#include "widgets/window_keys.h"

namespace quorvex {

// What every side window gets once built: it goes when closed, and Escape
// closes it. The keyboard map fits out the windows it reads the same way.
inline void FitOutSideWindow(QWidget& window) {
    window.setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(window);
}

// Shows the window held in `slot`, building it with `build` (which returns a
// new top-level widget) when there is none, and brings it to the front.
// Returns the window.
template <typename Window, typename Build>
Window* ShowSideWindow(QPointer<Window>& slot, Build&& build) {
    if (slot == nullptr) {
        slot = std::forward<Build>(build)();
        FitOutSideWindow(*slot);
    }
    slot->show();
    if (slot->isMinimized())
        slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace quorvex
