#pragma once
// Places and sizes are kept in twips, the unit of the window layout: 1440 to the
// inch and 15 to a logical pixel. Qt scales logical pixels on HiDPI screens.

#include <QRect>

class QWidget;

namespace quorvex {

constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height);
// Places a child control at a place given in twips inside its container.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

}  // namespace quorvex
