/*
 * Builds the fixed-size date calculator window from twip positions and wires it to the datecalc
 * functions. Typing in either box echoes that box's text as a date on the result line. Calculate
 * reads both boxes; when they read as needed, it replaces the line and keeps the result in
 * dateResult_. Enter in a box moves the focus on rather than calculating. Closing the window hands
 * the last day count to the callback given at construction. The echo and the calculation both read
 * the platform's regional forms on every call.
 */
#include "datecalc/ui/date_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <utility>

#include "core/calc_error.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/key_filters.h"
#include "widgets/platform.h"
#include "widgets/twips.h"

namespace quorvex {

DateWindow::DateWindow(Platform& platform, const QString& helpFile,
                       std::function<void(const QString&)> handOverDayCount, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      helpFile_(helpFile),
      handOverDayCount_(std::move(handOverDayCount)) {
    NameControl(this, QStringLiteral("Dateform"));
    setWindowTitle(QStringLiteral("Calendar Date Calculator"));
    // A fixed frame with a close box and neither minimise nor maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(SansFont(8.25, true));
    SetBackground(this, kLightGrey);

    auto* inside = new QWidget(this);
    SetBackground(inside, kLightGrey);
    setCentralWidget(inside);
    buildFields(inside);
    buildButtons(inside);
    buildMenu();
    // The menu bar's own height is added to the twip height, so the fields keep their full room
    // below the bar.
    setFixedSize(TwipsToPixels(kWidthTwips),
                 TwipsToPixels(kHeightTwips) + menuBar()->sizeHint().height());
    // placeWindow centres by width() and height(), so it must run after the fixed size is set.
    placeWindow();
    fromDateField_->setFocus(Qt::OtherFocusReason);
}

void DateWindow::buildFields(QWidget* inside) {
    QLabel* fromCaption = MakeCaption(inside, QStringLiteral("FROM Date"), QStringLiteral("Label1"),
                                      {240, 120, 3240, 255});
    // The caption takes the window's font, which the constructor set before the fields were built.
    fromCaption->setFont(font());
    fromDateField_ = new QLineEdit(inside);
    // Each field is called by the caption above it.
    fromCaption->setBuddy(fromDateField_);
    // Both boxes share one control name and are told apart by the indexes 0 and 1.
    NameControl(fromDateField_, QStringLiteral("Datebox"), 0);
    PlaceTwips(fromDateField_, 240, 390, 3240, 345);

    QLabel* toCaption = MakeCaption(inside, QStringLiteral("TO Date (or number of days)"),
                                    QStringLiteral("Label2"), {240, 870, 3240, 255});
    toCaption->setFont(font());
    toDateField_ = new QLineEdit(inside);
    toCaption->setBuddy(toDateField_);
    NameControl(toDateField_, QStringLiteral("Datebox"), 1);
    PlaceTwips(toDateField_, 240, 1140, 3240, 345);

    resultLine_ = new QLabel(inside);
    NameControl(resultLine_, QStringLiteral("Resultbox"));
    PlaceTwips(resultLine_, 240, 1620, 3240, 345);
    resultLine_->setAlignment(Qt::AlignCenter);
    resultLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The result can be selected and copied, but not edited.
    resultLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    for (QLineEdit* field : {fromDateField_, toDateField_}) {
        field->installEventFilter(this);
        // Each keystroke in either box replaces the result line with that box's echo, or empties
        // it when the text is no date. dateResult_ is left as it was, so closing after an edit
        // still hands over the earlier count.
        connect(field, &QLineEdit::textChanged, this, &DateWindow::echo);
    }
}

void DateWindow::buildButtons(QWidget* inside) {
    calculateButton_ = new QPushButton(QStringLiteral("&Calculate"), inside);
    NameControl(calculateButton_, QStringLiteral("Calcbutton"));
    PlaceTwips(calculateButton_, 240, 2130, 1500, 405);
    closeButton_ = new QPushButton(QStringLiteral("Close"), inside);
    NameControl(closeButton_, QStringLiteral("Closebutton"));
    PlaceTwips(closeButton_, 1980, 2130, 1500, 405);
    // Enter on a focused button presses it, as on the desktop's dialogs.
    for (QPushButton* button : {calculateButton_, closeButton_})
        button->setAutoDefault(true);
    connect(calculateButton_, &QPushButton::clicked, this, &DateWindow::Calculate);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    // Tab goes from FROM to TO, then to Calculate and Close; Enter in a box follows the same order
    // through focusNextChild.
    setTabOrder(fromDateField_, toDateField_);
    setTabOrder(toDateField_, calculateButton_);
    setTabOrder(calculateButton_, closeButton_);
}

void DateWindow::buildMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    NameControl(help, QStringLiteral("mnuHelp"));
    onlineHelpItem_ = help->addAction(QStringLiteral("Online &Help"));
    onlineHelpItem_->setObjectName(QStringLiteral("mnuOnlineHelp"));
    // Shows the help file given at construction.
    connect(onlineHelpItem_, &QAction::triggered, this,
            [this] { platform_.ShowHelp(helpFile_, {}); });
}

void DateWindow::placeWindow() {
    // Centred on the screen by the window's size.
    const QSize screen = platform_.ScreenSize();
    // A 1920x1080 screen and a 300x200 window put the window's top-left corner at 810, 440.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void DateWindow::echo(const QString& text) {
    resultLine_->setText(
        QString::fromStdString(datecalc::DateEcho(text.toStdString(), platform_.RegionalForms())));
}

void DateWindow::Calculate() {
    try {
        const Locale& forms = platform_.RegionalForms();
        const std::optional<datecalc::DateResult> result = datecalc::CalculateDates(
            fromDateField_->text().toStdString(), toDateField_->text().toStdString(), forms);
        // Texts that do not read as needed leave both the result line and dateResult_ unchanged.
        if (!result)
            return;
        dateResult_ = result;
        resultLine_->setText(QString::fromStdString(datecalc::ResultLine(*result, forms)));
    } catch (const CalcError& error) {
        // An answer outside the calendar: said plainly rather than leaving an
        // earlier line that could pass for the answer.
        platform_.ShowMessage(QString::fromUtf8(error.what()), {}, MessageIcon::None,
                              MessageButtons::Ok);
    }
}

bool DateWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With the command modifier held, the key is not taken here and goes on to normal
        // handling.
        if (IsEnterKey(*key) && !HoldsCommandModifier(*key)) {
            // Enter moves on to the next control, as Tab does.
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void DateWindow::closeEvent(QCloseEvent* event) {
    // Only a day count goes to the tape; a date, or no answer yet, leaves the
    // entry box as the user left it.
    if (dateResult_ && handOverDayCount_) {
        // The count is written in the forms current at closing, the forms the entry box reads.
        if (const auto count = datecalc::HandOverText(*dateResult_, platform_.RegionalForms()))
            handOverDayCount_(QString::fromStdString(*count));
    }
    // The window always closes; the hand-over cannot keep it open.
    event->accept();
}

}  // namespace quorvex
