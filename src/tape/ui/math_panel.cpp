/*
 * Builds the "Math" group box and ties its widgets to a TapeSession. Keys typed into the entry box
 * go through DecideTapeKey, evaluations go to the session, and showSession copies the session's
 * result text and lines back into the result box and the tape list. One event filter serves three
 * widgets: the tape list's viewport, the result box and the entry box. Text put into the result
 * box from outside flows back into the session through textChanged. The decimal options update the
 * session in two ways: on toggle they set the decimals, and on a click they also rewrite the shown
 * result.
 */
#include "tape/ui/math_panel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "tape/tape_keys.h"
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

namespace {

// The characters a keyboard types (one byte each) among those a number holds
// in the forms besides its digits.
std::string TypedNumberCharacters(const Locale& forms) {
    // Characters at or above 0x7f are dropped because DecideTapeKey takes a single char, and the
    // event filter never passes such characters to it anyway.
    std::string characters;
    for (const QChar c : NumberSeparatorCharacters(forms) + MinusCharacters(forms)) {
        if (c.unicode() < 0x7f)
            characters += c.toLatin1();
    }
    return characters;
}

}  // namespace

MathPanel::MathPanel(Platform& platform, QWidget* parent)
    : QGroupBox(QStringLiteral("Math"), parent),
      platform_(platform),
      session_(platform.RegionalForms()),
      numberCharacters_(TypedNumberCharacters(platform.RegionalForms())) {
    StylePanel(this, QStringLiteral("Mathpanel"));
    buildTape();
    buildEntry();
    buildLowerArea();
}

void MathPanel::buildTape() {
    tapeList_ = new QListWidget(this);
    NameControl(tapeList_, QStringLiteral("Papertape"));
    PlaceTwips(tapeList_, 120, 240, 3375, 1935);
    tapeList_->setFont(SansFont(8.25, false));
    tapeList_->setSortingEnabled(false);
    SetBackground(tapeList_, kLightGrey);
    tapeList_->setAccessibleName(QStringLiteral("Paper tape"));

    resultBox_ = MakeResultBox(this, QStringLiteral("Mathresult"), {120, 2250, 3375, 435});
    resultBox_->setAccessibleName(QStringLiteral("Math result"));
    // The filter on the result box sends typing there on to the entry box, as shown in
    // eventFilter.
    resultBox_->installEventFilter(this);
    // What the Edit menu puts into the result box is what the next entry works on.
    connect(resultBox_, &ResultBox::textChanged, this,
            [this] { session_.SetResultText(resultBox_->text().toStdString()); });
    // A click on the tape only highlights its line; typing goes on in the entry box.
    tapeList_->viewport()->installEventFilter(this);
}

void MathPanel::buildEntry() {
    entryLabel_ = MakeCaption(this, QStringLiteral("Input"),
                              IndexedName(QStringLiteral("Thelabel"), 6), {120, 2760, 1200, 210});

    entryBox_ = new QLineEdit(this);
    NameControl(entryBox_, QStringLiteral("Keybox"));
    PlaceTwips(entryBox_, 120, 2985, 3375, 315);
    SetBackground(entryBox_, kWhite);
    entryLabel_->setBuddy(entryBox_);
    // This filter catches the entry box's key presses for the tape's rules, and its focus-in,
    // which fills the instructions label.
    entryBox_->installEventFilter(this);

    auto* group = new QButtonGroup(this);
    // Two decimals, then five: the order of tape::Decimals.
    const std::array<QString, 2> captions = {QStringLiteral("2 decimals"),
                                             QStringLiteral("5 decimals")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton* option =
            MakeOption(this, captions[i], IndexedName(QStringLiteral("Decimaloption"), i),
                       {120 + 1680 * i, 3375, 1560, 255});
        // The button ids 0 and 1 follow tape::Decimals' order, Two then Five.
        group->addButton(option, i);
        decimalOptions_[i] = option;
    }
    // Two decimals checked at start matches the session's default decimals_.
    decimalOption(tape::Decimals::Two)->setChecked(true);
    // idToggled also fires when the check is set from code, and it only sets the decimals for the
    // next results; buttonClicked, a user's click, goes further through onDecimalsChosen.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            session_.SetDecimals(decimals());
    });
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
}

// The choice is read from the widgets, not from the session. With two options, anything other than
// Two checked counts as Five.
tape::Decimals MathPanel::decimals() const {
    return decimalOption(tape::Decimals::Two)->isChecked() ? tape::Decimals::Two
                                                           : tape::Decimals::Five;
}

void MathPanel::showSession() {
    // Setting the result box fires textChanged, which writes the same text back into the session.
    resultBox_->setText(QString::fromStdString(session_.ResultText()));
    const std::vector<std::string>& lines = session_.Lines();
    // The tape only grows by a line or shrinks from its end.
    while (tapeList_->count() > int(lines.size()))
        delete tapeList_->takeItem(tapeList_->count() - 1);
    // Items are matched to lines by position only, so the list stays right only while the session
    // changes its lines at their end; new lines select and reveal the newest.
    if (tapeList_->count() < int(lines.size())) {
        for (std::size_t line = std::size_t(tapeList_->count()); line < lines.size(); ++line)
            tapeList_->addItem(QString::fromStdString(lines[line]));
        tapeList_->setCurrentRow(tapeList_->count() - 1);
        tapeList_->scrollToBottom();
    }
}

