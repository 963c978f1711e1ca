#include "launch_timer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace quorvex::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLaunchLimit = std::chrono::seconds(30);

// A window may be gone by the time its property is read; that is no error here.
int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

long WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        // Xlib hands 32-bit properties back as longs.
        if (format == 32 && count == 1)
            pid = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return pid;
}

// The processor time of every thread of a process, from the scheduler's
// nanosecond counts.
double CpuSeconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ignored;
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ignored)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0;
        if (stat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e9;
}

// Killed, as a stopped process would not act on a request to end.
void EndProcess(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

LaunchTimer::LaunchTimer() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    XSetErrorHandler(IgnoreXErrors);
    // Map notices of every top-level window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    display_ = display;
}

LaunchTimer::~LaunchTimer() {
    if (display_ != nullptr)
        XCloseDisplay(static_cast<Display*>(display_));
}

Launch LaunchTimer::Time(const std::vector<std::string>& command) {
    auto* display = static_cast<Display*>(display_);
    XSync(display, True);  // drops the notices of earlier launches
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);

    // The program's own messages would only break up the report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0)
        return {0, 0, "cannot start " + command[0] + ": " + std::strerror(failed)};

    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            const Clock::time_point seen = Clock::now();
            if (WindowPid(display, event.xmap.window) == pid) {
                // Stopped at once, so that what it does after the map is not counted.
                kill(pid, SIGSTOP);
                const double cpu = CpuSeconds(pid);
                EndProcess(pid);
                return {std::chrono::duration<double>(seen - start).count(), cpu, {}};
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return {0, 0, command[0] + " ended before it showed a window"};
        if (Clock::now() - start > kLaunchLimit) {
            EndProcess(pid);
            return {0, 0, command[0] + " showed no window within 30 s"};
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
}

}  // namespace quorvex::bench
