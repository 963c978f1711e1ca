#pragma once
// The "Trigonometric Functions" window: the drawing of a right triangle, the
// five boxes of its parts (two legs, the hypotenuse, two acute angles), the
// Calculate button that solves for the three missing parts, and the
// conversion box that shows each entered angle in its other notation and in
// radians. Modeless; its Edit menu works on its own boxes. Lengths and angles
// are typed and shown with the decimal sign of the user's regional forms.

#include <QMainWindow>
#include <QString>
#include <array>

#include "trig/triangle_solver.h"
#include "widgets/edit_menu_items.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorvex {

class Platform;

class TrigWindow : public QMainWindow {
    Q_OBJECT

public:
    // The inside of the window, below its menu bar, in twips.
    static constexpr int kWidthTwips = 7260;
    static constexpr int kHeightTwips = 5640;

    // `helpFile` is opened by the Help menu; the window's top is `top`
    // (pixels, the main window's top), and it is centred across the screen.
    TrigWindow(Platform& platform, const QString& helpFile, int top, QWidget* parent = nullptr);

    QLineEdit* valueBox(trig::TrianglePart part) const;
    QLabel* caption(trig::TrianglePart part) const;
    QLineEdit* side1Field() const { return valueBox(trig::TrianglePart::Side1); }
    QLineEdit* side2Field() const { return valueBox(trig::TrianglePart::Side2); }
    QLineEdit* hypotenuseField() const { return valueBox(trig::TrianglePart::Hypotenuse); }
    QLineEdit* angle1Field() const { return valueBox(trig::TrianglePart::Angle1); }
    QLineEdit* angle2Field() const { return valueBox(trig::TrianglePart::Angle2); }
    QLabel* instructionsLabel() const { return instructionsLabel_; }
    QPlainTextEdit* conversionBox() const { return conversionBox_; }
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    // The Edit menu: Undo, Cut, Copy and Paste on the focused box. Paste
    // takes any text and replaces the box's whole text as one edit: it is the
    // way to put in characters the value boxes do not take from the keyboard,
    // such as a minus sign. The conversion box is copied from, never changed.
    const TextEditItems& editMenu() const { return editMenu_; }
    QAction* onlineHelpItem() const { return onlineHelpItem_; }

    // Solves the triangle, lets pending input be handled, then rewrites the
    // conversion box (also after a message).
    void Calculate();
    // Writes the three missing parts into their boxes, or shows why not and
    // changes nothing.
    void SolveTriangle();
    // Rewrites the conversion box from the two angle boxes.
    void ShowConversion();
    // Empties the five boxes and the conversion box.
    void Clear();

private:
    void buildHeader(QWidget* inside);
    void buildValueBoxes(QWidget* inside);
    void buildConversionBox(QWidget* inside);
    void buildMenus();
    void setFocusOrder();

    Platform& platform_;
    QString helpFile_;
    QLabel* instructionsLabel_ = nullptr;
    std::array<QLineEdit*, 5> valueBoxes_{};
    std::array<QLabel*, 5> captions_{};
    QPlainTextEdit* conversionBox_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    TextEditItems editMenu_;
    QAction* onlineHelpItem_ = nullptr;
};

}  // namespace quorvex
