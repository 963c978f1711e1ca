#pragma once
// A chart's file contents, for the windows' Save As and the chart program
// alike: SVG from the drawing, PNG painted on a white or dark ground as the
// drawing's palette has it. Both carry the picture's title and axis titles as
// text (the SVG's title and description, the PNG's "Title" and "Description").

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "charts/chart_file.h"

namespace quorvex::charts {

class ChartDrawing;

// The chart painted into an image of `size` pixels.
QImage ChartImage(ChartDrawing& drawing, const QSize& size);

QByteArray ChartBytes(ChartDrawing& drawing, ChartFileFormat format, const QSize& size,
                      const QString& title, const QStringList& axisTitles);

// The titles of every axis of a picture, in order.
QStringList AxisTitles(const Picture& picture);

}  // namespace quorvex::charts
