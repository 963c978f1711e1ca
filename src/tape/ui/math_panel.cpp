#include "tape/ui/math_panel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include "core/number_text.h"
#include "tape/tape_keys.h"
#include "tape/tape_rollback.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/key_filters.h"
#include "widgets/option_focus.h"
#include "widgets/platform.h"
#include "widgets/twips.h"

namespace quorvex {

const QString MathPanel::kInstructionsText = QStringLiteral(
    "Available functions are: \r\n"
    "       +  -  *  x  %  /  ^  R.\r\n"
    "'Percentages' are entered in full, e.g. 10% for ten percent (not 0.10%).");

MathPanel::MathPanel(Platform& platform, QWidget* parent)
    : QGroupBox(QStringLiteral("Math"), parent), platform_(platform) {
    NameControl(this, QStringLiteral("Mathpanel"));
    SetBackground(this, kLightGrey);
    SetTextColour(this, kDarkBlue);
    buildTape();
    buildEntry();
    buildLowerArea();
}

void MathPanel::buildTape() {
    papertape_ = new QListWidget(this);
    NameControl(papertape_, QStringLiteral("Papertape"));
    PlaceTwips(papertape_, 120, 240, 3375, 1935);
    papertape_->setFont(SansFont(8.25, false));
    papertape_->setSortingEnabled(false);
    SetBackground(papertape_, kLightGrey);

    mathresult_ = new QLineEdit(this);
    NameControl(mathresult_, QStringLiteral("Mathresult"));
    PlaceTwips(mathresult_, 120, 2250, 3375, 435);
    mathresult_->setAlignment(Qt::AlignCenter);
    mathresult_->setFont(SansFont(9.75, true));
    mathresult_->setProperty("tag", QStringLiteral("nocut"));
    SetBackground(mathresult_, kWhite);
    mathresult_->installEventFilter(this);
    // A click on the tape only highlights its line; typing goes on in the entry box.
    papertape_->viewport()->installEventFilter(this);
}

void MathPanel::buildEntry() {
    inputLabel_ = new QLabel(QStringLiteral("Input"), this);
    NameControl(inputLabel_, QStringLiteral("Thelabel"), 6);
    PlaceTwips(inputLabel_, 120, 2760, 1200, 210);
    inputLabel_->setFont(SansFont(8.25, false));
    SetTextColour(inputLabel_, kBlack);

    keybox_ = new QLineEdit(this);
    NameControl(keybox_, QStringLiteral("Keybox"));
    PlaceTwips(keybox_, 120, 2985, 3375, 315);
    SetBackground(keybox_, kWhite);
    inputLabel_->setBuddy(keybox_);
    keybox_->installEventFilter(this);

    auto* group = new QButtonGroup(this);
    const std::array<QString, 2> captions = {QStringLiteral("2 decimals"),
                                             QStringLiteral("5 decimals")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[i], this);
        NameControl(option, QStringLiteral("Decimaloption"), i);
        PlaceTwips(option, 120 + 1680 * i, 3375, 1560, 255);
        option->setFont(SansFont(8.25, false));
        SetTextColour(option, kBlack);
        group->addButton(option, i);
        decimalOptions_[i] = option;
    }
    decimalOptions_[0]->setChecked(true);
    connect(group, &QButtonGroup::buttonClicked, this, &MathPanel::onDecimalsChosen);
    TabStopOnSelectedOptionOnly({decimalOptions_.begin(), decimalOptions_.end()});
}

void MathPanel::buildLowerArea() {
    instructions_ = new QLabel(this);
    NameControl(instructions_, QStringLiteral("Instructions"));
    PlaceTwips(instructions_, 120, 3705, 3375, 1230);
    instructions_->setFont(SansFont(9.75, false));
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(instructions_, kBlack);

    pbGrid_ = new QTableWidget(0, 2, this);
    NameControl(pbGrid_, QStringLiteral("PBGrid"));
    PlaceTwips(pbGrid_, 120, 3660, 3375, 1275);
    SetGridRowHeight(pbGrid_, 240);
    pbGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pbGrid_->setTabKeyNavigation(false);
    SetBackground(pbGrid_, kWhite);
    pbGrid_->hide();
    // A double click puts the payback table away, uncovering the tape panel.
    connect(pbGrid_, &QTableWidget::cellDoubleClicked, pbGrid_, &QWidget::hide);
}

tape::Decimals MathPanel::decimals() const {
    return decimalOptions_[0]->isChecked() ? tape::Decimals::Two : tape::Decimals::Five;
}

