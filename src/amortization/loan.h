#pragma once
// Loan amortization: the loan the Amortization Tables window describes, and the
// per-period rate that every command of the window sets up first.
//
// The window holds an initial term (first payment date, principal, annual rate,
// number of payments, payment amount) and up to six subsequent terms, each with
// its own number of payments, annual rate and payment. Commands read these as
// the texts the user typed, every time they run; nothing is cached between
// commands except the small LoanState below, which the window owns for the whole
// run. The computations of the subsystem:
//   loan.h           the loan's texts and options, LoanState, SetPeriodRate
//   loan_solver.h    the Calc commands (rate, number of payments, payment,
//                    interest only) and the residual run after each of them
//   schedule.h       the input check, payment dates and the schedule generator
//   schedule_text.h  the texts the table view and the printed report show
//
// Money follows the borrower's view: the principal is received (positive) and
// the payments go out, so they reach the annuity functions negated.
//
// The texts are in the user's regional forms, which the loan carries: figures
// are read and the texts the commands write are written in them ("1.580,17"
// and "13.12.2026" in German forms). Loan files hold the United States forms.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex::amortization {

// How long one period is; one payment per period, interest compounded once per
// period. Values are the indexes of the term option buttons.
enum class TermKind { Monthly = 0, Quarterly = 1, Annual = 2, BiWeekly = 3 };

// When each payment falls in its period; the value is the annuity functions'
// type argument: 0 at the end of the period, 1 at its beginning.
enum class Timing { EndOfPeriod = 0, BeginningOfPeriod = 1 };

// The five fields of the initial term, as typed.
struct LoanInput {
    std::string firstPaymentDate;
    std::string principal;
    std::string rate;      // annual, in percent: "8.5" is 8.5 %
    std::string payments;  // number of payments in the initial term
    std::string payment;   // amount of each payment
};

// One row of the subsequent-terms table, as typed. A row is used only when its
// number of payments is above 0; unused rows may stand between used ones.
struct SubsequentTerm {
    std::string payments;
    std::string rate;  // annual, in percent
    std::string payment;
};

inline constexpr int kSubsequentTermRows = 6;
// Index 0 is table row 1.
using SubsequentTerms = std::array<SubsequentTerm, kSubsequentTermRows>;

// Everything a command of the window reads: the fields, the table and the two
// option groups.
struct Loan {
    LoanInput fields;
    SubsequentTerms terms;
    TermKind termKind = TermKind::Monthly;
    Timing timing = Timing::EndOfPeriod;
    // The forms the texts are written in.
    Locale forms = Locale::UnitedStates();
};

// The same loan with its texts in other forms: each figure that reads as a
// number is rewritten digit for digit (NumberTextInForms), and a first payment
// date that reads as a date becomes the short date of `forms`; a text that
// does not read stays as it is. Nothing changes when the forms are the same.
Loan LoanInForms(const Loan& loan, const Locale& forms);

// The state the commands share for the whole run. The names are those the
// window's commands use for them.
struct LoanState {
    // Interest rate per period as a fraction, held in single precision: every
    // value stored is rounded to the nearest 32-bit float and every use widens
    // that float, so 8.5 % a year is 0.0070833336 a month, and all interest,
    // residuals and solves are computed from the rounded value.
    float PeriodRate = 0;
    // 1, 3 or 12 once a month-based term has been set up; bi-weekly terms leave
    // it as it was (0 before any set-up).
    std::int16_t MonthsPerPeriod = 0;
    // "months", "quarters" or "years", kept as MonthsPerPeriod is.
    std::string PeriodUnit;
};

// How a message box of the window looks: input problems carry the exclamation
// icon, failures of a computation none. Both have an OK button and the
// application's title.
enum class MessageIcon { Exclamation, None };

struct Message {
    std::string text;
    MessageIcon icon = MessageIcon::Exclamation;

    bool operator==(const Message&) const = default;
};

// The rate per period for an annual rate in percent, computed in double and
// rounded to single precision: monthly annual/12/100, quarterly annual/4/100,
// annual annual/100, bi-weekly annual/100/365*14. Throws CalcError "Overflow."
// when the rate lies beyond the float range.
float PeriodRateFromAnnual(double annualPercent, TermKind termKind);

// Sets up the rate per period from the loan's rate text, and for month-based
// terms MonthsPerPeriod and PeriodUnit. Returns the message to show instead when
// the principal is missing (nothing changes then). A rate text that is not a
// number as a whole leaves PeriodRate as it was. Throws CalcError when the rate
// lies beyond the float range.
std::optional<Message> SetPeriodRate(LoanState& state, const LoanInput& fields, TermKind termKind,
                                     const Locale& forms = Locale::UnitedStates());

// A figure of the loan (an amount, a rate or a number of payments) where only a
// figure at the start of the text matters: the number the whole text reads as
// when it reads as one, so that "1,200.00" is 1200 as the other steps read it;
// otherwise its leading number, 0 when there is none. Never throws; a magnitude
// beyond the double range is infinite.
double FigureValue(std::string_view text, const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::amortization
