#pragma once
// The main window's four menus as typed members: each command is reached by
// its member, never looked up by name. The items' names stay on them as
// object names for tools outside the program.

#include "widgets/edit_menu_items.h"

class QAction;
class QMenu;

namespace quorvex {

struct FileMenu {
    QMenu* menu = nullptr;
    QAction* open = nullptr;
    QAction* saveAs = nullptr;
    QAction* saveTape = nullptr;
    QAction* exportPayback = nullptr;
    QAction* cashFlowChart = nullptr;
    QAction* print = nullptr;
    QAction* saveSettings = nullptr;
    QAction* exit = nullptr;
};

struct EditMenu : TextEditItems {
    QAction* invert = nullptr;
    QAction* pastePi = nullptr;
    QAction* rollback = nullptr;
    QAction* clear = nullptr;
};

struct OptionsMenu {
    QMenu* menu = nullptr;
    QAction* stayOnTop = nullptr;
    QAction* switchSides = nullptr;
};

struct HelpMenu {
    QMenu* menu = nullptr;
    QAction* onlineHelp = nullptr;
    QAction* techInfo = nullptr;
    QAction* techSupport = nullptr;
};

}  // namespace quorvex
