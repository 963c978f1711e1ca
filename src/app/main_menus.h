#pragma once
// The main window's menus as typed members: each command is reached by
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
    QMenu* recentFiles = nullptr;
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

// The side windows by keyboard: the same commands as the toolbar's picture
// buttons, which take no focus.
struct ToolsMenu {
    QMenu* menu = nullptr;
    QAction* amortization = nullptr;
    QAction* dateCalculator = nullptr;
    QAction* triangleSolver = nullptr;
    QAction* datedCashFlows = nullptr;
};

struct HelpMenu {
    QMenu* menu = nullptr;
    QAction* onlineHelp = nullptr;
    QAction* keyboardMap = nullptr;
    QAction* techInfo = nullptr;
    QAction* techSupport = nullptr;
};

}  // namespace quorvex
