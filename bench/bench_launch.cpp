// Launch to the first mapped window: the program against a bare Qt window of
// the same size and control count, each started as a new process, so that the
// libraries and plug-ins a start loads count as well as the widgets it builds
// (bench_startup times the widgets alone, within one process).
//
// It needs an X display without a window manager, as Xvfb gives; `./dev bench`
// runs it under xvfb-run. A window counts as the launched program's when its
// _NET_WM_PID names the process. Each repetition starts both programs, taking
// turns at going first, so that the machine's load falls on both alike: the
// time is the program's, `bare_ms` the bare window's and `ratio` the one over
// the other in the same repetition; `cpu_ms`, `bare_cpu_ms` and `cpu_ratio`
// are the same for the processor time the two took until their windows were
// mapped, which a loaded machine disturbs less than the time on the clock. On
// a shared machine read the medians.
// `--program=<path>` times another build of the program (an older one, say)
// against the same bare window; by default it is the program beside this one.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "launch_timer.h"
#include "widgets/qt_platform.h"

namespace {

using quorvex::bench::Launch;

// Set by main().
quorvex::bench::LaunchTimer* timer = nullptr;
std::vector<std::string> programCommand;
std::vector<std::string> bareCommand;
int controlCount = 0;

void BM_LaunchToFirstMappedWindow(benchmark::State& state) {
    static bool programFirst = true;
    for (auto _ : state) {
        Launch program;
        Launch bare;
        if (programFirst) {
            program = timer->Time(programCommand);
            bare = timer->Time(bareCommand);
        } else {
            bare = timer->Time(bareCommand);
            program = timer->Time(programCommand);
        }
        programFirst = !programFirst;
        const std::string& error = program.error.empty() ? bare.error : program.error;
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(program.seconds);
        state.counters["bare_ms"] = bare.seconds * 1000;
        state.counters["ratio"] = program.seconds / bare.seconds;
        state.counters["cpu_ms"] = program.cpuSeconds * 1000;
        state.counters["bare_cpu_ms"] = bare.cpuSeconds * 1000;
        state.counters["cpu_ratio"] = program.cpuSeconds / bare.cpuSeconds;
        state.counters["controls"] = controlCount;
    }
}
// Repetitions and the aggregates-only report come from the command line (main
// sets defaults), so that a noisy machine can be given more runs.
BENCHMARK(BM_LaunchToFirstMappedWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    quorvex::bench::LaunchTimer launchTimer;
    if (!launchTimer.ready()) {
        std::fprintf(stderr,
                     "bench_launch: needs an X display without a window manager "
                     "(./dev bench starts Xvfb for it)\n");
        return 1;
    }
    timer = &launchTimer;

    // The main window is built once, never shown, for its size and control
    // count; the launched programs show theirs on the display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QSize size;
    {
        quorvex::QtPlatform platform({});
        const quorvex::MainWindow window(platform, QCoreApplication::applicationFilePath());
        controlCount = int(window.findChildren<QWidget*>().size());
        size = window.size();
    }
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    programCommand = {folder + "/quorvex"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option.starts_with("--program="))
            programCommand = {std::string(option.substr(std::strlen("--program=")))};
    }
    bareCommand = {folder + "/bare_window", std::to_string(controlCount),
                   std::to_string(size.width()), std::to_string(size.height())};

    // A first start of each fills the file cache; it is not counted.
    for (const auto* command : {&programCommand, &bareCommand}) {
        const Launch warmUp = timer->Time(*command);
        if (!warmUp.error.empty()) {
            std::fprintf(stderr, "bench_launch: %s\n", warmUp.error.c_str());
            return 1;
        }
    }

    // 21 repetitions, medians and spread only, unless the command line says.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=21";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    const auto given = [&](std::string_view flag) {
        return std::any_of(arguments.begin(), arguments.end(), [&](const char* argument) {
            return std::string_view(argument).starts_with(flag);
        });
    };
    if (!given("--benchmark_repetitions"))
        arguments.insert(arguments.begin() + 1, repetitions.data());
    if (!given("--benchmark_report_aggregates_only"))
        arguments.insert(arguments.begin() + 1, aggregates.data());
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
