/*
 * Builds the six picture buttons and the hover tip as children of the client widget, then drives
 * all of them from this object's one event filter. A press swaps in the pressed picture, and a
 * left release inside the button swaps the raised one back and emits commandChosen. A move over a
 * button names it in the tip below. The pictures are drawn once in the constructor and only
 * swapped after that. After FollowPointer runs, moves over the bare client and the three panels
 * also show or hide the Due frame.
 */
#include "app/toolbar.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/platform.h"
#include "widgets/twips.h"

namespace quorvex {

namespace {

const std::array<const char*, kToolbarPictureCount> kTips = {
    "Clear All", "Rollback", "Amortizations", "Date Calcs", "Trigonometry", "Exit"};

}  // namespace

Toolbar::Toolbar(Platform& platform, QWidget& client)
    : QObject(&client), platform_(platform), client_(client) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const int place = int(index);
        auto* button = new QLabel(&client_);
        NameControl(button, QStringLiteral("Thebutton"), place);
        // Each button is 360 twips wide and starts 360 twips after the one before, so the button
        // at index 2 starts at 4680 + 720 = 5400 twips.
        PlaceTwips(button, 4680 + 360 * place, 90, 360, 330);
        button->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // Out of the tab order: the Tools and Edit menus and the window's
        // keys reach the same commands. A screen reader names the button by
        // its tip.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(QString::fromLatin1(kTips[index]));
        raisedPictures_[index] = QPixmap::fromImage(ToolbarPicture(place, false));
        pressedPictures_[index] = QPixmap::fromImage(ToolbarPicture(place, true));
        button->setPixmap(raisedPictures_[index]);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        buttons_[index] = button;
    }

    tipBox_ = new QLabel(&client_);
    NameControl(tipBox_, QStringLiteral("Yellowbox"));
    // The tip starts under the first button: the buttons end 90 + 330 = 420 twips down, and the
    // tip begins at 450.
    PlaceTwips(tipBox_, 4680, 450, 1395, 195);
    tipBox_->setAttribute(Qt::WA_TranslucentBackground);
    tipBox_->setFrameStyle(QFrame::NoFrame);
    tipBox_->setFont(SansFont(8.25, false));
}

QLabel* Toolbar::button(ToolbarCommand command) const {
    // at() throws std::out_of_range when a command is cast from a value outside 0..5.
    return buttons_.at(static_cast<std::size_t>(command));
}

void Toolbar::FollowPointer(QWidget& dueFrame, QWidget& worksheetPanel,
                            const std::array<QWidget*, 2>& otherPanels) {
    dueFrame_ = &dueFrame;
    worksheetPanel_ = &worksheetPanel;
    otherPanels_ = otherPanels;
    // The client is watched as well, so moves over the bare window reach handlePointerMove; both
    // otherPanels_ entries are dereferenced here and must not be null.
    for (QWidget* area : {&client_, worksheetPanel_, otherPanels_[0], otherPanels_[1]}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void Toolbar::LineUpButtons() {
    // The loop starts at 1, so the first button keeps its place. Each later button takes the right
    // edge of the one before, measured from its current pixel size.
    for (std::size_t index = 1; index < buttons_.size(); ++index) {
        const QLabel* before = buttons_[index - 1];
        buttons_[index]->move(before->x() + before->width(), before->y());
    }
}

void Toolbar::SetButtonsVisible(bool visible) {
    for (QLabel* button : buttons_)
        button->setVisible(visible);
}

void Toolbar::MoveButtonsBy(int pixels) {
    for (QLabel* button : buttons_)
        button->move(button->x() + pixels, button->y());
}

void Toolbar::ParkTip() {
    tipBox_->move(TwipsToPixels(-1000), tipBox_->y());
}

void Toolbar::showTip(std::size_t index) {
    tipBox_->setText(QString::fromLatin1(kTips[index]));
    const int left = buttons_[index]->x();
    // When the tip is already under this button, the move is skipped, so repeated moves over one
    // button only reset the text.
    if (tipBox_->x() != left)
        tipBox_->move(left, tipBox_->y());
}

bool Toolbar::handleButtonEvent(std::size_t index, QEvent* event) {
    QLabel* button = buttons_[index];
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            button->setPixmap(pressedPictures_[index]);
            return true;
        case QEvent::MouseButtonRelease: {
            button->setPixmap(raisedPictures_[index]);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release counts as a click only for the left button and only inside the button's
            // own rectangle. Dragging off before letting go leaves the command unrun, but the
            // raised picture comes back either way.
            const bool click = mouse->button() == Qt::LeftButton &&
                               button->rect().contains(mouse->position().toPoint());
            if (click) {
                // The raised look is painted before the command starts.
                platform_.ProcessPendingEvents();
                emit commandChosen(static_cast<ToolbarCommand>(index));
            }
            return true;
        }
        case QEvent::MouseMove:
            showTip(index);
            // Used up here, or the window beneath would empty the tip again.
            return true;
        default:
            return false;
    }
}

// The result is always true, so a watched area never sees its own moves. A move over a child is
// swallowed without touching the tip or the frame.
bool Toolbar::handlePointerMove(QWidget* area, const QMouseEvent& move) {
    // Only the bare area counts: a move that a control passed on is not one.
    if (area->childAt(move.position().toPoint()) != nullptr)
        return true;
    // Only the bare client empties the tip; moves over the panels leave its text as it was.
    if (area == &client_) {
        tipBox_->clear();
        dueFrame_->show();
    } else if (area == worksheetPanel_) {
        dueFrame_->hide();
    } else {
        // Only the two other panels reach this branch, since the four areas and the buttons are
        // the only objects with this filter.
        dueFrame_->show();
    }
    // The panels' moves stop here rather than reach the bare window.
    return true;
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    const auto button = std::find(buttons_.begin(), buttons_.end(), watched);
    if (button != buttons_.end())
        return handleButtonEvent(std::size_t(button - buttons_.begin()), event);
    if (event->type() == QEvent::MouseMove) {
        return handlePointerMove(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    }
    // Any event other than a mouse move on a non-button goes to QObject's default, which lets it
    // through.
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
