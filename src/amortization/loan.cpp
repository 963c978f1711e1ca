/*
 * Turns the loan's typed texts into the numbers the commands use, and moves them between regional
 * forms. PeriodRateFromAnnual makes the per-period fraction, and SetPeriodRate stores it together
 * with the month-based period size in the LoanState the commands share. FigureValue reads a figure
 * leniently, falling back to its leading number. LoanInForms copies a loan and rewrites each
 * figure and the first payment date from the loan's own forms into the forms asked for.
 */
#include "amortization/loan.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/calc_error.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::amortization {

// Worked example: 8.5 monthly is 8.5 / 12 / 100 = 0.0070833…, and 10 bi-weekly is 10 / 100 / 365 *
// 14 ≈ 0.0038356, each then rounded to float.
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

std::optional<Message> SetPeriodRate(LoanState& state, const LoanInput& fields, TermKind termKind,
                                     const Locale& forms) {
    // FigureValue gives 0 for an empty text or one with no leading number, so these also count as
    // a missing principal; the return comes before any state is touched.
    if (FigureValue(fields.principal, forms) == 0) {
        return Message{"Please enter principal amount."};
    }
    // A rate that does not read as a whole number skips only this step; the period size below is
    // still set.
    if (IsNumberText(fields.rate, forms)) {
        state.PeriodRate = PeriodRateFromAnnual(NumberFromText(fields.rate, forms), termKind);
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

double FigureValue(std::string_view text, const Locale& forms) {
    if (IsNumberText(text, forms)) {
        return NumberFromText(text, forms);
    }
    return LeadingValue(text, forms);
}

Loan LoanInForms(const Loan& loan, const Locale& forms) {
    // Same forms: the copy is returned without rewriting anything.
    if (loan.forms == forms) {
        return loan;
    }
    Loan out = loan;
    out.forms = forms;
    const auto rewrite = [&](std::string& text) {
        // Reads from the loan's original forms (loan.forms), not out.forms, which already holds
        // the target forms.
        text = NumberTextInForms(text, loan.forms, forms);
    };
    LoanInput& f = out.fields;
    for (std::string* figure : {&f.principal, &f.rate, &f.payments, &f.payment}) {
        rewrite(*figure);
    }
    for (SubsequentTerm& term : out.terms) {
        for (std::string* figure : {&term.payments, &term.rate, &term.payment}) {
            rewrite(*figure);
        }
    }
    // The schedule reads only the calendar day, so a time of day typed after
    // the date has nothing to keep.
    if (IsDateText(f.firstPaymentDate, loan.forms)) {
        // Only the calendar day goes through FormatValue, in the target forms' short date; a text
        // that does not read as a date in the source forms is left as typed.
        f.firstPaymentDate = FormatValue(CalendarDay(DateFromText(f.firstPaymentDate, loan.forms)),
                                         "short date", forms);
    }
    return out;
}

}  // namespace quorvex::amortization
