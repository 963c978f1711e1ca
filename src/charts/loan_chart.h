#pragma once
// The loan chart's series, taken from the schedule generator's items as they
// come (amortization/schedule.h), so that every figure is the schedule's own:
// the balance after each payment, the interest and principal of each calendar
// year as the year sub-totals sum them, and the payments where a subsequent
// term changes the rate or the payment.

#include <string>
#include <vector>

#include "amortization/schedule.h"
#include "charts/chart_picture.h"
#include "core/dates.h"
#include "core/locale.h"

namespace quorvex::charts {

struct LoanPayment {
    int number = 0;
    DateValue date = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0;
};

// One calendar year's sums: those of its sub-total.
struct LoanYear {
    int year = 0;
    double interest = 0;
    double principal = 0;
};

// The first payment of a subsequent term, with its rate as typed.
struct TermChange {
    int term = 0;
    int payment = 0;
    DateValue date = 0;
    std::string rateText;
};

struct LoanSeries {
    std::vector<LoanPayment> payments;
    std::vector<LoanYear> years;
    std::vector<TermChange> changes;
};

// Collects the series from a schedule's items in the order generated.
class LoanSeriesBuilder {
public:
    void Add(const amortization::ScheduleItem& item);
    LoanSeries Take() { return std::move(series_); }

private:
    LoanSeries series_;
    // A subsequent term has started and its first payment is still to come.
    bool termStarting_ = false;
    amortization::TermStart pendingTerm_;
};

// The loan chart: the balance over the payment dates with the term changes
// marked, and beneath it the interest and principal paid in each calendar
// year as stacked bars. The cursor runs along the balance line. Money and
// dates are written in `forms`.
Picture LoanChart(LoanSeries series, const Locale& forms = Locale::UnitedStates());

// The cursor's text for a payment: "Payment 12, 31-Jan-1998: interest
// $350.00, principal $150.00, balance $39,850.00"; in German forms
// "Payment 12, 31-Jan-1998: interest 350,00 €, ...", the month's
// abbreviation the forms' own ("18-Dez-1997").
std::string PaymentText(const LoanPayment& payment, const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::charts
