#pragma once
// The "Math" panel: the adding-machine entry box, its result box and the paper
// tape. The panel reads the entry, lets the plain evaluation work it out and
// writes the result, the tape line and the message back.

#include <QGroupBox>
#include <array>

#include "tape/tape_entry.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace quorvex {

class Platform;

class MathPanel : public QGroupBox {
    Q_OBJECT

public:
    MathPanel(Platform& platform, QWidget* parent);

    QListWidget* Papertape() const { return papertape_; }
    QLineEdit* Mathresult() const { return mathresult_; }
    QLabel* Thelabel6() const { return inputLabel_; }
    QLineEdit* Keybox() const { return keybox_; }
    QRadioButton* Decimaloption(int index) const { return decimalOptions_.at(index); }
    QLabel* Instructions() const { return instructions_; }
    QTableWidget* PBGrid() const { return pbGrid_; }

    float LastValue() const { return lastValue_; }
    double LastResult() const { return lastResult_; }

    // Applies the entry box's text to the running result.
    void EvaluateEntry();
    // Takes the tape's last entry back: the result box shows the result the
    // line before recorded, as it was written then.
    void Rollback();
    // Empties the tape, the result and the entry, and forgets the last value.
    void Clear();
    // The instructions shown while the entry box has the focus.
    static const QString kInstructionsText;

signals:
    // The entry box took the focus.
    void keyboxFocused(QLineEdit* keybox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTape();
    void buildEntry();
    void buildLowerArea();
    // Runs the tape's key rule for one typed character; true when it was used up.
    bool handleKeyboxCharacter(char key);
    void showInputError();
    void onDecimalsChosen();
    void onKeyboxFocused();
    // A character typed into the result box goes to the entry box instead.
    void redirectToKeybox(const QKeyEvent& key);
    tape::Decimals decimals() const;

    Platform& platform_;
    QListWidget* papertape_ = nullptr;
    QLineEdit* mathresult_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    QLineEdit* keybox_ = nullptr;
    std::array<QRadioButton*, 2> decimalOptions_{};
    QLabel* instructions_ = nullptr;
    QTableWidget* pbGrid_ = nullptr;

    float lastValue_ = 0;
    double lastResult_ = 0;
};

}  // namespace quorvex
