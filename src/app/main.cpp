// Starts the program: one application, one main window, and the real desktop
// with the program's help viewer and the X11 NumLock access behind it, and the
// user's regional forms taken from the desktop's settings (LANG, LC_NUMERIC,
// LC_MONETARY, LC_TIME). Files named on the command line (a worksheet, a loan)
// open once the window is up.

#include <QApplication>
#include <QLocale>

#include "app/help/help_window.h"
#include "app/main_window.h"
#include "app/os/x11/x11_numlock.h"
#include "app/program_icon.h"
#include "widgets/control_style.h"
#include "widgets/qt_platform.h"
#include "widgets/regional_forms.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    // The icon of every window; the desktop file name lets the desktop match
    // the windows to their launcher.
    QApplication::setWindowIcon(quorvex::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvex.Quorvex"));
    quorvex::ApplyProgramStyle();
    quorvex::HelpWindow help;
    quorvex::QtPlatform platform(
        {
            [&help](const QString& helpFile, const QString& topic) { help.Show(helpFile, topic); },
            quorvex::x11::NumLockOnOrHeld,
            quorvex::x11::SetNumLockOn,
        },
        quorvex::RegionalFormsOf(QLocale::system()));
    quorvex::MainWindow window(platform, QCoreApplication::applicationFilePath());
    window.show();
    const QStringList paths = quorvex::FilesNamedOnCommandLine(QApplication::arguments());
    QMetaObject::invokeMethod(
        &window,
        [&window, paths] {
            for (const QString& path : paths)
                window.OpenFile(path);
        },
        Qt::QueuedConnection);
    return QApplication::exec();
}
