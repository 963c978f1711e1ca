#pragma once
// The three small option frames above the finance panels: the compounding term
// ("Terms"), the day basis of the daily term ("Days") and the payment timing
// ("Due"). Each frame's options stand in the order of tvm::kEveryTerm,
// tvm::kEveryDayBasis and tvm::kEveryTiming.

#include <QGroupBox>
#include <array>
#include <optional>

#include "core/locale.h"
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
    // the selected term, and the field's figure follows a change of term,
    // read and written in `forms`.
    PeriodOptions(QWidget* client, QLineEdit* periodsField, QLabel* periodsLabel,
                  QPushButton* periodsButton, const Locale& forms = Locale::UnitedStates());

    // Selects the stored choices in the order due, term, day basis; choosing
    // one that is not yet selected reacts as a click would. Then the periods
    // per year are worked out once from what the screen shows.
    void SelectStored(tvm::Timing due, tvm::Term term, tvm::DayBasis basis);
    // The selected choice of each frame (the first selected, in the frame's
    // order); nothing while none of its options is selected.
    std::optional<tvm::Timing> SelectedTiming() const;
    std::optional<tvm::Term> SelectedTerm() const;
    std::optional<tvm::DayBasis> SelectedDayBasis() const;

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
    QRadioButton* termOption(tvm::Term term) const;
    QRadioButton* dayBasisOption(tvm::DayBasis basis) const;
    QRadioButton* dueOption(tvm::Timing timing) const;

private:
    void buildOptions();
    void onTermChosen(tvm::Term chosen);

    QLineEdit* periodsField_;
    QLabel* periodsLabel_;
    QPushButton* periodsButton_;
    const Locale forms_;
    int periodsPerYear_ = 12;
    tvm::Term term_ = tvm::Term::Monthly;
    QGroupBox* termsFrame_;
    QGroupBox* daysFrame_;
    QGroupBox* dueFrame_;
    // In the order of tvm::kEveryTerm, tvm::kEveryDayBasis and tvm::kEveryTiming.
    std::array<QRadioButton*, 4> terms_{};
    std::array<QRadioButton*, 3> days_{};
    std::array<QRadioButton*, 2> due_{};
};

}  // namespace quorvex
