#include "tvm/tvm_solver.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/annuity.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/rate_cap.h"

namespace quorvex::tvm {

const std::string_view kFractionsOfPeriodsText = "Fractions of periods are not permitted.";
const std::string_view kAnyRateText =
    "Any rate fits these figures: the amounts all fall on the same day.";
const std::string_view kNoRateText = "No rate fits these figures.";

namespace {

// Starting guess of the rate search, per period.
constexpr double kRateGuess = 0.1;

int TimingType(const SolverInputs& in) {
    return static_cast<int>(in.timing);
}

// Whether the figures leave the rate undetermined: no rate or every rate
// satisfies the identity. Over whole periods the identity is a polynomial in
// g = 1 + r,
//   (fv + pmt*(1-t)) + pmt*(g + ... + g^(n-1)) + (pv + pmt*t)*g^n = 0,
// and it has as many roots g > 0 (rates above -100 %) as its coefficients
// change sign, or fewer by an even number.
enum class RateRoots { None, Any, One, NoneOrTwo };

RateRoots CountRateRoots(const SolverInputs& in) {
    const double t = TimingType(in);
    std::vector<double> coefficients{in.futureValue + in.payment * (1 - t)};
    if (in.periods >= 2) {
        coefficients.push_back(in.payment);
    }
    coefficients.push_back(in.presentValue + in.payment * t);
    int changes = 0;
    double previous = 0;
    for (const double c : coefficients) {
        if (c != 0) {
            changes += previous != 0 && (c > 0) != (previous > 0) ? 1 : 0;
            previous = c;
        }
    }
    if (previous == 0) {
        // Every amount falls on one day and they balance: with all flows on
        // the same day (one period, paid at its start with the present value
        // or at its end with the future value) the rate does not enter.
        return RateRoots::Any;
    }
    return changes == 0 ? RateRoots::None : changes == 1 ? RateRoots::One : RateRoots::NoneOrTwo;
}

SolveResult SolveRate(const SolverInputs& in, const Locale& forms) {
    if (in.periods != std::floor(in.periods)) {
        return {"", true};
    }
    // With nothing paid or received every rate balances; the search would just
    // return its starting guess.
    if (in.presentValue == 0 && in.futureValue == 0 && in.payment == 0) {
        throw CalcError("All amounts are zero: any rate fits.");
    }
    double perPeriod = 0;
    if (in.periods > 0) {
        const RateRoots roots = CountRateRoots(in);
        if (roots == RateRoots::Any) {
            throw CalcError(std::string(kAnyRateText));
        }
        if (roots == RateRoots::None) {
            throw CalcError(std::string(kNoRateText));
        }
        try {
            perPeriod = RATE(in.periods, in.payment, in.presentValue, in.futureValue,
                             TimingType(in), kRateGuess);
        } catch (const CalcError&) {
            // RATE looks at every rate above -100 %; where the figures allow
            // two roots or none, finding none means there are none.
            if (roots == RateRoots::NoneOrTwo) {
                throw CalcError(std::string(kNoRateText));
            }
            throw;
        }
    } else {
        // No periods: RATE gives its own description.
        perPeriod = RATE(in.periods, in.payment, in.presentValue, in.futureValue, TimingType(in),
                         kRateGuess);
    }
    const double annual = perPeriod * in.periodsPerYear;
    // Only the upper side is checked: a negative rate of any size is a rate.
    if (AboveRateCap(annual)) {
        return {CheckInputLine(FormatValue(annual, "Percent", forms))};
    }
    return {"Rate = " + FormatValue(annual, "Percent", forms) + " per annum"};
}

// The annuity functions give the other side's amount with the opposite sign;
// lines show it as the positive figure the user would type.
SolveResult SolvePresentValue(const SolverInputs& in, const Locale& forms) {
    const double x = -PV(in.ratePerPeriod, in.periods, in.payment, in.futureValue, TimingType(in));
    return {"Present value = " + FormatValue(x, "Currency", forms)};
}

SolveResult SolveFutureValue(const SolverInputs& in, const Locale& forms) {
    const double x = -FV(in.ratePerPeriod, in.periods, in.payment, in.presentValue, TimingType(in));
    return {"Future value = " + FormatValue(x, "Currency", forms)};
}

SolveResult SolvePeriods(const SolverInputs& in, Term term, const Locale& forms) {
    const double x =
        NPER(in.ratePerPeriod, in.payment, in.presentValue, in.futureValue, TimingType(in));
    // A negative count means the flows point the wrong way (a balance that grows
    // towards a smaller future value, say).
    if (x < 0) {
        return {"Review input."};
    }
    // Not rounded to whole periods.
    return {"Periods = " + FormatValue(x, "Standard", forms) + " " + UnitPlural(UnitLabel(term))};
}

SolveResult SolvePayment(const SolverInputs& in, Term term, const Locale& forms) {
    const double x =
        -PMT(in.ratePerPeriod, in.periods, in.presentValue, in.futureValue, TimingType(in));
    return {"Payment per " + UnitSingular(UnitLabel(term)) + " = " +
            FormatValue(x, "Currency", forms)};
}

}  // namespace

SolverInputs ReadSolverFields(const SolverFieldTexts& fields, int periodsPerYear, Timing timing,
                              int percentScale, const Locale& forms) {
    SolverInputs in;
    in.timing = timing;
    in.periodsPerYear = periodsPerYear;
    // Read in field order, so an unreadable field is reported before later ones.
    in.ratePerPeriod = SolverFieldValue(fields[0], forms) / periodsPerYear / percentScale;
    in.presentValue = SolverFieldValue(fields[1], forms);
    const double futureValue = SolverFieldValue(fields[2], forms);
    in.futureValue = in.presentValue != 0 ? -futureValue : futureValue;
    in.periods = SolverFieldValue(fields[3], forms);
    const double payment = SolverFieldValue(fields[4], forms);
    in.payment = in.presentValue != 0 || in.futureValue != 0 ? -payment : payment;
    return in;
}

// Empty means a text of length zero; blanks are text, which then fails to read.
double SolverFieldValue(const std::string& text, const Locale& forms) {
    return text.empty() ? 0.0 : NumberFromText(text, forms);
}

SolveResult Solve(SolveFor target, const SolverInputs& inputs, Term term, const Locale& forms) {
    switch (target) {
        case SolveFor::Rate:
            return SolveRate(inputs, forms);
        case SolveFor::PresentValue:
            return SolvePresentValue(inputs, forms);
        case SolveFor::FutureValue:
            return SolveFutureValue(inputs, forms);
        case SolveFor::Periods:
            return SolvePeriods(inputs, term, forms);
        case SolveFor::Payment:
            break;
    }
    return SolvePayment(inputs, term, forms);
}

}  // namespace quorvex::tvm
