#pragma once
// The pictures of the main window's six toolbar buttons, each in a raised and
// a pressed look. They are drawn pixel by pixel in the classic 16-colour
// palette, without system fonts or antialiasing, so they look the same on
// every machine; drawing one costs a few hundred pixel writes.

#include <QImage>
#include <QList>
#include <QRgb>

namespace quorvex {

constexpr int kToolbarPictureWidth = 24;
constexpr int kToolbarPictureHeight = 22;
constexpr int kToolbarPictureCount = 6;

// The 16 colours, in the order of their indexes in the pictures' colour table.
enum class PaletteColour {
    Black,
    DarkRed,
    DarkGreen,
    DarkYellow,
    DarkBlue,
    DarkMagenta,
    DarkCyan,
    LightGrey,
    DarkGrey,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
};

// The colour table of the pictures: black (0, 0, 0) to white (255, 255, 255),
// with light grey (192, 192, 192) and dark grey (128, 128, 128).
const QList<QRgb>& ClassicPalette();

// The picture of toolbar button `index` (0 Clear All, 1 Rollback,
// 2 Amortizations, 3 Date Calcs, 4 Trigonometry, 5 Exit): 24 x 22 pixels, an
// indexed image with the 16-colour table. Raised: light edge top and left, dark
// edge bottom and right. Pressed: the bevel reversed and the symbol one pixel
// down and right, so the face looks sunk. An index outside 0..5 gives the bare
// button face.
QImage ToolbarPicture(int index, bool pressed);

}  // namespace quorvex
