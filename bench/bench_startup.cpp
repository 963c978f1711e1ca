// Start-up cost of the main window against a bare Qt window of the same size
// with the same number of controls, both built and shown on the current Qt
// platform (run under Xvfb or offscreen), within one process: the widgets a
// start builds, without the libraries and plug-ins it loads (bench_launch
// times whole launches). The program's window should stay within 1.5 times the
// bare window's time.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_window.h"
#include "bare_window.h"
#include "widgets/control_style.h"
#include "widgets/qt_platform.h"

namespace {

int ControlCount(const QWidget& window) {
    return int(window.findChildren<QWidget*>().size());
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
    const quorvex::MainWindow main(platform, QCoreApplication::applicationFilePath());
    const int controls = ControlCount(main);
    for (auto _ : state) {
        auto window = quorvex::bench::BareWindow(controls, main.size());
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
