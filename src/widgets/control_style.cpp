/*
 * Builds and styles the program's controls. The factory functions create each control under its
 * parent, name it through NameControl, place it in twips and give it the shared fonts and colours.
 * The Set functions change the palettes and grid headers of controls that are made elsewhere.
 * Colours go through the widget palette, so they pass on to child widgets that do not set their
 * own.
 */
#include "widgets/control_style.h"

#include <algorithm>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>

#include "widgets/control_names.h"
#include "widgets/program_style.h"
#include "widgets/result_box.h"
#include "widgets/text_control.h"
#include "widgets/twips.h"

namespace quorvex {

void ApplyProgramStyle() {
    // QApplication takes ownership of the style object it is given.
    QApplication::setStyle(new ProgramStyle);
}

QFont SansFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Faces with the narrow metrics the layout was drawn for come first; the
    // wide fallback faces would clip captions such as "Quarterly".
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void SetBackground(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    // Window colours frames and captions and Base colours the inside of edit boxes;
    // autoFillBackground makes the widget paint its Window colour at all.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void SetGridRowHeight(QTableView* grid, int twips) {
    const int pixels = TwipsToPixels(twips);
    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    // Fixed mode, with the minimum and the default section size both set to the same pixels, keeps
    // every row at that height.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(pixels);
    rows->setDefaultSectionSize(pixels);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The heading row takes the same height as the rows; FitHeadingRow may raise it afterwards.
    grid->horizontalHeader()->setFixedHeight(pixels);
}

void FitHeadingRow(QTableView* grid, int twips) {
    QHeaderView* headings = grid->horizontalHeader();
    // The style's size for the headings leaves out the line drawn along the
    // bottom of each section, inside it, which would touch the descenders.
    constexpr int kBottomLine = 1;
    // Example: headings whose size hint is 18 pixels high get 19, unless the twips convert to more
    // pixels.
    headings->setFixedHeight(
        std::max(TwipsToPixels(twips), headings->sizeHint().height() + kBottomLine));
}

void StylePanel(QGroupBox* panel, const QString& name) {
    NameControl(panel, name);
    SetBackground(panel, kLightGrey);
    SetTextColour(panel, kDarkBlue);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QColor& captionColour, const QRect& placeTwips) {
    auto* frame = new QGroupBox(caption, parent);
    NameControl(frame, name);
    // The QRect only carries the four twips figures to PlaceTwips; it is never used as pixels.
    PlaceTwips(frame, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    SetBackground(frame, kLightGrey);
    SetTextColour(frame, captionColour);
    return frame;
}

namespace {

// A control whose text is regular and black, placed in twips.
template <typename Control>
Control* MakeRegularText(QWidget* parent, const QString& text, const QString& name,
                         const QRect& placeTwips) {
    auto* control = new Control(text, parent);
    NameControl(control, name);
    PlaceTwips(control, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    // 8.25 points regular for every caption and option; result boxes use 9.75 bold.
    control->setFont(SansFont(8.25, false));
    SetTextColour(control, kBlack);
    return control;
}

}  // namespace

QLabel* MakeCaption(QWidget* parent, const QString& text, const QString& name,
                    const QRect& placeTwips) {
    return MakeRegularText<QLabel>(parent, text, name, placeTwips);
}

QRadioButton* MakeOption(QWidget* parent, const QString& caption, const QString& name,
                         const QRect& placeTwips) {
    return MakeRegularText<QRadioButton>(parent, caption, name, placeTwips);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& name,
                        const QRect& placeTwips) {
    // Buttons keep the font and colours they inherit from their parent and the style.
    auto* button = new QPushButton(caption, parent);
    NameControl(button, name);
    PlaceTwips(button, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    return button;
}

ResultBox* MakeResultBox(QWidget* parent, const QString& name, const QRect& placeTwips) {
    auto* box = new ResultBox(parent);
    NameControl(box, name);
    PlaceTwips(box, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    box->setFont(SansFont(9.75, true));
    SetEditTag(box, EditTag::NoCut);
    // Sets only the background to white; the text keeps its inherited colour.
    SetBackground(box, kWhite);
    return box;
}

}  // namespace quorvex
