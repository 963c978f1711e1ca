/*
 * Builds a plain Qt main window with four one-item menus and a given number of hand-placed
 * controls on a central widget, and hands the caller sole ownership.
 */
#include "bare_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace quorvex::bench {

std::unique_ptr<QMainWindow> BareWindow(int controls, QSize size) {
    auto window = std::make_unique<QMainWindow>();
    auto* client = new QWidget(window.get());
    window->setCentralWidget(client);
    for (int i = 0; i < 4; ++i)
        window->menuBar()->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Item"));
    for (int i = 0; i < controls; ++i) {
        QWidget* control = nullptr;
        // Kinds cycle label, line edit, button, radio button, so 10 controls give 3, 3, 2 and 2.
        switch (i % 4) {
            case 0:
                control = new QLabel(QStringLiteral("Label"), client);
                break;
            case 1:
                control = new QLineEdit(client);
                break;
            case 2:
                control = new QPushButton(QStringLiteral("Button"), client);
                break;
            default:
                control = new QRadioButton(QStringLiteral("Option"), client);
                break;
        }
        // Eight controls to a row in 60 by 22 cells; control 9 sits at (60, 22).
        control->setGeometry((i % 8) * 60, (i / 8) * 22, 58, 20);
    }
    window->setWindowTitle(QStringLiteral("Bare window"));
    window->resize(size);
    return window;
}

}  // namespace quorvex::bench
