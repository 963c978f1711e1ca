#pragma once
// The Calc commands of the initial term: the annual rate, the number of payments
// or the payment that fits the other figures, the interest-only payment, and the
// residual, the balance the annuity formula leaves after the initial and the
// subsequent terms. Every solve is followed by the residual run, which reads the
// field just written.
//
// Payments go out and the principal comes in, so the payment is negated on its
// way into RATE, NPER and PMT. The residual is positive when money is still owed
// after the last term and negative when the payments overshoot; it uses the
// payments as typed, not rounded to cents as the schedule rounds them.

#include <array>
#include <optional>
#include <string>

#include "amortization/loan.h"

namespace quorvex::amortization {

// The Calc buttons: what each one solves for.
enum class CalcButton {
    InterestOnly,      // payment = one period's interest on the principal
    Rate,              // the annual rate, truncated to three decimals
    NumberOfPayments,  // rounded to a whole number
    Payment,
    Residual,  // the residual alone
};

inline constexpr std::array<CalcButton, 5> kCalcButtons = {
    CalcButton::InterestOnly, CalcButton::Rate, CalcButton::NumberOfPayments, CalcButton::Payment,
    CalcButton::Residual};

// What a Calc command did, for the window to apply in this order: write the
// texts that are set (the rest keep theirs), show the message, then select the
// first cell of the subsequent-terms table.
struct CalcOutcome {
    std::optional<std::string> rateText;
    std::optional<std::string> paymentsText;
    std::optional<std::string> paymentText;
    std::optional<std::string> residualText;  // the residual label's caption
    std::optional<Message> message;
    bool selectFirstTermCell = false;
};

// The text of the message box shown when a step of a command fails to compute
// (a text that is no number, a rate that does not converge, a loan the payment
// never pays off, an overflow).
extern const std::string_view kCalcFailedText;

// Whether the window offers the rate solve, the rate's Calc button being
// enabled, while `termKind` is chosen: for the month-based terms only, never for
// Bi-weekly. RunCalcCommand would solve a bi-weekly rate all the same (periods
// of 14 days in a 365-day year); the window simply does not offer it.
bool OffersRateSolve(TermKind termKind);

// Runs the Calc command of one button. The command starts from a rate per period
// of 0 and sets it up again from the fields; LoanState keeps the rate of the last
// term the residual used. Failures come back as the outcome's message, with the
// texts written before the failing step: this never throws.
CalcOutcome RunCalcCommand(CalcButton button, LoanState& state, const Loan& loan);

// The residual caption for the loan as typed, from the rate per period as set
// up: the initial term's balance carried through every used subsequent term.
// Leaves PeriodRate at the rate of the last term used. Throws CalcError when a
// figure is no number or the balance overflows.
std::string ComputeResidual(LoanState& state, const Loan& loan);

}  // namespace quorvex::amortization
