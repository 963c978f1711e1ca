#pragma once
// Loads the chart drawing module (chart_module.h) the first time a chart
// window needs a drawing, from its place beside the program: Qt Charts and
// Qt Svg load with it then, never at the program's start.

#include <QString>

class QWidget;

namespace quorvex::charts {

class ChartDrawing;

struct LoadedDrawing {
    ChartDrawing* drawing = nullptr;  // a child of the parent given; none on failure
    QString failure;                  // why the module could not be loaded
};

// A new drawing from the module, loading it on the first call.
LoadedDrawing LoadChartDrawing(QWidget* parent);

// Where the module is looked for: the build's or the installed tree's place
// for it, from the program's folder.
QString ChartModulePath();

}  // namespace quorvex::charts
