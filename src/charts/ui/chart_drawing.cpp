/*
 * Draws a Picture with Qt Charts in one graphics view. Each panel becomes a QChart in a shared
 * scene, stacked top to bottom, with its lines thinned for drawing and its mark labels pushed
 * clear of each other. Show keeps the picture, and draw rebuilds every chart from it, again
 * whenever the palette changes. A cursor runs along the first line of the first panel with cursor
 * text, stepping over that line's unthinned points by key or mouse and reporting its text to one
 * listener. Paint and Svg lay the scene out at a requested size, render it, and lay it back out at
 * the view's size.
 */
#include "charts/ui/chart_drawing.h"

#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <algorithm>
#include <vector>

#include "charts/chart_picture.h"
#include "charts/line_thinning.h"

namespace quorvex::charts {

namespace {

// A drawn line keeps about this many runs of points (4 points each): far more
// than a screen's width has pixels, far fewer than a long schedule's payments.
constexpr std::size_t kDrawnBuckets = 1000;
// The share of the height the first of two panels takes.
constexpr double kFirstPanelShare = 0.55;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// An axis labelled at its ticks: a category axis with a boundary at each tick
// and the labels on the values, so the labels are the program's own texts.
QCategoryAxis* MakeAxis(const Axis& axis, const QColor& text, const QColor& grid) {
    auto* made = new QCategoryAxis;
    made->setTitleText(Text(axis.title));
    made->setRange(axis.min, axis.max);
    made->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The start value sits a millionth of the range below min, so a tick at min still closes a
    // category above the start: for 0 to 40,000 the start is -0.04.
    made->setStartValue(axis.min - (axis.max - axis.min) * 1e-6);
    for (const Tick& tick : axis.ticks)
        made->append(Text(tick.label), tick.value);
    made->setLabelsBrush(text);
    made->setTitleBrush(text);
    made->setGridLineColor(grid);
    made->setLinePenColor(grid);
    return made;
}

// A mark's label, parented to its chart and placed from its value point through the axes of the
// series it belongs to.
struct Label {
    QGraphicsSimpleTextItem* item = nullptr;
    QPointF at;  // in values
    QAbstractSeries* series = nullptr;
    bool atTop = false;  // a crossing's label stands at the top of the plot
};

// cursorPoints are copied unthinned, so the cursor can stop on each point even where the drawn
// line skips it; cursorMark stays null on a panel without a cursor.
struct PanelView {
    QChart* chart = nullptr;
    std::vector<Point> cursorPoints;  // the first line, every point
    std::function<std::string(std::size_t)> cursorText;
    QScatterSeries* cursorMark = nullptr;
    QLineSeries* firstLine = nullptr;
    std::vector<Label> labels;
};

// One scene serves the window, Paint and Svg; each output lays it out at its own size.
class ChartView final : public QGraphicsView, public ChartDrawing {
public:
    // Strong focus lets the arrow keys reach keyPressEvent, and mouse tracking makes
    // mouseMoveEvent fire with no button held; the scene is sized to the viewport, so scroll bars
    // stay off.
    explicit ChartView(QWidget* parent) : QGraphicsView(parent) {
        setScene(&scene_);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setRenderHint(QPainter::Antialiasing);
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setMinimumSize(320, 240);
    }

    QWidget* View() override { return this; }

    // A new picture starts without a cursor until a key or the mouse places one.
    void Show(const Picture& picture) override {
        shown_ = picture;
        cursorPlaced_ = false;
        cursor_ = 0;
        cursorText_.clear();
        draw();
    }

    // The scene is laid out at `layout`, rendered from that rectangle into `target` keeping its
    // aspect, then laid out again at the viewport's size, so drawing a 960 by 640 file leaves a
    // 400 by 300 window as it was.
    void Paint(QPainter& painter, const QRectF& target, const QSize& layout) override {
        layoutAt(layout);
        scene_.render(&painter, target, QRectF(QPointF(0, 0), QSizeF(layout)), Qt::KeepAspectRatio);
        layoutAt(viewport()->size());
    }

    QByteArray Svg(const QSize& size, const QString& title) override {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // The view box equals the size, so SVG units are the layout's pixels.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        QStringList titles;
        // Every axis title of every panel goes into the description, joined by semicolons.
        for (const PanelView& panel : panels_) {
            for (QAbstractAxis* axis : panel.chart->axes())
                titles << axis->titleText();
        }
        svg.setDescription(titles.join(QStringLiteral("; ")));
        QPainter painter(&svg);
        Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), size);
        painter.end();
        return bytes;
    }

