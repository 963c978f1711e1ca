#pragma once
// The Technical Support window: a fixed notice that tells the user how to ask
// for help with the program, and a Close button. It is modeless; it deletes
// itself when closed, so each opening builds it anew and centres it again.

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

namespace quorvex {

// Where a window of `window` size stands centred on a screen of `screen` size,
// both in pixels. A screen smaller than the window gives a negative place: the
// window overhangs both edges by the same amount.
QPoint SupportWindowPlace(QSize screen, QSize window);

// The support notice: five paragraphs, each separated from the next by one
// empty line written as two carriage return and line feed pairs.
QString SupportNotice();

class SupportWindow : public QDialog {
    Q_OBJECT

public:
    // The window's size in twips.
    static constexpr int kWidthTwips = 8580;
    static constexpr int kHeightTwips = 4440;

    // `screenSize` is the screen's size in pixels, for centring.
    explicit SupportWindow(QSize screenSize, QWidget* parent = nullptr);

    QLabel* noticeLabel() const { return noticeLabel_; }
    QPushButton* closeButton() const { return closeButton_; }

private:
    void buildNotice();
    void buildCloseButton();

    QLabel* noticeLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace quorvex
