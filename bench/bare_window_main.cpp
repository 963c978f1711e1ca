// The bare window as a program of its own, for timing a launch from a new
// process: bare_window <controls> <width> <height>. It links Qt Widgets alone
// and sets no style, font or icon.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bare_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_window <controls> <width> <height>\n");
        return 2;
    }
    const int controls = std::atoi(argv[1]);
    const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
    if (controls < 0 || size.isEmpty()) {
        std::fprintf(stderr, "bare_window: the control count and the size must be positive\n");
        return 2;
    }
    const auto window = quorvex::bench::BareWindow(controls, size);
    window->show();
    return QApplication::exec();
}
