#pragma once
// The time-value-of-money solver: reads the rate, amount and periods fields and
// finds one missing figure of the annuity identity, as the one line of text the
// result box shows.
//
// Amounts are typed as positive numbers and the reading gives them their signs:
// the present value keeps its sign, the future value is negated when a present
// value is given, and the payment is negated when either is. A loan (present
// value received, payments and final balance paid out) and a savings plan
// (payments paid in, future value received) thus both reach the annuity
// functions with opposite signs on the two sides.

#include <array>
#include <string>
#include <string_view>

#include "core/locale.h"
#include "tvm/period_conventions.h"

namespace quorvex::tvm {

// The fields in order: 0 annual rate in percent, 1 present value, 2 future
// value, 3 periods, 4 payment.
using SolverFieldTexts = std::array<std::string, 5>;

struct SolverInputs {
    double ratePerPeriod = 0;  // annual % / periods per year / percent scale
    double presentValue = 0;   // as typed
    double futureValue = 0;    // signed by the rule above
    double periods = 0;        // as typed, maybe fractional
    double payment = 0;        // signed by the rule above
    Timing timing = Timing::Arrear;
    int periodsPerYear = 12;  // what the rates were divided by
};

// Reads the five field texts, typed in the user's forms. An empty text (length
// zero) reads as 0; any other text must be a whole number as NumberFromText
// reads it, so a lone blank, "." or "-" throws CalcError, for the first such
// field in field order.
SolverInputs ReadSolverFields(const SolverFieldTexts& fields, int periodsPerYear, Timing timing,
                              int percentScale = 100, const Locale& forms = Locale::UnitedStates());

// What to solve for; values are the indexes of the solve buttons and fields.
enum class SolveFor { Rate = 0, PresentValue = 1, FutureValue = 2, Periods = 3, Payment = 4 };

struct SolveResult {
    // The line for the result box; empty when fractionsOfPeriods is set.
    std::string line;
    // The rate was asked for over a fractional number of periods: the result box
    // keeps its text, and kFractionsOfPeriodsText is shown as an input problem
    // with the periods field to be corrected.
    bool fractionsOfPeriods = false;
};

extern const std::string_view kFractionsOfPeriodsText;

// The rate is undetermined: every rate satisfies the figures (all amounts fall
// on one day and balance), or none does. Thrown as CalcError descriptions.
extern const std::string_view kAnyRateText;
extern const std::string_view kNoRateText;

// Solves for one figure over periods of the given term, from which the periods
// and payment lines take their unit words ("months", "Month"). The figures of
// the line are written in the user's forms ("Present value = 9.007,35 €").
// Lines (United States forms): "Rate = 12.00% per annum", "Check input.  350.00%+" (a nominal rate
// above 300 %), "Present value = $9,007.35", "Future value = $16,387.93", "Periods = 12.00 months",
// "Review input." (a negative number of periods), "Payment per Month = $888.49". Throws CalcError
// when the annuity functions give no value; for the rate also when it is undetermined: the amounts
// are all zero or fall on one day and balance (any rate fits, kAnyRateText), or no rate above -100
// % per period satisfies them (kNoRateText). A rate is shown only where it satisfies the identity.
SolveResult Solve(SolveFor target, const SolverInputs& inputs, Term term,
                  const Locale& forms = Locale::UnitedStates());

// A field's figure as the solver reads it: a text of length zero is 0, any
// other text must be a number as NumberFromText reads it in the user's forms
// (CalcError if not).
double SolverFieldValue(const std::string& text, const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::tvm
