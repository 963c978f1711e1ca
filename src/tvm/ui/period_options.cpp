/*
 * Builds and runs the three option frames, keeping the periods field, its caption, the periods
 * button and the stored periods per year in step with the selected term and day basis. The
 * constructor lays out the options and checks the starting choices before it connects any toggle.
 * After that, a newly selected term runs onTermChosen, which converts the periods figure and
 * recomputes the periods per year, while a newly selected day basis only recomputes. Lookups
 * between choices and option buttons go through the order arrays of the tvm namespace.
 */
#include "tvm/ui/period_options.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/option_focus.h"
#include "widgets/twips.h"

namespace quorvex {

PeriodOptions::PeriodOptions(QWidget* client, QLineEdit* periodsField, QLabel* periodsLabel,
                             QPushButton* periodsButton, const Locale& forms)
    : QObject(client),
      periodsField_(periodsField),
      periodsLabel_(periodsLabel),
      periodsButton_(periodsButton),
      forms_(forms),
      termsFrame_(MakeFrame(client, QStringLiteral("Termsframe"), QStringLiteral("Terms"), kBlack,
                            {180, 0, 2235, 1035})),
      daysFrame_(MakeFrame(client, QStringLiteral("Dayspanel"), QStringLiteral("Days"), kBlack,
                           {2460, 0, 795, 1035})),
      dueFrame_(MakeFrame(client, QStringLiteral("Modeframe"), QStringLiteral("Due"), kBlack,
                          {3300, 0, 1155, 1035})) {
    // The starting checks in buildOptions come before these connections, so they run no handler;
    // term_ and periodsPerYear_ keep their member defaults.
    buildOptions();
    for (tvm::Term term : tvm::kEveryTerm) {
        // toggled fires for the option that goes off as well as for the one that goes on; only the
        // one switched on acts.
        connect(termOption(term), &QRadioButton::toggled, this, [this, term](bool checked) {
            if (checked)
                onTermChosen(term);
        });
    }
    for (QRadioButton* basis : days_) {
        connect(basis, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RecomputePeriodsPerYear();
        });
    }
}

void PeriodOptions::buildOptions() {
    // Terms in two columns: Annual and Quarterly, then Monthly and Daily.
    const std::array<QString, 4> termCaptions = {
        QStringLiteral("&Annual"), QStringLiteral("&Quarterly"), QStringLiteral("&Monthly"),
        QStringLiteral("&Daily")};
    // Column i / 2, row i % 2: i = 1 (Quarterly) sits at x 120, y 615 and i = 2 (Monthly) at x
    // 1170, y 255. Term and due options are named from 1, day options from 0.
    for (int i = 0; i < 4; ++i) {
        terms_[i] = MakeOption(termsFrame_, termCaptions[i],
                               IndexedName(QStringLiteral("Termsoption"), i + 1),
                               {120 + 1050 * (i / 2), 255 + 360 * (i % 2), 1020, 270});
    }
    const std::array<QString, 3> dayCaptions = {QStringLiteral("36&5"), QStringLiteral("36&6"),
                                                QStringLiteral("36&0")};
    for (int i = 0; i < 3; ++i) {
        days_[i] =
            MakeOption(daysFrame_, dayCaptions[i], IndexedName(QStringLiteral("Daysoption"), i),
                       {105, 210 + 255 * i, 660, 255});
    }
    const std::array<QString, 2> dueCaptions = {QStringLiteral("A&rrear"),
                                                QStringLiteral("Ad&vance")};
    for (int i = 0; i < 2; ++i) {
        due_[i] =
            MakeOption(dueFrame_, dueCaptions[i], IndexedName(QStringLiteral("Duebutton"), i + 1),
                       {120, 255 + 360 * i, 990, 270});
    }
    termOption(tvm::Term::Monthly)->setChecked(true);
    dayBasisOption(tvm::DayBasis::Days365)->setChecked(true);
    dueOption(tvm::Timing::Arrear)->setChecked(true);
    // The day basis options stay checked while hidden, so SelectedDayBasis still answers while
    // another term is selected.
    daysFrame_->hide();
    TabStopOnSelectedOptionOnly({terms_.begin(), terms_.end()});
    TabStopOnSelectedOptionOnly({days_.begin(), days_.end()});
    TabStopOnSelectedOptionOnly({due_.begin(), due_.end()});
}

