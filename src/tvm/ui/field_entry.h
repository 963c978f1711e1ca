#pragma once
// The entry rules the rate and amount fields share: the field with the focus
// shows white with a dark red caption, takes the whole text selected, accepts
// only the characters of a number, and passes Enter on as Tab. A click on the
// caption gives the field the focus.

#include <QObject>
#include <functional>

class QLabel;
class QLineEdit;

namespace quorvex {

class FieldEntryRules : public QObject {
    Q_OBJECT

public:
    // `allowMinus`: whether the field takes a minus sign (only the rate field
    // of the solver holds negative figures). `onFocus` runs each time the field
    // takes the focus.
    FieldEntryRules(QLineEdit* field, QLabel* caption, bool allowMinus,
                    std::function<void(QLineEdit*)> onFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool acceptsCharacter(QChar character) const;
    void showFocus(bool focused);

    QLineEdit* field_;
    QLabel* caption_;
    bool allowMinus_;
    std::function<void(QLineEdit*)> onFocus_;
};

// Moves the focus on from `control` as the Tab key does.
void MoveFocusOn(QWidget* control);

}  // namespace quorvex
