#pragma once
// The entry of the chart drawing module: a shared library the chart windows
// load on first opening (chart_loader.h), holding the drawing and Qt Charts
// behind it. A version guards against a module left from another build.

class QWidget;

namespace quorvex::charts {

class ChartDrawing;

inline constexpr int kChartModuleVersion = 1;

struct ChartModuleEntry {
    int version = kChartModuleVersion;
    ChartDrawing* (*makeDrawing)(QWidget* parent) = nullptr;
};

// The name of the module's one exported function, of type ChartModuleFunction.
inline constexpr char kChartModuleFunction[] = "quorvex_chart_module";
using ChartModuleFunction = const ChartModuleEntry* (*)();

}  // namespace quorvex::charts
