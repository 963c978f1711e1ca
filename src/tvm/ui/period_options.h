#pragma once
// The three small option frames above the finance panels: the compounding term
// ("Terms"), the day basis of the daily term ("Days") and the payment timing
// ("Due"). Option indexes are those stored in the settings file.

#include <QGroupBox>
#include <array>

class QRadioButton;

namespace quorvex {

class PeriodOptions {
public:
    explicit PeriodOptions(QWidget* client);

    QGroupBox* Termsframe() const { return termsFrame_; }
    QGroupBox* Dayspanel() const { return daysPanel_; }
    QGroupBox* Modeframe() const { return modeFrame_; }
    // Termsoption(1..4), Daysoption(0..2), Duebutton(1..2).
    QRadioButton* Termsoption(int index) const { return terms_.at(index - 1); }
    QRadioButton* Daysoption(int index) const { return days_.at(index); }
    QRadioButton* Duebutton(int index) const { return due_.at(index - 1); }

private:
    QGroupBox* termsFrame_;
    QGroupBox* daysPanel_;
    QGroupBox* modeFrame_;
    std::array<QRadioButton*, 4> terms_{};
    std::array<QRadioButton*, 3> days_{};
    std::array<QRadioButton*, 2> due_{};
};

}  // namespace quorvex
