#pragma once
// The entry rules of a window's text fields, given by each window as data:
// which characters typing may put in, what Enter does, how the field shows
// that it has the focus, and what taking the focus does to its text. A click
// on the field's caption gives the field the focus. The rules judge typing
// only: pasted text is not checked.

#include <QObject>
#include <QString>
#include <functional>

#include "core/locale.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace quorvex {

// The characters of a figure as the figure fields take them in the United
// States forms.
inline const QString kFigureCharacters = QStringLiteral("0123456789.,");

// The characters of a figure typed in the forms: the digits, the decimal sign
// and the grouping separator (kFigureCharacters in the United States forms).
QString FigureCharacters(const Locale& forms);

enum class EnterKey {
    MovesOn,    // discarded; the focus moves on as with Tab
    Discarded,  // discarded; the focus stays
    NewLine,    // the box's own meaning: a new line
};

struct FieldRuleSet {
    // The characters typing may put in; empty: every character. Editing keys
    // and keys held with Ctrl or Alt always reach the field.
    QString typedCharacters;
    EnterKey enter = EnterKey::MovesOn;
    // Light grey without the focus, white with it.
    bool greyWhenIdle = false;
    // The caption dark red while the field has the focus, black otherwise.
    bool captionRedWhenFocused = false;
    // A line edit taking the focus takes its whole text selected, except when
    // the focus comes back from a menu: the Edit commands then act on what was
    // selected before.
    bool selectAllOnEntry = false;
    // A line edit taking the focus while its leading value is 0 ("0.00", or a
    // date that starts with a month's name) is emptied for a fresh entry.
    bool emptyWithoutFigure = false;
    // The forms the field's figures are typed in, for that leading value:
    // "0,50" has the leading value 0.5 where the decimal sign is a comma.
    Locale forms = Locale::UnitedStates();
    // Runs each time the line edit takes the focus.
    std::function<void(QLineEdit*)> onFocus;
};

// The rules on one field (a line edit or a multi-line box), living as long as
// the field.
class FieldRules : public QObject {
public:
    // `caption`, when given, gives the field the focus when clicked.
    FieldRules(QWidget* field, QLabel* caption, FieldRuleSet rules);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFocus(bool focused);
    void onFocusIn(Qt::FocusReason reason);
    bool onKey(const QKeyEvent& key);

    QWidget* field_;
    QLabel* caption_;
    FieldRuleSet rules_;
};

// Moves the focus on from `control` as the Tab key does.
void MoveFocusOn(QWidget* control);

}  // namespace quorvex
