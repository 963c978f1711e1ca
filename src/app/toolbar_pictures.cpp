#include "app/toolbar_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace quorvex {

namespace {

using C = PaletteColour;

constexpr int kW = kToolbarPictureWidth;
constexpr int kH = kToolbarPictureHeight;

// Draws a symbol on the button face, shifted by the pressed offset, and never
// over the one-pixel bevel.
class Face {
public:
    Face(QImage& image, int shift) : image_(image), shift_(shift) {}

    void Set(int x, int y, C colour) {
        x += shift_;
        y += shift_;
        if (x < 1 || y < 1 || x > kW - 2 || y > kH - 2) {
            return;
        }
        image_.setPixel(x, y, static_cast<uint>(colour));
    }
    bool Is(int x, int y, C colour) const {
        x += shift_;
        y += shift_;
        return x >= 0 && y >= 0 && x < kW && y < kH &&
               image_.pixelIndex(x, y) == static_cast<int>(colour);
    }
    // A one-pixel line from end to end (Bresenham), both ends included.
    void Line(int x0, int y0, int x1, int y1, C colour) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        while (true) {
            Set(x0, y0, colour);
            if (x0 == x1 && y0 == y1) {
                return;
            }
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    void Fill(int left, int top, int right, int bottom, C colour) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                Set(x, y, colour);
            }
        }
    }

private:
    QImage& image_;
    int shift_;
};

// Clear All: a diagonal cross, two pixels thick.
void DrawCross(Face& face) {
    for (int i = 0; i < 12; ++i) {
        face.Set(5 + i, 5 + i, C::DarkRed);
        face.Set(6 + i, 5 + i, C::DarkRed);
        face.Set(16 - i, 5 + i, C::DarkRed);
        face.Set(17 - i, 5 + i, C::DarkRed);
    }
}

// Rollback: two solid arrow heads pointing left, one behind the other.
void DrawBackArrows(Face& face) {
    constexpr int kMiddle = 10;
    for (const int tip : {5, 12}) {
        for (int d = 0; d <= 6; ++d) {
            for (int y = kMiddle - d; y <= kMiddle + d; ++y) {
                face.Set(tip + d, y, C::DarkRed);
            }
        }
    }
}

// Amortizations: a declining balance, steps falling to the right in a box.
void DrawStaircase(Face& face) {
    face.Line(4, 3, 19, 3, C::DarkBlue);
    face.Line(4, 18, 19, 18, C::DarkBlue);
    face.Line(4, 3, 4, 18, C::DarkBlue);
    face.Line(19, 3, 19, 18, C::DarkBlue);
    struct Step {
        int left;
        int right;
        int top;
    };
    constexpr std::array<Step, 4> kSteps = {{{5, 8, 5}, {9, 11, 8}, {12, 15, 11}, {16, 18, 14}}};
    for (const Step& step : kSteps) {
        face.Fill(step.left, step.top, step.right, 17, C::Cyan);
    }
}

// Date Calcs: the year 1996 in a 3 x 5 pixel font, each font row drawn two
// pixels high so the digits fill the face.
void DrawYear(Face& face) {
    // Each glyph row is three bits, the leftmost pixel in the highest bit.
    using Glyph = std::array<int, 5>;
    constexpr Glyph kOne = {0b010, 0b110, 0b010, 0b010, 0b111};
    constexpr Glyph kSix = {0b111, 0b100, 0b111, 0b101, 0b111};
    constexpr Glyph kNine = {0b111, 0b101, 0b111, 0b001, 0b111};
    constexpr std::array<Glyph, 4> kYear = {kOne, kNine, kNine, kSix};
    for (int digit = 0; digit < 4; ++digit) {
        const int left = 4 + 4 * digit;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                if ((kYear[digit][row] >> (2 - column)) & 1) {
                    face.Set(left + column, 6 + 2 * row, C::DarkBlue);
                    face.Set(left + column, 7 + 2 * row, C::DarkBlue);
                }
            }
        }
    }
}

// Trigonometry: a right triangle with its right angle at the bottom right,
// outlined in black so the yellow reads on the grey face.
void DrawTriangle(Face& face) {
    constexpr int kLeft = 4, kRight = 19, kTop = 4, kBottom = 17;
    face.Line(kLeft, kBottom, kRight, kBottom, C::Black);
    face.Line(kRight, kTop, kRight, kBottom, C::Black);
    face.Line(kLeft, kBottom, kRight, kTop, C::Black);
    // Fill each row from the right-hand side leftwards up to the hypotenuse.
    for (int y = kTop + 1; y < kBottom; ++y) {
        for (int x = kRight - 1; x > kLeft && !face.Is(x, y, C::Black); --x) {
            face.Set(x, y, C::Yellow);
        }
    }
}

// Exit: a wavy line ending in an arrow head pointing right.
void DrawWavyArrow(Face& face) {
    constexpr double kPi = 3.14159265358979;
    int previous = 10;
    for (int x = 2; x <= 14; ++x) {
        const int y = 10 - static_cast<int>(std::lround(3.0 * std::sin((x - 2) * kPi / 4.0)));
        // Each column reaches back to the last one, so the steep parts of the
        // wave stay joined; the line is two pixels thick.
        const int top = std::min(y, previous + 1);
        const int bottom = std::max(y + 1, previous);
        for (int row = top; row <= bottom; ++row) {
            face.Set(x, row, C::Red);
        }
        previous = y;
    }
    for (int d = 0; d <= 5; ++d) {
        for (int y = 10 - d; y <= 11 + d; ++y) {
            face.Set(20 - d, y, C::Red);
        }
    }
}

void DrawBevel(QImage& image, bool pressed) {
    const auto light = static_cast<uint>(pressed ? C::DarkGrey : C::White);
    const auto dark = static_cast<uint>(pressed ? C::White : C::DarkGrey);
    // The bottom and right edges take the corners they share with the others,
    // as a lit button's shadow does.
    for (int x = 0; x < kW - 1; ++x) {
        image.setPixel(x, 0, light);
    }
    for (int y = 0; y < kH - 1; ++y) {
        image.setPixel(0, y, light);
    }
    for (int x = 0; x < kW; ++x) {
        image.setPixel(x, kH - 1, dark);
    }
    for (int y = 0; y < kH; ++y) {
        image.setPixel(kW - 1, y, dark);
    }
}

}  // namespace

const QList<QRgb>& ClassicPalette() {
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

QImage ToolbarPicture(int index, bool pressed) {
    QImage image(kW, kH, QImage::Format_Indexed8);
    image.setColorTable(ClassicPalette());
    image.fill(static_cast<uint>(C::LightGrey));
    // The sunk face of Clear All is dithered, as a held-down toggle is.
    if (pressed && index == 0) {
        for (int y = 1; y < kH - 1; ++y) {
            for (int x = 1; x < kW - 1; ++x) {
                if ((x + y) % 2 == 0) {
                    image.setPixel(x, y, static_cast<uint>(C::White));
                }
            }
        }
    }
    DrawBevel(image, pressed);

    Face face(image, pressed ? 1 : 0);
    using DrawSymbol = void (*)(Face&);
    constexpr std::array<DrawSymbol, kToolbarPictureCount> kSymbols = {
        DrawCross, DrawBackArrows, DrawStaircase, DrawYear, DrawTriangle, DrawWavyArrow};
    if (index >= 0 && index < kToolbarPictureCount) {
        kSymbols[index](face);
    }
    return image;
}

}  // namespace quorvex
