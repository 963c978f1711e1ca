#pragma once
// Times a program from its launch to its first window mapped on the X display,
// for the start-up benchmark. A window counts as the program's when its
// _NET_WM_PID names the launched process; the display must have no window
// manager (Xvfb), so that the program's own window is what gets mapped.

#include <string>
#include <vector>

namespace quorvex::bench {

struct Launch {
    double seconds = 0;     // from the launch to the first mapped window
    double cpuSeconds = 0;  // the processor time the program took to get there
    std::string error;      // empty when the window was mapped
};

class LaunchTimer {
public:
    // Opens the display DISPLAY names; `ready()` is false when there is none.
    LaunchTimer();
    ~LaunchTimer();
    LaunchTimer(const LaunchTimer&) = delete;
    LaunchTimer& operator=(const LaunchTimer&) = delete;

    bool ready() const { return display_ != nullptr; }

    // Starts `command` (the program's path first), waits until the display
    // maps a window of it, ends the process and returns the time from start to
    // map, and the processor time of all its threads until then (which a
    // loaded machine disturbs less); or the reason there is none (no start, an
    // early end, no window within 30 s).
    Launch Time(const std::vector<std::string>& command);

private:
    void* display_ = nullptr;  // the Xlib Display, kept out of this header
};

}  // namespace quorvex::bench
