#pragma once
// The three small option frames above the finance panels: the compounding term
// ("Terms"), the day basis of the daily term ("Days") and the payment timing
// ("Due"). Option indexes are those stored in the settings file.

#include <QGroupBox>
#include <array>

#include "tvm/period_conventions.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvex {

class PeriodOptions : public QObject {
    Q_OBJECT

public:
    // The periods field, its caption and the periods button carry the unit of
    // the selected term, and the field's figure follows a change of term.
    PeriodOptions(QWidget* client, QLineEdit* periodsField, QLabel* periodsLabel,
                  QPushButton* periodsButton);

    // Selects the stored options in the order Due, Terms, Days; choosing one
    // that is not yet selected reacts as a click would. Then the periods per
    // year are worked out once from what the screen shows.
    void SelectStored(int due, int terms, int days);
    // The stored indexes of the selected options (first selected of each group).
    int SelectedDue() const;
    int SelectedTerms() const;
    int SelectedDays() const;

    // Works the periods per year out again from the selected options; kept as
    // it was when no term (or, for the daily term, no day basis) is selected.
    void RecomputePeriodsPerYear();
    int PeriodsPerYear() const { return periodsPerYear_; }
    tvm::Timing Timing() const;

    QGroupBox* Termsframe() const { return termsFrame_; }
    QGroupBox* Dayspanel() const { return daysPanel_; }
    QGroupBox* Modeframe() const { return modeFrame_; }
    // Termsoption(1..4), Daysoption(0..2), Duebutton(1..2).
    QRadioButton* Termsoption(int index) const { return terms_.at(index - 1); }
    QRadioButton* Daysoption(int index) const { return days_.at(index); }
    QRadioButton* Duebutton(int index) const { return due_.at(index - 1); }

private:
    void buildOptions();
    void onTermChosen(int term);

    QLineEdit* periodsField_;
    QLabel* periodsLabel_;
    QPushButton* periodsButton_;
    int periodsPerYear_ = 12;
    QGroupBox* termsFrame_;
    QGroupBox* daysPanel_;
    QGroupBox* modeFrame_;
    std::array<QRadioButton*, 4> terms_{};
    std::array<QRadioButton*, 3> days_{};
    std::array<QRadioButton*, 2> due_{};
};

}  // namespace quorvex
