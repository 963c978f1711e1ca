#pragma once
// A page to print on, in twips (1440 to the inch), for the reports. The
// reports are plain functions written against this class; the program draws
// through a printer, tests record what was drawn.
//
// The surface keeps the print position: text printed at the current position
// moves it to the right, ending a line moves it to x = 0 one line lower (the
// height of a line of the current font). Coordinates count from the origin,
// itself an offset from the top-left corner of the printable area. A new page
// keeps the origin and puts the position at its top left.

#include <string>
#include <string_view>

namespace quorvex {

struct PrintFont {
    std::string name = "Arial";
    double points = 10;
    bool bold = false;
    bool underline = false;

    bool operator==(const PrintFont&) const = default;
};

// A picture a surface draws scaled into a rectangle, such as a chart. What it
// holds is the surface's own kind of drawing (the program's printer draws
// pictures painted through Qt); a surface that cannot draw it leaves the place
// empty.
class SurfacePicture {
public:
    virtual ~SurfacePicture() = default;
    // What the picture shows, in a few words: a surface that records what is
    // printed records this.
    virtual std::string Description() const = 0;
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The print position and the origin.
    int X() const { return x_; }
    int Y() const { return y_; }
    void MoveTo(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void SetX(int x) { x_ = x; }
    void SetOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }

    const PrintFont& Font() const { return font_; }
    void SetFont(const PrintFont& font) {
        font_ = font;
        FontChanged();
    }
    void SetBold(bool bold) {
        font_.bold = bold;
        FontChanged();
    }
    void SetUnderline(bool underline) {
        font_.underline = underline;
        FontChanged();
    }

    // Prints the text at the print position and moves the position past it.
    void Print(std::string_view text) {
        if (!text.empty()) {
            DrawText(originX_ + x_, originY_ + y_, text);
        }
        x_ += TextWidth(text);
    }
    // Ends the line: x = 0, one line lower.
    void EndLine() {
        x_ = 0;
        y_ += LineHeight();
    }
    // Prints the text and ends the line.
    void PrintLine(std::string_view text) {
        Print(text);
        EndLine();
    }
    // Prints the text so that it ends at x.
    void PrintRightAligned(int x, std::string_view text) {
        x_ = x - TextWidth(text);
        Print(text);
    }
    // A straight line from the print position `length` twips to the right;
    // the position does not move.
    void HorizontalRule(int length) {
        DrawLine(originX_ + x_, originY_ + y_, originX_ + x_ + length, originY_ + y_);
    }
    // Draws the picture into a rectangle of `width` x `height` twips at the
    // print position and moves the position to the start of the line below it.
    void PrintPicture(const SurfacePicture& picture, int width, int height) {
        DrawPicture(originX_ + x_, originY_ + y_, width, height, picture);
        x_ = 0;
        y_ += height;
    }
    // Starts a new page with the position at its top left.
    void NewPage() {
        StartPage();
        ++page_;
        x_ = 0;
        y_ = 0;
    }
    // The page being printed, counted from 1 in each document.
    int PageNumber() const { return page_; }
    // Ends the document; the next printing starts a new one at page 1.
    void EndDocument() {
        FinishDocument();
        page_ = 1;
        x_ = 0;
        y_ = 0;
    }

    // The printed width of a text in the current font.
    virtual int TextWidth(std::string_view text) = 0;
    // The height of a line of the current font.
    virtual int LineHeight() = 0;
    // The full width and height of the paper.
    virtual int PageWidth() = 0;
    virtual int PageHeight() = 0;

protected:
    // Drawing, with positions from the top-left corner of the printable area;
    // a text's position is the top left of its line.
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void StartPage() = 0;
    virtual void FinishDocument() = 0;
    virtual void FontChanged() {}
    virtual void DrawPicture(int /*x*/, int /*y*/, int /*width*/, int /*height*/,
                             const SurfacePicture& /*picture*/) {}

private:
    int x_ = 0;
    int y_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    int page_ = 1;
    PrintFont font_;
};

}  // namespace quorvex
