#pragma once
// The look shared by the program's windows: the light grey face, the caption
// colours of frames and panels, and the sans-serif faces at the sizes used.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace quorvex {

class ResultBox;

inline const QColor kLightGrey(192, 192, 192);
inline const QColor kDarkBlue(0, 0, 128);
inline const QColor kDarkRed(128, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

// The program's style (ProgramStyle, widgets/program_style.h). Called once,
// before any window is built.
void ApplyProgramStyle();

// The program's sans-serif face at a point size, bold or regular.
QFont SansFont(double pointSize, bool bold);

void SetBackground(QWidget* control, const QColor& colour);
void SetTextColour(QWidget* control, const QColor& colour);

// A grid of fixed row height in twips, heading row included, without the row
// numbers at its left.
void SetGridRowHeight(QTableView* grid, int twips);

// Makes the grid's heading row at least `twips` high and as high as its
// headings need in their font, so descenders ("Payment") are not clipped. Run
// once the grid has its model and font.
void FitHeadingRow(QTableView* grid, int twips);

// A working panel of a window: named, the light grey face and a dark blue caption.
void StylePanel(QGroupBox* panel, const QString& name);

// A captioned frame placed in twips, with the light grey face.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QColor& captionColour, const QRect& placeTwips);

// A caption beside a control, or a short line of text: regular and black,
// placed in twips.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QString& name,
                    const QRect& placeTwips);

// An option button, regular and black, placed in twips.
QRadioButton* MakeOption(QWidget* parent, const QString& caption, const QString& name,
                         const QRect& placeTwips);

// A command button, named and placed in twips.
QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& name,
                        const QRect& placeTwips);

// A result box placed in twips: the answer centred in bold on white. It is
// tagged EditTag::NoCut: the Edit menu copies a result but never cuts it.
ResultBox* MakeResultBox(QWidget* parent, const QString& name, const QRect& placeTwips);

}  // namespace quorvex
