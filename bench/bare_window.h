#pragma once
// The yardstick for start-up: a plain Qt main window with a menu bar and a
// given number of simple controls placed by hand, nothing of the program's
// own. The program's start-up is compared with this window's at the same size
// and control count.

#include <QMainWindow>
#include <QSize>
#include <memory>

namespace quorvex::bench {

std::unique_ptr<QMainWindow> BareWindow(int controls, QSize size);

}  // namespace quorvex::bench