// Disables and hides the day basis first and shows it again only for the daily term, so every
// other term leaves the Days frame hidden.
void PeriodOptions::onTermChosen(tvm::Term chosen) {
    for (QRadioButton* basis : days_)
        basis->setEnabled(false);
    daysFrame_->hide();

    term_ = chosen;
    periodsLabel_->setText(QString::fromStdString(tvm::UnitLabel(chosen)));
    periodsButton_->setText(QString::fromStdString(tvm::UnitButtonCaption(chosen)));
    if (chosen == tvm::Term::Daily) {
        daysFrame_->show();
        for (QRadioButton* basis : days_)
            basis->setEnabled(true);
    }

    // The figure keeps its length of time in the new unit: 12 months are 1 year.
    const int newPerYear =
        tvm::PeriodsPerYear(chosen, SelectedDayBasis().value_or(tvm::DayBasis::Days365));
    // Converts from periodsPerYear_, which still holds the figure for the term selected before, so
    // this must run before RecomputePeriodsPerYear overwrites it; text that gives no converted
    // figure stays as it was.
    if (const auto converted = tvm::ConvertPeriodsText(periodsField_->text().toStdString(),
                                                       periodsPerYear_, newPerYear, forms_)) {
        periodsField_->setText(QString::fromStdString(*converted));
    }
    RecomputePeriodsPerYear();
}

void PeriodOptions::SelectStored(tvm::Timing due, tvm::Term term, tvm::DayBasis basis) {
    // The term is chosen before the day basis, so a change to the daily term converts the periods
    // figure at the day basis still selected; the stored basis then changes only the periods per
    // year.
    dueOption(due)->setChecked(true);
    termOption(term)->setChecked(true);
    dayBasisOption(basis)->setChecked(true);
    RecomputePeriodsPerYear();
}

namespace {

// The option of a choice: the one at the choice's place in the frame's order.
template <typename Choice, std::size_t N>
QRadioButton* OptionOf(const std::array<QRadioButton*, N>& group,
                       const std::array<Choice, N>& order, Choice choice) {
    // A choice missing from order makes at() throw std::out_of_range, since the found position
    // then equals N.
    const auto at = std::find(order.begin(), order.end(), choice);
    return group.at(static_cast<std::size_t>(at - order.begin()));
}

template <typename Choice, std::size_t N>
std::optional<Choice> FirstChecked(const std::array<QRadioButton*, N>& group,
                                   const std::array<Choice, N>& order) {
    for (std::size_t i = 0; i < N; ++i) {
        if (group[i]->isChecked())
            return order[i];
    }
    return std::nullopt;
}

}  // namespace

QRadioButton* PeriodOptions::termOption(tvm::Term term) const {
    return OptionOf(terms_, tvm::kEveryTerm, term);
}
QRadioButton* PeriodOptions::dayBasisOption(tvm::DayBasis basis) const {
    return OptionOf(days_, tvm::kEveryDayBasis, basis);
}
QRadioButton* PeriodOptions::dueOption(tvm::Timing timing) const {
    return OptionOf(due_, tvm::kEveryTiming, timing);
}

std::optional<tvm::Timing> PeriodOptions::SelectedTiming() const {
    return FirstChecked(due_, tvm::kEveryTiming);
}
std::optional<tvm::Term> PeriodOptions::SelectedTerm() const {
    return FirstChecked(terms_, tvm::kEveryTerm);
}
std::optional<tvm::DayBasis> PeriodOptions::SelectedDayBasis() const {
    return FirstChecked(days_, tvm::kEveryDayBasis);
}

void PeriodOptions::RecomputePeriodsPerYear() {
    const std::optional<tvm::Term> term = SelectedTerm();
    if (!term)
        return;
    const std::optional<tvm::DayBasis> basis = SelectedDayBasis();
    if (term == tvm::Term::Daily && !basis)
        return;
    // For the non-daily terms the day basis passed is the selected one, or Days365 when none is
    // selected.
    periodsPerYear_ = tvm::PeriodsPerYear(*term, basis.value_or(tvm::DayBasis::Days365));
}

tvm::Timing PeriodOptions::Timing() const {
    // Arrear unless the Advance option is checked, so this answers even while no due option is
    // selected.
    return dueOption(tvm::Timing::Advance)->isChecked() ? tvm::Timing::Advance
                                                        : tvm::Timing::Arrear;
}

}  // namespace quorvex
