#pragma once
// The text-editing items that every window's Edit menu has, filled where the
// window builds its menus. Each window adds its own further items and its own
// enabling rules.

class QAction;
class QMenu;

namespace quorvex {

struct TextEditItems {
    QMenu* menu = nullptr;
    QAction* undo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
};

}  // namespace quorvex
