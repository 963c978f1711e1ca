// Starts the program: one application, one main window.

#include <QApplication>

#include "app/main_window.h"
#include "app/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    // The classic style draws frame captions on the frame's edge, as the
    // window's compact layout expects.
    QApplication::setStyle(QStringLiteral("Windows"));
    quorvex::QtPlatform platform;
    quorvex::MainWindow window(platform, QCoreApplication::applicationFilePath());
    window.show();
    return QApplication::exec();
}
