#pragma once
// The entry rules of the Amortization Tables window's text fields.
//
// The loan fields and the header box show white while they have the focus and
// light grey otherwise. A loan field that takes the focus while it holds no
// figure (its leading value is 0, as "0.00" or "Jan 5, 1997") is emptied for a
// fresh entry. Enter in a loan field moves on as Tab does. The amount, rate and
// count fields, and the entry box of the subsequent-terms table, take only
// digits, "." and ","; every other typed key (Enter included, in the entry box)
// is discarded. Pasted text is not checked.

#include <QObject>

class QLabel;
class QWidget;

namespace quorvex {

enum class FieldKeys {
    FreeText,      // the header box: every key, Enter starts a new line
    Any,           // the date field: dates may be typed with month names; Enter moves on
    FiguresOnly,   // digits, "." and ","; Enter moves on as Tab
    FiguresNoTab,  // digits, "." and ","; Enter is discarded
};

class LoanFieldRules : public QObject {
    Q_OBJECT

public:
    // `caption`, when given, gives the field the focus when clicked.
    // `emptyNoFigure`: empty the field on entry when it holds no figure.
    // `greyWhenIdle`: white with the focus, light grey without.
    LoanFieldRules(QWidget* field, QLabel* caption, FieldKeys keys, bool emptyNoFigure,
                   bool greyWhenIdle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onKey(const QEvent& event);
    void onFocusIn();

    QWidget* field_;
    QLabel* caption_;
    FieldKeys keys_;
    bool emptyNoFigure_;
    bool greyWhenIdle_;
};

// Whether a typed character belongs to a figure: a digit, "." or ",".
bool IsFigureCharacter(QChar character);

}  // namespace quorvex
