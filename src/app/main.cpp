// Starts the program: one application, one main window.

#include <QApplication>

#include "app/control_style.h"
#include "app/main_window.h"
#include "app/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    quorvex::ApplyProgramStyle();
    quorvex::QtPlatform platform;
    quorvex::MainWindow window(platform, QCoreApplication::applicationFilePath());
    window.show();
    return QApplication::exec();
}
