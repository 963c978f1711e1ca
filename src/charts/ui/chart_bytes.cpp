/*
 * Produces a chart's file bytes. SVG comes straight from the drawing. PNG comes from ChartImage,
 * an image filled with the palette's base colour and painted by the drawing, with the titles
 * stored as PNG text entries.
 */
#include "charts/ui/chart_bytes.h"

#include <QBuffer>
#include <QPainter>
#include <QWidget>

#include "charts/ui/chart_drawing.h"

namespace quorvex::charts {

QImage ChartImage(ChartDrawing& drawing, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(drawing.View()->palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Paint lays the scene out at `size` for this image and back at the view's own size
    // afterwards.
    drawing.Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), size);
    painter.end();
    return image;
}

QByteArray ChartBytes(ChartDrawing& drawing, ChartFileFormat format, const QSize& size,
                      const QString& title, const QStringList& axisTitles) {
    // The SVG branch leaves axisTitles unused; ChartView's Svg collects the axes' titles itself.
    if (format == ChartFileFormat::Svg)
        return drawing.Svg(size, title);
    QImage image = ChartImage(drawing, size);
    image.setText(QStringLiteral("Title"), title);
    image.setText(QStringLiteral("Description"), axisTitles.join(QStringLiteral("; ")));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QStringList AxisTitles(const Picture& picture) {
    QStringList titles;
    for (const Panel& panel : picture.panels) {
        titles << QString::fromStdString(panel.x.title) << QString::fromStdString(panel.y.title);
    }
    return titles;
}

}  // namespace quorvex::charts
