#pragma once
// A chart drawn with Qt Charts: the view a chart window shows, and the same
// drawing painted at any size for the clipboard, a file or paper. The drawing
// lives in a module of its own (chart_module.h), loaded when a chart window
// first opens, so that Qt Charts never loads at the program's start.

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace quorvex::charts {

struct Picture;

class ChartDrawing {
public:
    virtual ~ChartDrawing() = default;

    // The view on screen; it resizes with its window and belongs to the parent
    // it was made with, which deletes it and this drawing with it.
    virtual QWidget* View() = 0;
    // Draws the picture anew; its colours follow the view's palette, light or
    // dark.
    virtual void Show(const Picture& picture) = 0;
    // The chart laid out at `layout` (logical pixels) and painted scaled into
    // `target`; the view keeps its own layout.
    virtual void Paint(QPainter& painter, const QRectF& target, const QSize& layout) = 0;
    // The chart as an SVG document laid out at `size`.
    virtual QByteArray Svg(const QSize& size, const QString& title) = 0;
    // The text of the cursor's point ("" before the cursor moved) and a
    // listener called with it whenever the cursor moves.
    virtual QString CursorText() const = 0;
    virtual void OnCursorMoved(std::function<void(const QString&)> listener) = 0;
};

// A new drawing whose view is a child of `parent`.
ChartDrawing* MakeChartDrawing(QWidget* parent);

}  // namespace quorvex::charts
