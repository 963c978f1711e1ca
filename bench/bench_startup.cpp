// Start-up cost of the main window against a bare Qt window with the same
// number of controls, both built and shown on the current Qt platform (run
// under Xvfb or offscreen). The program's window should stay within 1.5 times
// the bare window's time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "app/main_window.h"
#include "widgets/control_style.h"
#include "widgets/qt_platform.h"

namespace {

int ControlCount(const QWidget& window) {
    return int(window.findChildren<QWidget*>().size());
}

// A plain window with `controls` simple widgets placed by hand and a menu bar.
std::unique_ptr<QMainWindow> BareWindow(int controls) {
    auto window = std::make_unique<QMainWindow>();
    auto* client = new QWidget(window.get());
    window->setCentralWidget(client);
    for (int i = 0; i < 4; ++i)
        window->menuBar()->addMenu(QStringLiteral("Menu"))->addAction("Item");
    for (int i = 0; i < controls; ++i) {
        QWidget* control = nullptr;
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
        control->setGeometry((i % 8) * 60, (i / 8) * 22, 58, 20);
    }
    window->resize(563, 430);
    return window;
}

void BM_MainWindowShown(benchmark::State& state) {
    quorvex::QtPlatform platform({});
    for (auto _ : state) {
        quorvex::MainWindow window(platform, QCoreApplication::applicationFilePath());
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        state.counters["controls"] = ControlCount(window);
    }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

void BM_BareWindowShown(benchmark::State& state) {
    quorvex::QtPlatform platform({});
    const int controls = [&] {
        quorvex::MainWindow window(platform, QCoreApplication::applicationFilePath());
        return ControlCount(window);
    }();
    for (auto _ : state) {
        auto window = BareWindow(controls);
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->isVisible());
        state.counters["controls"] = controls;
    }
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    quorvex::ApplyProgramStyle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