void MathPanel::EvaluateEntry() {
    const tape::TapeEvaluation result = tape::EvaluateTapeEntry(
        {mathresult_->text().toStdString(), keybox_->text().toStdString(), decimals()});
    if (result.outcome == tape::TapeEvaluation::Outcome::Nothing)
        return;

    if (keybox_->text().toStdString() != result.entry) {
        keybox_->setText(QString::fromStdString(result.entry));
    }
    if (result.outcome == tape::TapeEvaluation::Outcome::Failed) {
        showInputError();
        return;
    }

    lastValue_ = result.lastValue;
    lastResult_ = result.lastResult;
    mathresult_->setText(QString::fromStdString(result.resultText));
    papertape_->addItem(QString::fromStdString(result.tapeLine));
    papertape_->setCurrentRow(papertape_->count() - 1);
    papertape_->scrollToBottom();
    keybox_->clear();
    keybox_->setFocus(Qt::OtherFocusReason);
}

void MathPanel::showInputError() {
    platform_.Beep();
    platform_.ShowMessage(
        QString::fromUtf8(tape::kInputErrorText.data(), qsizetype(tape::kInputErrorText.size())),
        QString::fromUtf8(tape::kInputErrorTitle.data(), qsizetype(tape::kInputErrorTitle.size())),
        MessageIcon::Exclamation, MessageButtons::Ok);
    platform_.Beep();
}

void MathPanel::Rollback() {
    if (papertape_->count() > 0)
        delete papertape_->takeItem(papertape_->count() - 1);
    const QString lastLine =
        papertape_->count() > 0 ? papertape_->item(papertape_->count() - 1)->text() : QString();
    const std::string restored = tape::RestoredResultText(lastLine.toStdString(), decimals());
    mathresult_->setText(QString::fromStdString(restored));
    if (const auto value = tape::RestoredValue(restored))
        lastValue_ = *value;
    keybox_->clear();
    keybox_->setFocus(Qt::OtherFocusReason);
}

void MathPanel::Clear() {
    mathresult_->clear();
    papertape_->clear();
    keybox_->clear();
    lastValue_ = 0;
    lastResult_ = 0;
}

void MathPanel::onDecimalsChosen() {
    const QString shown = QString::fromStdString(tape::LastValueText(lastValue_, decimals()));
    mathresult_->setText(shown);
    lastResult_ = NumberFromText(shown.toStdString());
    keybox_->setFocus(Qt::OtherFocusReason);
}

void MathPanel::onKeyboxFocused() {
    instructions_->setText(kInstructionsText);
    emit keyboxFocused(keybox_);
    // The payback table makes way for the instructions.
    pbGrid_->hide();
}

void MathPanel::redirectToKeybox(const QKeyEvent& key) {
    keybox_->setFocus(Qt::OtherFocusReason);
    platform_.ProcessPendingEvents();
    QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(keybox_, &press);
}

bool MathPanel::handleKeyboxCharacter(char key) {
    const tape::KeyAction action =
        tape::DecideTapeKey(papertape_->count() == 0, keybox_->text().isEmpty(), key);
    const QString typed = QString(QChar::fromLatin1(key));
    switch (action) {
        case tape::KeyAction::Insert:
            return false;
        case tape::KeyAction::Evaluate:
            EvaluateEntry();
            return true;
        case tape::KeyAction::Prefix:
            keybox_->setText(typed + keybox_->text());
            EvaluateEntry();
            return true;
        case tape::KeyAction::Append:
            keybox_->setText(keybox_->text() + typed);
            EvaluateEntry();
            return true;
        case tape::KeyAction::FirstEntry:
            EvaluateEntry();
            keybox_->setText(typed);
            keybox_->setCursorPosition(1);
            if (key == 'R' || key == 'r')
                EvaluateEntry();
            return true;
    }
    return false;
}

bool MathPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == papertape_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        keybox_->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (watched == mathresult_ && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const bool enter = !HoldsCommandModifier(*keyEvent) && IsEnterKey(*keyEvent);
        if (enter || TypedCharacter(*keyEvent)) {
            redirectToKeybox(*keyEvent);
            return true;
        }
        return false;
    }
    if (watched == keybox_ && event->type() == QEvent::FocusIn)
        onKeyboxFocused();
    if (watched == keybox_ && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*keyEvent))
            return handleKeyboxCharacter('\r');
        // Only printable characters pass through the tape's rules; editing
        // keys and shortcuts (Ctrl+letter) keep their usual meaning.
        const std::optional<QChar> typed = TypedCharacter(*keyEvent);
        if (typed && typed->unicode() < 0x7f)
            return handleKeyboxCharacter(typed->toLatin1());
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace quorvex