// Outcome Nothing (an empty entry) changes no widget. Failed shows the entry as evaluated plus the
// error message, and keeps the entry for correcting. Done shows the new tape and result and
// empties the entry box.
void MathPanel::EvaluateEntry() {
    const tape::TapeEvaluation result = session_.Enter(entryBox_->text().toStdString());
    if (result.outcome == tape::TapeEvaluation::Outcome::Nothing)
        return;

    if (entryBox_->text().toStdString() != result.entry) {
        entryBox_->setText(QString::fromStdString(result.entry));
    }
    if (result.outcome == tape::TapeEvaluation::Outcome::Failed) {
        showInputError();
        return;
    }

    showSession();
    entryBox_->clear();
    entryBox_->setFocus(Qt::OtherFocusReason);
}

void MathPanel::showInputError() {
    platform_.Beep();
    // The message's sample numbers are written in the user's forms, the same forms the entry is
    // read in.
    platform_.ShowMessage(
        QString::fromStdString(tape::InputErrorText(platform_.RegionalForms())),
        QString::fromUtf8(tape::kInputErrorTitle.data(), qsizetype(tape::kInputErrorTitle.size())),
        MessageIcon::Exclamation, MessageButtons::Ok);
    platform_.Beep();
}

void MathPanel::Rollback() {
    session_.Rollback();
    showSession();
    entryBox_->clear();
    entryBox_->setFocus(Qt::OtherFocusReason);
}

// Clears the widgets directly instead of through showSession; resultBox_->clear() fires
// textChanged with an empty text, which the session already holds.
void MathPanel::Clear() {
    session_.Clear();
    resultBox_->clear();
    tapeList_->clear();
    entryBox_->clear();
}

// Runs only on a user's click, after the toggle has set the decimals. ChooseDecimals rebuilds the
// result box from the last computed value, so a pasted text there is replaced by that value.
void MathPanel::onDecimalsChosen() {
    session_.ChooseDecimals(decimals());
    showSession();
    entryBox_->setFocus(Qt::OtherFocusReason);
}

// Each focus-in rewrites "0.10%" in the instructions in the user's forms ("0,10%" where the
// decimal sign is a comma), then tells listeners which box took focus.
void MathPanel::onEntryBoxFocused() {
    instructions_->setText(QString::fromStdString(tape::WithSampleInForms(
        kInstructionsText.toStdString(), "0.10", platform_.RegionalForms())));
    emit entryBoxFocused(entryBox_);
}

// The key is re-sent as a new press to the entry box after focus has moved, so it passes through
// the entry box's own filter and the tape's rules.
void MathPanel::redirectToEntryBox(const QKeyEvent& key) {
    entryBox_->setFocus(Qt::OtherFocusReason);
    platform_.ProcessPendingEvents();
    QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(entryBox_, &press);
}

// Returns true when the key was handled here and must not reach the box; false lets the line edit
// insert it. On an empty tape with "1000" in the box, '+' gives FirstEntry: "1000" becomes the
// first tape line, and the box then holds "+". '-' instead stays in the number, because it is one
// of the number characters.
bool MathPanel::handleEntryCharacter(char key) {
    const tape::KeyAction action = tape::DecideTapeKey(
        !session_.HasLines(), entryBox_->text().isEmpty(), key, numberCharacters_);
    const QString typed = QString(QChar::fromLatin1(key));
    switch (action) {
        case tape::KeyAction::Insert:
            return false;
        case tape::KeyAction::Evaluate:
            EvaluateEntry();
            return true;
        case tape::KeyAction::Prefix:
            entryBox_->setText(typed + entryBox_->text());
            EvaluateEntry();
            return true;
        case tape::KeyAction::Append:
            entryBox_->setText(entryBox_->text() + typed);
            EvaluateEntry();
            return true;
        // With an empty entry box, the first evaluation is Nothing and the box simply takes the
        // character.
        case tape::KeyAction::FirstEntry:
            EvaluateEntry();
            entryBox_->setText(typed);
            // The cursor goes after the character, so typing continues behind it.
            entryBox_->setCursorPosition(1);
            // 'R' needs no operand, so the root of the first number is taken at once.
            if (key == 'R' || key == 'r')
                EvaluateEntry();
            return true;
    }
    return false;
}

// Returning true swallows the event; false lets the watched widget handle it as usual.
bool MathPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tapeList_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        entryBox_->setFocus(Qt::MouseFocusReason);
        // Returns false so the list still handles the click and highlights the line.
        return false;
    }
    if (watched == resultBox_ && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Enter and Backspace are typing too: they belong to the entry box,
        // and the running value is changed only by its entries.
        const bool editKey = IsEnterKey(*keyEvent) || keyEvent->key() == Qt::Key_Backspace;
        // Enter or Backspace held with a command modifier stays with the result box, as does any
        // key that passes neither test.
        if ((editKey && !HoldsCommandModifier(*keyEvent)) || TypedCharacter(*keyEvent)) {
            redirectToEntryBox(*keyEvent);
            return true;
        }
        return false;
    }
    // Falls through instead of returning, so the focus event still reaches QGroupBox::eventFilter.
    if (watched == entryBox_ && event->type() == QEvent::FocusIn)
        onEntryBoxFocused();
    if (watched == entryBox_ && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Enter is tested before TypedCharacter and passed as '\r', the form DecideTapeKey expects
        // for both Enter keys.
        if (IsEnterKey(*keyEvent))
            return handleEntryCharacter('\r');
        // Only printable characters pass through the tape's rules; editing
        // keys and shortcuts (Ctrl+letter) keep their usual meaning.
        const std::optional<QChar> typed = TypedCharacter(*keyEvent);
        // Characters at or above 0x7f skip the tape's rules, and the box inserts them unchecked.
        if (typed && typed->unicode() < 0x7f)
            return handleEntryCharacter(typed->toLatin1());
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace quorvex
