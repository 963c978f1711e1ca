#pragma once
// The main window's toolbar: six picture buttons along the top of the client
// area, raised until pressed, and the hover tip under them that names the
// button the pointer is over. Pointer moves over the bare client area and the
// panels also show and hide the Due frame, which stays out of the way while
// the pointer works in the worksheet.

#include <QObject>
#include <QPixmap>
#include <array>

#include "app/toolbar_pictures.h"

class QLabel;
class QMouseEvent;
class QWidget;

namespace quorvex {

class Platform;

// The buttons from left to right.
enum class ToolbarCommand { ClearAll, Rollback, Amortizations, DateCalcs, Trigonometry, Exit };

class Toolbar : public QObject {
    Q_OBJECT

public:
    // Builds the buttons and the tip along the top of `client`.
    Toolbar(Platform& platform, QWidget& client);

    QLabel* button(ToolbarCommand command) const;
    QLabel* tipBox() const { return tipBox_; }

    // Pointer moves over the bare client area empty the tip and show
    // `dueFrame`; over `worksheetPanel` they hide it, over `otherPanels` they
    // show it.
    void FollowPointer(QWidget& dueFrame, QWidget& worksheetPanel,
                       const std::array<QWidget*, 2>& otherPanels);

    // Places each button right beside the one before it.
    void LineUpButtons();
    void SetButtonsVisible(bool visible);
    void MoveButtonsBy(int pixels);
    // Moves the tip out of sight past the left edge.
    void ParkTip();

signals:
    // A button was clicked: pressed and released over it.
    void commandChosen(ToolbarCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleButtonEvent(std::size_t index, QEvent* event);
    bool handlePointerMove(QWidget* area, const QMouseEvent& move);
    void showTip(std::size_t index);

    Platform& platform_;
    QWidget& client_;
    std::array<QLabel*, kToolbarPictureCount> buttons_{};
    std::array<QPixmap, kToolbarPictureCount> raisedPictures_;
    std::array<QPixmap, kToolbarPictureCount> pressedPictures_;
    QLabel* tipBox_ = nullptr;
    QWidget* dueFrame_ = nullptr;
    QWidget* worksheetPanel_ = nullptr;
    std::array<QWidget*, 2> otherPanels_{};
};

}  // namespace quorvex