    QString CursorText() const override { return cursorText_; }
    void OnCursorMoved(std::function<void(const QString&)> listener) override {
        listener_ = std::move(listener);
    }

protected:
    // A new desktop palette, light or dark: the chart takes its colours.
    void changeEvent(QEvent* event) override {
        QGraphicsView::changeEvent(event);
        // Before anything is shown there are no panels to recolour.
        if (event->type() == QEvent::PaletteChange && !panels_.empty())
            draw();
    }

    void resizeEvent(QResizeEvent* event) override {
        QGraphicsView::resizeEvent(event);
        // The charts are stretched to the new viewport and their labels placed again.
        layoutAt(viewport()->size());
    }

    // The keyboard cursor: Left and Right step one point, Page Up and Page
    // Down a tenth of the line, Home and End go to its ends.
    void keyPressEvent(QKeyEvent* event) override {
        // Without a cursor panel, the keys keep their usual meaning.
        if (cursorPanel_ < 0) {
            QGraphicsView::keyPressEvent(event);
            return;
        }
        const auto count = std::ptrdiff_t(panels_[std::size_t(cursorPanel_)].cursorPoints.size());
        // A page is a tenth of the points, at least one: 120 points give 12.
        const std::ptrdiff_t page = std::max<std::ptrdiff_t>(1, count / 10);
        // An unplaced cursor counts as -1, so Right places it on point 0 and Page Down on point
        // page - 1.
        std::ptrdiff_t at = cursorPlaced_ ? std::ptrdiff_t(cursor_) : -1;
        switch (event->key()) {
            case Qt::Key_Right:
                at += 1;
                break;
            case Qt::Key_Left:
                at = cursorPlaced_ ? at - 1 : 0;
                break;
            case Qt::Key_PageDown:
                at += page;
                break;
            case Qt::Key_PageUp:
                at -= page;
                break;
            case Qt::Key_Home:
                at = 0;
                break;
            case Qt::Key_End:
                at = count - 1;
                break;
            default:
                QGraphicsView::keyPressEvent(event);
                return;
        }
        // cursorPanel_ is set only for a panel with points, so count is at least 1 and the clamp
        // keeps the cursor on the line at both ends.
        moveCursor(std::size_t(std::clamp<std::ptrdiff_t>(at, 0, count - 1)));
        event->accept();
    }

    // The mouse cursor: the point of the line nearest the pointer's date.
    void mouseMoveEvent(QMouseEvent* event) override {
        QGraphicsView::mouseMoveEvent(event);
        if (cursorPanel_ < 0)
            return;
        PanelView& panel = panels_[std::size_t(cursorPanel_)];
        const QPointF inScene = mapToScene(event->position().toPoint());
        // A pointer outside this panel's plot, over an axis or another panel, leaves the cursor
        // where it is.
        if (!panel.chart->plotArea().contains(panel.chart->mapFromScene(inScene)))
            return;
        // Mapped through the first line's axes; only x picks the point.
        const QPointF value =
            panel.chart->mapToValue(panel.chart->mapFromScene(inScene), panel.firstLine);
        moveCursor(nearest(panel.cursorPoints, value.x()));
    }

private:
    // Builds the panels of the picture on show in the view's colours; a cursor
    // placed before stays on its point.
    void draw() {
        const Picture& picture = shown_;
        panels_.clear();
        // clear() deletes the charts the scene owns, which is why panels_ is emptied just before
        // and holds no pointer to them.
        scene_.clear();
        cursorPanel_ = -1;
        const QPalette colours = palette();
        // Lightness runs from 0 to 255; a window colour below the middle counts as dark.
        const bool dark = colours.color(QPalette::Window).lightness() < 128;
        for (const charts::Panel& panel : picture.panels)
            panels_.push_back(makePanel(panel, dark, colours));
        for (std::size_t i = 0; i < panels_.size(); ++i) {
            // The cursor goes on the first panel that has both cursor text and points.
            if (cursorPanel_ < 0 && panels_[i].cursorText && !panels_[i].cursorPoints.empty())
                cursorPanel_ = int(i);
        }
        layoutAt(viewport()->size());
        // The cursor is shown again only while its index is within the new points.
        if (cursorPlaced_ && cursorPanel_ >= 0 &&
            cursor_ < panels_[std::size_t(cursorPanel_)].cursorPoints.size())
            moveCursor(cursor_);
    }

    static std::size_t nearest(const std::vector<Point>& points, double x) {
        // Needs points ascending in x. lower_bound finds the first point at or after x; of it and
        // the one before, the closer wins and the earlier on a tie: with points at 10 and 20, x =
        // 15 gives the point at 10 and x = 16 the one at 20.
        const auto after = std::lower_bound(points.begin(), points.end(), x,
                                            [](const Point& p, double v) { return p.x < v; });
        if (after == points.begin())
            return 0;
        if (after == points.end())
            return points.size() - 1;
        const auto before = after - 1;
        return std::size_t((x - before->x <= after->x - x ? before : after) - points.begin());
    }

    void moveCursor(std::size_t at) {
        // Needs a cursor panel and an index within its points.
        PanelView& panel = panels_[std::size_t(cursorPanel_)];
        cursor_ = at;
        cursorPlaced_ = true;
        const Point& point = panel.cursorPoints[at];
        panel.cursorMark->replace({QPointF(point.x, point.y)});
        cursorText_ = Text(panel.cursorText(at));
        // The accessible description carries the same text as the listener gets.
        setAccessibleDescription(cursorText_);
        if (listener_)
            listener_(cursorText_);
    }

    PanelView makePanel(const charts::Panel& panel, bool dark, const QPalette& colours) {
        PanelView view;
        auto* chart = new QChart;
        view.chart = chart;
        chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        chart->setAnimationOptions(QChart::NoAnimation);
        const QColor text = colours.color(QPalette::WindowText);
        const QColor grid = dark ? QColor(90, 90, 90) : QColor(210, 210, 210);
        const QColor lineColour = dark ? QColor(110, 180, 255) : QColor(20, 80, 170);
        chart->setBackgroundBrush(colours.color(QPalette::Base));
        chart->setBackgroundRoundness(0);
        chart->setTitle(Text(panel.title));
        chart->setTitleBrush(text);
        chart->legend()->setLabelColor(text);
        chart->legend()->setAlignment(Qt::AlignTop);
        // A legend where it tells series apart; one line is named by its axis.
        chart->legend()->setVisible(panel.bars.has_value() || panel.lines.size() > 1);
        chart->setMargins(QMargins(6, 4, 6, 4));
        // The axes are added before any series, so attach can bind each series to them.
        QCategoryAxis* x = MakeAxis(panel.x, text, grid);
        QCategoryAxis* y = MakeAxis(panel.y, text, grid);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // Binds a series to both axes; helper series (the zero line, crossings, dots and cursor
        // mark) hide their legend entries, so only bars and named lines are listed.
        const auto attach = [&](QAbstractSeries* series, bool inLegend) {
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
            if (!inLegend) {
                for (QLegendMarker* marker : chart->legend()->markers(series))
                    marker->setVisible(false);
            }
        };

        if (panel.bars) {
            auto* bars = new QStackedBarSeries;
            for (std::size_t set = 0; set < panel.bars->setNames.size(); ++set) {
                auto* barSet = new QBarSet(Text(panel.bars->setNames[set]));
                // values is [set][bar], so each set carries its own value for every bar.
                for (const double value : panel.bars->values[set])
                    *barSet << value;
                bars->append(barSet);
            }
            // Each bar takes 0.8 of its unit of x, leaving a gap between bars.
            bars->setBarWidth(0.8);
            attach(bars, true);
        }
        if (panel.zeroLine) {
            auto* zero = new QLineSeries;
            zero->append(panel.x.min, 0);
            zero->append(panel.x.max, 0);
            zero->setPen(QPen(text, 1));
            attach(zero, false);
        }
        for (const Line& line : panel.lines) {
            auto* series = new QLineSeries;
            series->setName(Text(line.name));
            QList<QPointF> points;
            // Only the drawn copy is thinned, to about 4,000 points; the cursor keeps every point.
            for (const Point& p : Thinned(line.points, kDrawnBuckets))
                points.append(QPointF(p.x, p.y));
            series->replace(points);
            // The first line takes the accent colour and later ones the text colour.
            series->setPen(QPen(view.firstLine == nullptr ? lineColour : text, 2));
            attach(series, true);
            if (view.firstLine == nullptr)
                view.firstLine = series;
        }
        const QColor markColour = dark ? QColor(255, 170, 60) : QColor(200, 60, 20);
        for (const Mark& mark : panel.crossings) {
            auto* across = new QLineSeries;
            // A crossing runs the full height of the y axis, and its label is held at the top.
            across->append(mark.x, panel.y.min);
            across->append(mark.x, panel.y.max);
            across->setPen(QPen(markColour, 1.5, Qt::DashLine));
            attach(across, false);
            view.labels.push_back({new QGraphicsSimpleTextItem(Text(mark.label), chart),
                                   QPointF(mark.x, panel.y.max), across, true});
        }
        if (!panel.points.empty()) {
            auto* dots = new QScatterSeries;
            dots->setMarkerSize(9);
            dots->setColor(markColour);
            dots->setBorderColor(markColour);
            // All point marks share one scatter series; their labels stand above the dots.
            for (const Mark& mark : panel.points) {
                dots->append(mark.x, mark.y);
            }
            attach(dots, false);
            for (const Mark& mark : panel.points)
                view.labels.push_back({new QGraphicsSimpleTextItem(Text(mark.label), chart),
                                       QPointF(mark.x, mark.y), dots, false});
        }
        for (Label& label : view.labels) {
            label.item->setBrush(markColour);
            QFont font = label.item->font();
            font.setBold(true);
            label.item->setFont(font);
        }
        // A cursor needs both its text and a first line; its mark starts empty and gets its one
        // point from moveCursor.
        if (panel.cursorText && view.firstLine != nullptr) {
            view.cursorPoints = panel.lines.front().points;
            view.cursorText = panel.cursorText;
            view.cursorMark = new QScatterSeries;
            view.cursorMark->setMarkerSize(11);
            view.cursorMark->setColor(text);
            attach(view.cursorMark, false);
        }
        // The scene takes ownership of the chart.
        scene_.addItem(chart);
        return view;
    }

