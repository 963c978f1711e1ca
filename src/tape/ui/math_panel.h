#pragma once
// The "Math" panel: the adding-machine entry box, its result box and the paper
// tape, a view of the tape session (tape_session.h). The panel hands the entry
// to the session and shows what it gives: the result, the tape line, the
// message.

#include <QGroupBox>
#include <array>
#include <string>

#include "tape/tape_entry.h"
#include "tape/tape_session.h"
#include "widgets/result_box.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace quorvex {

class Platform;

class MathPanel : public QGroupBox {
    Q_OBJECT

public:
    MathPanel(Platform& platform, QWidget* parent);

    QListWidget* tapeList() const { return tapeList_; }
    // The running result above the entry box.
    ResultBox* resultBox() const { return resultBox_; }
    QLabel* entryLabel() const { return entryLabel_; }
    QLineEdit* entryBox() const { return entryBox_; }
    QRadioButton* decimalOption(tape::Decimals decimals) const {
        return decimalOptions_.at(static_cast<std::size_t>(decimals));
    }
    QLabel* instructions() const { return instructions_; }

    // The tape's lines, running value and last value.
    const tape::TapeSession& session() const { return session_; }
    bool TapeHasLines() const { return session_.HasLines(); }
    float lastValue() const { return session_.LastValue(); }
    double lastResult() const { return session_.LastResult(); }

    // Applies the entry box's text to the running result.
    void EvaluateEntry();
    // Takes the tape's last entry back: the result box shows the result the
    // line before recorded, as it was written then.
    void Rollback();
    // The tape as a text file holds it: each line as shown, ended by a line feed.
    QString TapeText() const { return QString::fromStdString(session_.Text()); }
    // Empties the tape, the result and the entry, and forgets the last value.
    void Clear();
    // The instructions shown while the entry box has the focus (its sample
    // number in the user's forms).
    static const QString kInstructionsText;

signals:
    // The entry box took the focus.
    void entryBoxFocused(QLineEdit* keybox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTape();
    void buildEntry();
    void buildLowerArea();
    // Runs the tape's key rule for one typed character; true when it was used up.
    bool handleEntryCharacter(char key);
    void showInputError();
    void onDecimalsChosen();
    void onEntryBoxFocused();
    // A character typed into the result box goes to the entry box instead.
    void redirectToEntryBox(const QKeyEvent& key);
    tape::Decimals decimals() const;
    // The result box and the tape show the session's running value and lines.
    void showSession();

    Platform& platform_;
    tape::TapeSession session_;
    // The characters besides the digits a number typed in the user's forms
    // holds, as the tape's key rule takes them.
    std::string numberCharacters_;
    QListWidget* tapeList_ = nullptr;
    ResultBox* resultBox_ = nullptr;
    QLabel* entryLabel_ = nullptr;
    QLineEdit* entryBox_ = nullptr;
    // In the order of tape::Decimals.
    std::array<QRadioButton*, 2> decimalOptions_{};
    QLabel* instructions_ = nullptr;
};

}  // namespace quorvex
