#include "amortization/loan_solver.h"

#include <cmath>

#include "core/annuity.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::amortization {

const std::string_view kCalcFailedText = "Error";

bool OffersRateSolve(TermKind termKind) {
    return termKind != TermKind::BiWeekly;
}

namespace {

// Where the rate search starts, per period.
constexpr double kRateGuess = 0.1;

int TimingType(const Loan& loan) {
    return static_cast<int>(loan.timing);
}

// The annual rate in percent for a rate per period, truncated downwards to three
// decimals so that a rate that does not quite reach 8.5 % shows as 8.499.
double TruncatedAnnualPercent(double perPeriod, const LoanState& state, TermKind termKind) {
    // The month-based terms go by the period length just set up. Bi-weekly
    // periods (which the window offers no rate solve for, OffersRateSolve)
    // invert their own conversion rather than a month count left from an
    // earlier term.
    const double annual = termKind == TermKind::BiWeekly ? perPeriod / 14 * 365
                                                         : perPeriod * 12 / state.MonthsPerPeriod;
    return std::floor(annual * 100000) / 1000;
}

// Step 3 of a command, for the solves: writes the solved figure into the
// outcome and into the loan the residual run reads next. Returns false when the
// command ends with an input message instead.
bool Solve(CalcButton button, const LoanState& state, Loan& loan, CalcOutcome& out) {
    LoanInput& f = loan.fields;
    const Locale& forms = loan.forms;
    const double rate = state.PeriodRate;
    switch (button) {
        case CalcButton::InterestOnly:
            // One period's interest, whichever end of the period the payment falls.
            f.payment = FormatValue(NumberFromText(f.principal, forms) * rate, "Standard", forms);
            out.paymentText = f.payment;
            return true;
        case CalcButton::Rate: {
            if (f.payments.empty() || f.payment.empty()) {
                out.message = Message{"Both periods and payment amount must be entered."};
                return false;
            }
            const double perPeriod =
                RATE(NumberFromText(f.payments, forms), -NumberFromText(f.payment, forms),
                     NumberFromText(f.principal, forms), 0, TimingType(loan), kRateGuess);
            f.rate = PlainText(TruncatedAnnualPercent(perPeriod, state, loan.termKind), forms);
            out.rateText = f.rate;
            return true;
        }
        case CalcButton::NumberOfPayments: {
            if (f.payment.empty()) {
                out.message = Message{"You must enter the payment amount."};
                return false;
            }
            const double n = NPER(rate, -NumberFromText(f.payment, forms),
                                  NumberFromText(f.principal, forms), 0, TimingType(loan));
            // Halves round up: 359.5 payments are 360.
            f.payments = PlainText(std::floor(n + 0.5), forms);
            out.paymentsText = f.payments;
            return true;
        }
        case CalcButton::Payment: {
            if (f.payments.empty()) {
                out.message = Message{"You must enter the number of periods."};
                return false;
            }
            const double p = -PMT(rate, NumberFromText(f.payments, forms),
                                  NumberFromText(f.principal, forms), 0, TimingType(loan));
            f.payment = FormatValue(p, "Standard", forms);
            out.paymentText = f.payment;
            return true;
        }
        case CalcButton::Residual:
            break;
    }
    return false;
}

}  // namespace

std::string ComputeResidual(LoanState& state, const Loan& loan) {
    const LoanInput& f = loan.fields;
    const Locale& forms = loan.forms;
    const int type = TimingType(loan);
    double residual =
        FV(state.PeriodRate, FigureValue(f.payments, forms), NumberFromText(f.payment, forms),
           -NumberFromText(f.principal, forms), type);
    for (const SubsequentTerm& term : loan.terms) {
        const double count = FigureValue(term.payments, forms);
        if (!(count > 0)) {
            continue;  // an unused row; the rows after it still apply
        }
        state.PeriodRate = PeriodRateFromAnnual(FigureValue(term.rate, forms), loan.termKind);
        residual = FV(state.PeriodRate, count, FigureValue(term.payment, forms), -residual, type);
    }
    return FormatValue(residual, "Standard", forms);
}

CalcOutcome RunCalcCommand(CalcButton button, LoanState& state, const Loan& loan) {
    CalcOutcome out;
    // The fields as the command rewrites them: the residual run reads them again.
    Loan current = loan;
    try {
        state.PeriodRate = 0;
        if (auto problem = SetPeriodRate(state, current.fields, current.termKind, current.forms)) {
            out.message = std::move(problem);
            return out;
        }
        if (button == CalcButton::Residual) {
            out.residualText = ComputeResidual(state, current);
            return out;
        }
        if (!Solve(button, state, current, out)) {
            return out;
        }
    } catch (const CalcError&) {
        out.message = Message{std::string(kCalcFailedText), MessageIcon::None};
        return out;
    }
    // The residual run in full, from its own rate set-up; a failure there still
    // leaves the solved figure written and the table's first cell selected.
    CalcOutcome residual = RunCalcCommand(CalcButton::Residual, state, current);
    out.residualText = std::move(residual.residualText);
    out.message = std::move(residual.message);
    out.selectFirstTermCell = true;
    return out;
}

}  // namespace quorvex::amortization
