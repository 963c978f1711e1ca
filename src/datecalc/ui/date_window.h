#pragma once
// The "Calendar Date Calculator" window: the days between two dates, or the
// date some days after (or before) a date. It echoes each date as it is
// typed, and when it closes after a day count it hands the count over (to
// the paper tape's entry box) for further arithmetic. Modeless; it shows no
// messages for text it cannot read: Calculate then does nothing. Dates, day
// counts and answers are in the user's regional forms (the platform's).

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

#include "datecalc/date_calc.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvex {

class Platform;

class DateWindow : public QMainWindow {
    Q_OBJECT

public:
    // The inside of the window, below its menu bar, in twips.
    static constexpr int kWidthTwips = 3720;
    static constexpr int kHeightTwips = 2700;

    // `helpFile` is opened by the Help menu; `handOverDayCount` receives a
    // day count as plain text ("13") when the window closes after one.
    DateWindow(Platform& platform, const QString& helpFile,
               std::function<void(const QString&)> handOverDayCount, QWidget* parent = nullptr);

    QLineEdit* fromDateField() const { return fromDateField_; }
    QLineEdit* toDateField() const { return toDateField_; }
    QLabel* resultLine() const { return resultLine_; }
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QAction* onlineHelpItem() const { return onlineHelpItem_; }
    // The last answer of Calculate; nothing before the first one.
    const std::optional<datecalc::DateResult>& dateResult() const { return dateResult_; }

    // Works out the answer for the two boxes and shows it on the result line.
    void Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFields(QWidget* inside);
    void buildButtons(QWidget* inside);
    void buildMenu();
    void placeWindow();
    void echo(const QString& text);

    Platform& platform_;
    QString helpFile_;
    std::function<void(const QString&)> handOverDayCount_;
    QLineEdit* fromDateField_ = nullptr;
    QLineEdit* toDateField_ = nullptr;
    QLabel* resultLine_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QAction* onlineHelpItem_ = nullptr;
    std::optional<datecalc::DateResult> dateResult_;
};

}  // namespace quorvex
