#include "amortization/loan.h"

#include <cmath>
#include <limits>

#include "core/calc_error.h"
#include "core/number_text.h"

namespace quorvex::amortization {

float PeriodRateFromAnnual(double annualPercent, TermKind termKind) {
    double rate = 0;
    switch (termKind) {
        case TermKind::Monthly:
            rate = annualPercent / 12 / 100;
            break;
        case TermKind::Quarterly:
            rate = annualPercent / 4 / 100;
            break;
        case TermKind::Annual:
            rate = annualPercent / 100;
            break;
        case TermKind::BiWeekly:
            // Fourteen days of a 365-day year.
            rate = annualPercent / 100 / 365 * 14;
            break;
    }
    // A double beyond the float range has no float to round to.
    if (!(std::fabs(rate) <= std::numeric_limits<float>::max())) {
        throw CalcError("Overflow.");
    }
    return static_cast<float>(rate);
}

std::optional<Message> SetPeriodRate(LoanState& state, const LoanInput& fields, TermKind termKind) {
    if (FigureValue(fields.principal) == 0) {
        return Message{"Please enter principal amount."};
    }
    if (IsNumberText(fields.rate)) {
        state.PeriodRate = PeriodRateFromAnnual(NumberFromText(fields.rate), termKind);
    }
    switch (termKind) {
        case TermKind::Monthly:
            state.MonthsPerPeriod = 1;
            state.PeriodUnit = "months";
            break;
        case TermKind::Quarterly:
            state.MonthsPerPeriod = 3;
            state.PeriodUnit = "quarters";
            break;
        case TermKind::Annual:
            state.MonthsPerPeriod = 12;
            state.PeriodUnit = "years";
            break;
        case TermKind::BiWeekly:
            // Bi-weeks are no whole number of months: the month-based values stay.
            break;
    }
    return std::nullopt;
}

double FigureValue(std::string_view text) {
    if (IsNumberText(text)) {
        return NumberFromText(text);
    }
    return LeadingValue(text);
}

}  // namespace quorvex::amortization
