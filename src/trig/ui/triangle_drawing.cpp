#include "trig/ui/triangle_drawing.h"

#include <QPainter>
#include <array>

#include "widgets/control_style.h"
#include "widgets/twips.h"

namespace quorvex {

namespace {

struct TwipsLine {
    int x1, y1, x2, y2;
};

// In twips from the top left of the drawing, y growing downwards: the bottom
// side, the square marking the right angle, the right-hand side and the
// hypotenuse back to the start.
constexpr std::array<TwipsLine, 6> kTriangleLines = {{
    {1000, 3000, 4000, 3000},
    {4000, 3000, 4000, 2900},
    {4000, 2900, 4100, 2900},
    {4100, 3000, 4000, 3000},
    {4100, 3000, 4100, 900},
    {4100, 900, 1000, 3000},
}};

struct TwipsLabel {
    int x, y;
    const char16_t* text;
};

// Each label's top left corner, in twips.
constexpr std::array<TwipsLabel, 6> kLabels = {{
    {760, 2910, u"A1"},
    {4180, 790, u"A2"},
    {4180, 2910, u"90\u00B0"},
    {2480, 3060, u"S1"},
    {4180, 1910, u"S2"},
    {2400, 1740, u"H"},
}};

QPoint Pixels(int xTwips, int yTwips) {
    return {TwipsToPixels(xTwips), TwipsToPixels(yTwips)};
}

}  // namespace

TriangleDrawing::TriangleDrawing(QWidget* parent) : QWidget(parent) {}

void TriangleDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(kBlack, 1));
    for (const TwipsLine& line : kTriangleLines)
        painter.drawLine(Pixels(line.x1, line.y1), Pixels(line.x2, line.y2));

    painter.setPen(kDarkRed);
    painter.setFont(font());
    for (const TwipsLabel& label : kLabels) {
        const QString text = QString::fromUtf16(label.text);
        const QPoint topLeft = Pixels(label.x, label.y);
        painter.drawText(QRect(topLeft, painter.fontMetrics().size(0, text)),
                         Qt::AlignLeft | Qt::AlignTop, text);
    }
}

}  // namespace quorvex
