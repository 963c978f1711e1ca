#pragma once
// The inside of the trigonometry window: a right triangle with its right
// angle at the bottom right, S1 along the bottom, S2 up the right-hand side,
// the hypotenuse H between them and the angle A1 at the bottom left, each
// part labelled. It is drawn on every paint, so it stays when the window is
// covered and uncovered.

#include <QWidget>

namespace quorvex {

class TriangleDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TriangleDrawing(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvex
