/*
 * Draws the core's print surface onto a Qt printer, turning twip coordinates into device units
 * through the printer's resolution and measuring text back into twips. Each document is one
 * painter session: painter() begins it on the first drawing, page break or finish, and
 * FinishDocument ends it. The documents_ count then sends a later document on a named PDF printer
 * to a numbered file beside the first. The current font comes from the base class's Font() and is
 * rebuilt into a QFont whenever text is measured or the font changes on an active painter.
 */
#include "widgets/qt_print_surface.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <cmath>

namespace quorvex {

namespace {

// A twip is a twentieth of a point, so there are 1440 to the inch.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

QString FromText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// firstFileName_ keeps the name as given, so every numbered name is built from it and never from
// an earlier numbered one.
QtPrintSurface::QtPrintSurface(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), firstFileName_(printer_->outputFileName()) {}

QtPrintSurface::~QtPrintSurface() {
    if (painter_.isActive())
        painter_.end();
}

// For example, 720 twips at 300 dpi give 720 * 300 / 1440 = 150 device units.
double QtPrintSurface::toDevice(int twips) const {
    return twips * printer_->resolution() / kTwipsPerInch;
}

QFont QtPrintSurface::qtFont() const {
    QFont font(QString::fromStdString(Font().name));
    font.setPointSizeF(Font().points);
    font.setBold(Font().bold);
    font.setUnderline(Font().underline);
    return font;
}

// The painter of the current document, begun when the document's first
// drawing comes.
QPainter& QtPrintSurface::painter() {
    if (!painter_.isActive()) {
        // From the second document on, the file name gets a number: for "out/report.pdf" with
        // documents_ == 1 it becomes "out/report-2.pdf"; completeBaseName keeps everything before
        // the last dot.
        if (documents_ > 0 && printer_->outputFormat() == QPrinter::PdfFormat &&
            !firstFileName_.isEmpty()) {
            const QFileInfo info(firstFileName_);
            printer_->setOutputFileName(info.path() + QLatin1Char('/') + info.completeBaseName() +
                                        QStringLiteral("-%1.").arg(documents_ + 1) + info.suffix());
        }
        ++documents_;
        painter_.begin(printer_.get());
        // A painter that has just begun has the default font, so the surface's current font is set
        // again for each session.
        painter_.setFont(qtFont());
    }
    return painter_;
}

int QtPrintSurface::TextWidth(std::string_view text) {
    const QFontMetricsF metrics(qtFont(), printer_.get());
    // Device units are brought back to twips: 150 units at 300 dpi give 150 * 1440 / 300 = 720.
    return static_cast<int>(std::lround(metrics.horizontalAdvance(FromText(text)) * kTwipsPerInch /
                                        printer_->resolution()));
}

int QtPrintSurface::LineHeight() {
    const QFontMetricsF metrics(qtFont(), printer_.get());
    return static_cast<int>(std::lround(metrics.height() * kTwipsPerInch / printer_->resolution()));
}

int QtPrintSurface::PageWidth() {
    // Uses the full paper rectangle in points, margins included, times 20; a 612-point width gives
    // 12240 twips.
    return static_cast<int>(
        std::lround(printer_->pageLayout().fullRectPoints().width() * kTwipsPerPoint));
}

int QtPrintSurface::PageHeight() {
    return static_cast<int>(
        std::lround(printer_->pageLayout().fullRectPoints().height() * kTwipsPerPoint));
}

void QtPrintSurface::DrawText(int x, int y, std::string_view text) {
    QPainter& p = painter();
    const QFontMetricsF metrics(p.font(), printer_.get());
    // The core's y is the top of the text line, but Qt draws at the baseline, so the font's ascent
    // is added.
    p.drawText(QPointF(toDevice(x), toDevice(y) + metrics.ascent()), FromText(text));
}

void QtPrintSurface::DrawLine(int x1, int y1, int x2, int y2) {
    QPainter& p = painter();
    p.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void QtPrintSurface::StartPage() {
    // Begins the document first if needed, so that the page break falls inside the current
    // session.
    painter();
    printer_->newPage();
}

void QtPrintSurface::FinishDocument() {
    // A document with nothing drawn still comes out as one empty page.
    painter();
    painter_.end();
}

void QtPrintSurface::DrawPicture(int x, int y, int width, int height,
                                 const SurfacePicture& picture) {
    const auto* painted = dynamic_cast<const PaintedPicture*>(&picture);
    // Returns before painter(), so a picture this surface cannot draw does not begin a document.
    if (painted == nullptr)
        return;
    QPainter& p = painter();
    // save/restore keeps any pen, brush or transform that Paint sets from reaching later text and
    // lines.
    p.save();
    painted->Paint(p, QRectF(toDevice(x), toDevice(y), toDevice(width), toDevice(height)));
    p.restore();
}

void QtPrintSurface::FontChanged() {
    // With no active painter nothing is set here; painter() applies the font when the next session
    // begins.
    if (painter_.isActive())
        painter_.setFont(qtFont());
}

}  // namespace quorvex
