/*
 * Converts a twip rectangle to pixels, rounding each value on its own, and sets it as a control's
 * geometry.
 */
#include "widgets/twips.h"

#include <QWidget>

namespace quorvex {

QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace quorvex
