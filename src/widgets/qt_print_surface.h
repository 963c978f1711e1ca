#pragma once
// The print surface on a Qt printer (paper or PDF file). Each document is a
// painter session of its own; a PDF file gets a second document as a second
// file beside the first ("report-2.pdf"), so no copy overwrites another.

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "core/print_surface.h"

namespace quorvex {

// A picture painted through Qt, which the printer's surface draws; any other
// surface leaves its place empty.
class PaintedPicture : public SurfacePicture {
public:
    virtual void Paint(QPainter& painter, const QRectF& target) const = 0;
};

class QtPrintSurface final : public PrintSurface {
public:
    explicit QtPrintSurface(std::unique_ptr<QPrinter> printer);
    ~QtPrintSurface() override;

    int TextWidth(std::string_view text) override;
    int LineHeight() override;
    int PageWidth() override;
    int PageHeight() override;

protected:
    void DrawText(int x, int y, std::string_view text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void StartPage() override;
    void FinishDocument() override;
    void FontChanged() override;
    void DrawPicture(int x, int y, int width, int height, const SurfacePicture& picture) override;

private:
    QPainter& painter();
    double toDevice(int twips) const;
    QFont qtFont() const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString firstFileName_;
    int documents_ = 0;
};

}  // namespace quorvex
