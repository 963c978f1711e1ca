/*
 * Builds the trigonometry window: the triangle drawing as its inside, the instructions, the Clear,
 * Close and Calculate buttons, five value boxes placed from a table in twips, a read-only
 * conversion box, and the Edit and Help menus. Calculate reads the five boxes into
 * trig::TriangleTexts, lets trig::SolveTriangle work out the missing parts in the user's regional
 * forms, and writes back only the boxes whose text changed. It then rewrites the conversion box
 * from the two angle boxes. The part-indexed arrays captions_ and valueBoxes_ follow the order of
 * trig::kTriangleParts through IndexOf, while control names carry each part's bit value.
 */
#include "trig/ui/trig_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/calc_error.h"
#include "trig/angle_text.h"
#include "trig/ui/triangle_drawing.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/edit_controller.h"
#include "widgets/field_rules.h"
#include "widgets/platform.h"
#include "widgets/text_control.h"
#include "widgets/twips.h"

namespace quorvex {

using trig::TrianglePart;

namespace {

// The background of both the window and the triangle drawing inside it.
const QColor kLightYellow(255, 255, 128);

// Where each part's caption and box stand, in twips: the lengths in the left
// column, the angles in the right.
struct ValueBoxPlace {
    // The caption stands 30 twips below its box's top and is 255 twips high, inside the box's 315,
    // so the two share a row.
    TrianglePart part;
    const char* caption;
    int captionLeft, boxLeft, top;
};

constexpr int kCaptionWidth = 1620;
constexpr int kBoxWidth = 1560;
constexpr int kBoxHeight = 315;

// Rows are 420 twips apart (3480, 3900, 4320); the two angles take the first two rows of the right
// column.
constexpr std::array<ValueBoxPlace, 5> kValueBoxPlaces = {{
    {TrianglePart::Side1, "S1 - Side 1", 120, 1740, 3480},
    {TrianglePart::Side2, "S2 - Side 2", 120, 1740, 3900},
    {TrianglePart::Hypotenuse, "H  - Hypotenuse", 120, 1740, 4320},
    {TrianglePart::Angle1, "A1 - Angle 1", 3780, 5400, 3480},
    {TrianglePart::Angle2, "A2 - Angle 2", 3780, 5400, 3900},
}};

// Turns a part's bit value into its position in kTriangleParts, e.g. Angle1 (8) gives 3. Every
// part appears in that array, so the fallback of 0 is never reached for a TrianglePart.
std::size_t IndexOf(TrianglePart part) {
    for (std::size_t i = 0; i < trig::kTriangleParts.size(); ++i) {
        if (trig::kTriangleParts[i] == part)
            return i;
    }
    return 0;
}

// The value boxes' typing: the blank (between degrees, minutes and seconds),
// the point and the comma, and a figure's characters in the user's forms;
// every other character, the minus sign included, is swallowed. Enter moves
// on as Tab.
FieldRuleSet ValueBoxRules(const Locale& forms) {
    FieldRuleSet rules;
    // The figure characters come from the regional forms, so the digits and signs a number takes
    // there are accepted.
    rules.typedCharacters = QStringLiteral(" .,") + FigureCharacters(forms);
    rules.enter = EnterKey::MovesOn;
    return rules;
}

}  // namespace

// The window is built in a fixed order: the drawing becomes the central widget first, so every
// control placed on it sits above the triangle.
TrigWindow::TrigWindow(Platform& platform, const QString& helpFile, int top, QWidget* parent)
    : QMainWindow(parent), platform_(platform), helpFile_(helpFile) {
    NameControl(this, QStringLiteral("Trigform"));
    setWindowTitle(QStringLiteral("Trigonometric Functions"));
    // A fixed frame with a close box and neither minimise nor maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(SansFont(8.25, true));
    SetBackground(this, kLightYellow);

    auto* inside = new TriangleDrawing(this);
    SetBackground(inside, kLightYellow);
    setCentralWidget(inside);
    buildHeader(inside);
    buildValueBoxes(inside);
    buildConversionBox(inside);
    buildMenus();
    setFocusOrder();
    // The twips size covers the inside only; the menu bar's height is added so the inside keeps
    // its full height below it.
    setFixedSize(TwipsToPixels(kWidthTwips),
                 TwipsToPixels(kHeightTwips) + menuBar()->sizeHint().height());
    // Centred across the screen at the caller's top: a 1920-pixel screen and a 500-pixel window
    // give x = 710.
    move((platform_.ScreenSize().width() - width()) / 2, top);

    instructionsLabel_->setText(
        QStringLiteral("Enter TWO parameters, including a side or hypotenuse.  Place a space "
                       "between degrees, minutes and seconds.  Decimals are allowed."));
    // The focus goes to the first value box once all controls exist and the tab order is set.
    side1Field()->setFocus(Qt::OtherFocusReason);
}

QLineEdit* TrigWindow::valueBox(TrianglePart part) const {
    return valueBoxes_[IndexOf(part)];
}

QLabel* TrigWindow::caption(TrianglePart part) const {
    return captions_[IndexOf(part)];
}

void TrigWindow::buildHeader(QWidget* inside) {
    instructionsLabel_ = new QLabel(inside);
    NameControl(instructionsLabel_, QStringLiteral("Label1"));
    // Placed in twips as left, top, width and height, like every control here.
    PlaceTwips(instructionsLabel_, 120, 60, 4860, 690);
    instructionsLabel_->setWordWrap(true);
    instructionsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    clearButton_ = MakeButton(inside, QStringLiteral("Clear"), QStringLiteral("Clearbutton"),
                              {5220, 120, 900, 375});
    closeButton_ = MakeButton(inside, QStringLiteral("Close"), QStringLiteral("Closebutton"),
                              {6240, 120, 900, 375});
    calculateButton_ = MakeButton(inside, QStringLiteral("&Calculate"),
                                  QStringLiteral("Calcbutton"), {5100, 1560, 1800, 840});
    calculateButton_->setFont(SansFont(12, true));

    // Enter on a focused button presses it, as on the desktop's dialogs.
    for (QPushButton* button : {clearButton_, closeButton_, calculateButton_})
        button->setAutoDefault(true);
    connect(calculateButton_, &QPushButton::clicked, this, &TrigWindow::Calculate);
    connect(clearButton_, &QPushButton::clicked, this, &TrigWindow::Clear);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void TrigWindow::buildValueBoxes(QWidget* inside) {
    for (const ValueBoxPlace& place : kValueBoxPlaces) {
        // The part's bit value numbers the control names, so the A1 box is "Valuebox" 8 while it
        // takes slot 3 of the arrays.
        const int index = static_cast<int>(place.part);
        auto* label = new QLabel(QString::fromLatin1(place.caption), inside);
        NameControl(label, QStringLiteral("Thelabel"), index);
        PlaceTwips(label, place.captionLeft, place.top + 30, kCaptionWidth, 255);
        auto* box = new QLineEdit(inside);
        NameControl(box, QStringLiteral("Valuebox"), index);
        PlaceTwips(box, place.boxLeft, place.top, kBoxWidth, kBoxHeight);
        label->setBuddy(box);
        // Each box gets its typing rules from the regional forms at build time.
        new FieldRules(box, label, ValueBoxRules(platform_.RegionalForms()));
        captions_[IndexOf(place.part)] = label;
        valueBoxes_[IndexOf(place.part)] = box;
    }
}

void TrigWindow::buildConversionBox(QWidget* inside) {
    conversionBox_ = new QPlainTextEdit(inside);
    NameControl(conversionBox_, QStringLiteral("Convbox"));
    conversionBox_->setAccessibleName(QStringLiteral("Conversions"));
    PlaceTwips(conversionBox_, 120, 4830, 7020, 690);
    // Typing changes nothing; the Edit menu's commands work on it as on every
    // other box of the window (cut, paste and undo included), which edit the
    // text from the program's side.
    conversionBox_->setReadOnly(true);
    conversionBox_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    // Tab leaves the box instead of being typed into it, so the box keeps its place in the
    // window's tab order.
    conversionBox_->setTabChangesFocus(true);
    conversionBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The conversion lines join their angle and radians parts with a tab, so this stop lines the
    // "Radians =" parts up under one another.
    conversionBox_->setTabStopDistance(TwipsToPixels(3300));
    conversionBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackground(conversionBox_, kWhite);
}

void TrigWindow::buildMenus() {
    editMenu_ = AddEditMenu(
        *menuBar(), {QStringLiteral("mnuEdit"), QStringLiteral("mnuUndo"), QStringLiteral("mnuCut"),
                     QStringLiteral("mnuCopy"), QStringLiteral("mnuPaste")});
    NameControl(editMenu_.menu, QStringLiteral("mnuEdit"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    NameControl(help, QStringLiteral("mnuHelp"));
    onlineHelpItem_ = help->addAction(QStringLiteral("Online Help"));
    onlineHelpItem_->setObjectName(QStringLiteral("mnuOnlineHelp"));
    connect(onlineHelpItem_, &QAction::triggered, this,
            [this] { platform_.ShowHelp(helpFile_, {}); });

    // Paste takes any text and replaces a box's whole text as one edit, so the minus sign the
    // value boxes refuse from the keyboard can still be entered.
    EditSetup edit;
    edit.pasteTakes = PasteTakes::AnyText;
    edit.pasteMode = PasteMode::ReplaceTextAsEdit;
    edit.statesFromTheStart = true;
    new EditController(platform_, *this, editMenu_, std::move(edit));
}

void TrigWindow::setFocusOrder() {
    // The tab order is S1, S2, H, A1, A2, then Calculate, Clear, Close and the conversion box,
    // each linked to the one before it.
    QWidget* previous = nullptr;
    for (const TrianglePart part : trig::kTriangleParts) {
        if (previous != nullptr)
            setTabOrder(previous, valueBox(part));
        previous = valueBox(part);
    }
    for (QWidget* next : std::initializer_list<QWidget*>{calculateButton_, clearButton_,
                                                         closeButton_, conversionBox_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Only the boxes, the buttons and the conversion box take the focus.
    instructionsLabel_->setFocusPolicy(Qt::NoFocus);
}

void TrigWindow::Calculate() {
    // The solving comes first so that the conversion box reads the angles it has just written;
    // when the solver refuses, the conversion still shows the boxes as they are.
    SolveTriangle();
    platform_.ProcessPendingEvents();
    ShowConversion();
}

void TrigWindow::SolveTriangle() {
    trig::TriangleTexts texts;
    for (const TrianglePart part : trig::kTriangleParts)
        texts[part] = valueBox(part)->text().toStdString();
    try {
        // The solver works on its own copy and throws before returning, so on a refusal the loop
        // below never runs and no box changes.
        const trig::TriangleTexts solved = trig::SolveTriangle(texts, platform_.RegionalForms());
        for (const TrianglePart part : trig::kTriangleParts) {
            // Given boxes are not rewritten, so their undo stays with the user.
            if (solved[part] != texts[part])
                valueBox(part)->setText(QString::fromStdString(solved[part]));
        }
    } catch (const CalcError& error) {
        // The solver's message is shown as it is, with an exclamation icon and an OK button only.
        platform_.ShowMessage(QString::fromUtf8(error.what()), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
    }
}

void TrigWindow::ShowConversion() {
    // An empty angle box gives an empty part of its line, so only the entered angles show
    // anything.
    const std::string text =
        trig::ConversionText(angle1Field()->text().toStdString(),
                             angle2Field()->text().toStdString(), platform_.RegionalForms());
    // The box keeps its lines apart with its own line breaks.
    conversionBox_->setPlainText(
        QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The instructions are left as they are; only the five value boxes and the conversion box are
// emptied.
void TrigWindow::Clear() {
    for (QLineEdit* box : valueBoxes_)
        box->clear();
    conversionBox_->clear();
}

}  // namespace quorvex
