#pragma once
// A chart as plain data: one or more panels stacked top to bottom, each with
// its axes, lines, stacked bars and labelled marks, every number and text
// already worked out. The drawing code (ui/) only places what it is given, so
// a chart on screen, in a file and on paper shows the same figures.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvex::charts {

struct Tick {
    double value = 0;
    std::string label;

    bool operator==(const Tick&) const = default;
};

struct Axis {
    std::string title;
    double min = 0;
    double max = 1;
    std::vector<Tick> ticks;  // labelled grid lines, ascending, within [min, max]
};

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Line {
    std::string name;  // shown in the legend
    std::vector<Point> points;
};

// Bars stacked at x = 0, 1, 2, ...: one value per bar in each set, the sets
// stacked in order from the axis up.
struct StackedBars {
    std::vector<std::string> setNames;
    std::vector<std::vector<double>> values;  // [set][bar]
};

// A labelled place on a panel: a dashed line across the plot at x (a
// crossing mark), or a dot at (x, y) (a point mark).
struct Mark {
    double x = 0;
    double y = 0;
    std::string label;
};

struct Panel {
    std::string title;
    Axis x;
    Axis y;
    std::vector<Line> lines;
    std::optional<StackedBars> bars;
    std::vector<Mark> crossings;
    std::vector<Mark> points;
    // A line along y = 0, where a value turns from loss to gain.
    bool zeroLine = false;
    // The keyboard and mouse cursor runs along the first line's points and
    // shows this text for the point it is on; none when the panel has no
    // cursor.
    std::function<std::string(std::size_t)> cursorText;
};

struct Picture {
    std::string title;
    std::vector<Panel> panels;
};

}  // namespace quorvex::charts