    // Lays the panels out one above the other over `size` and puts the mark
    // labels beside their marks.
    void layoutAt(const QSize& size) {
        const double width = size.width();
        const double height = size.height();
        double top = 0;
        for (std::size_t i = 0; i < panels_.size(); ++i) {
            // Two panels split the height 55 to 45, so 640 pixels give 352 and 288; one panel
            // takes it all, and three or more share it evenly.
            const double share = panels_.size() == 1 ? 1.0
                                 : panels_.size() == 2
                                     ? (i == 0 ? kFirstPanelShare : 1 - kFirstPanelShare)
                                     : 1.0 / double(panels_.size());
            QChart* chart = panels_[i].chart;
            chart->setGeometry(QRectF(0, top, width, height * share));
            // Activating the layout now updates plotArea before placeLabels reads it.
            if (chart->layout() != nullptr)
                chart->layout()->activate();
            top += height * share;
            placeLabels(panels_[i]);
        }
        scene_.setSceneRect(0, 0, width, height);
    }

    // Each label beside its mark, inside the plot, and moved up clear of the
    // labels placed before it: two rates a fraction of a percent apart keep
    // both labels readable.
    static void placeLabels(PanelView& panel) {
        const QRectF plot = panel.chart->plotArea();
        std::vector<QRectF> placed;
        for (Label& label : panel.labels) {
            const QPointF mark = panel.chart->mapToPosition(label.at, label.series);
            const QRectF box = label.item->boundingRect();
            QPointF at;
            if (label.atTop) {
                // Right of the line, or left of it where the plot ends.
                const bool fits = mark.x() + 4 + box.width() <= plot.right();
                // The 4 pixels keep the label off the dashed line.
                at = QPointF(fits ? mark.x() + 4 : mark.x() - 4 - box.width(), plot.top() + 2);
            } else {
                // A point mark's label is centred above its dot, 6 pixels clear of it.
                at = QPointF(mark.x() - box.width() / 2, mark.y() - box.height() - 6);
            }
            at.setX(
                std::clamp(at.x(), plot.left(), std::max(plot.left(), plot.right() - box.width())));
            QRectF where(at, box.size());
            // Labels are placed in panel order. A later label that overlaps an earlier one has its
            // bottom moved to 1 pixel above that one's top, and the pass repeats because the move
            // can meet another placed label.
            for (bool moved = true; moved;) {
                moved = false;
                for (const QRectF& other : placed) {
                    if (where.intersects(other)) {
                        where.moveBottom(other.top() - 1);
                        moved = true;
                    }
                }
            }
            placed.push_back(where);
            label.item->setPos(where.topLeft());
        }
    }

    QGraphicsScene scene_;
    Picture shown_;
    std::vector<PanelView> panels_;
    // -1 when no panel has a cursor.
    int cursorPanel_ = -1;
    std::size_t cursor_ = 0;
    // False until a key or the mouse first places the cursor on a point.
    bool cursorPlaced_ = false;
    QString cursorText_;
    // The one listener told of each cursor move; a new OnCursorMoved call replaces it.
    std::function<void(const QString&)> listener_;
};

}  // namespace

ChartDrawing* MakeChartDrawing(QWidget* parent) {
    // When `parent` is given, Qt deletes the view with it.
    return new ChartView(parent);
}

}  // namespace quorvex::charts
