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
    int periodsPerYear() const { return periodsPerYear_; }
    tvm::Timing Timing() const;
    // The term whose unit the periods field's caption shows.
    tvm::Term term() const { return term_; }

    QGroupBox* termsFrame() const { return termsFrame_; }
    // Shown only while the daily term is selected.
    QGroupBox* daysFrame() const { return daysFrame_; }
    QGroupBox* dueFrame() const { return dueFrame_; }
    QRadioButton* termOption(tvm::Term term) const {
        return terms_.at(static_cast<std::size_t>(term) - 1);
    }
    QRadioButton* dayBasisOption(tvm::DayBasis basis) const {
        return days_.at(static_cast<std::size_t>(basis));
    }
    QRadioButton* dueOption(tvm::Timing timing) const {
        return due_.at(static_cast<std::size_t>(timing));
    }

private:
    void buildOptions();
    void onTermChosen(tvm::Term chosen);

    QLineEdit* periodsField_;
    QLabel* periodsLabel_;
    QPushButton* periodsButton_;
    int periodsPerYear_ = 12;
    tvm::Term term_ = tvm::Term::Monthly;
    QGroupBox* termsFrame_;
    QGroupBox* daysFrame_;
    QGroupBox* dueFrame_;
    // In the order of tvm::Term, tvm::DayBasis and tvm::Timing.
    std::array<QRadioButton*, 4> terms_{};
    std::array<QRadioButton*, 3> days_{};
    std::array<QRadioButton*, 2> due_{};
};

}  // namespace quorvex
