#include "core/annuity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/calc_error.h"
#include "core/log_rate_root.h"

namespace quorvex {

namespace {

constexpr const char* kDivisionByZero = "Division by zero.";
constexpr const char* kOverflow = "Overflow.";
constexpr const char* kNoRate = "The rate did not converge.";
constexpr const char* kRateOutOfRange = "The rate is out of range.";

[[noreturn]] void Fail(const char* text) {
    throw CalcError(text);
}

double Checked(double value) {
    if (!std::isfinite(value)) {
        Fail(kOverflow);
    }
    return value;
}

// A timing flag: every value other than 0 means payment at the start of each period.
double Timing(int type) {
    return type == 0 ? 0.0 : 1.0;
}

// Below this the product n*log(1+r) has lost digits to underflow.
constexpr double kTinyExponent = 1e-250;

// A sum of terms and products that carries the rounding error of every step along
// (error-free transformations), so that amounts which nearly cancel leave their
// difference with all its digits: the result is as if summed in twice the precision.
class CarefulSum {
public:
    CarefulSum& Add(double x) {
        const double sum = sum_ + x;
        const double xPart = sum - sum_;
        error_ += (sum_ - (sum - xPart)) + (x - xPart);
        sum_ = sum;
        return *this;
    }
    CarefulSum& AddProduct(double a, double b) {
        const double product = a * b;
        error_ += std::fma(a, b, -product);
        return Add(product);
    }
    double Value() const { return sum_ + error_; }

private:
    double sum_ = 0.0;
    double error_ = 0.0;
};

// (1+r)^n and the annuity factor ((1+r)^n - 1)/r, the balance after n periods of
// one unit paid at each period's end. r != 0.
struct Growth {
    double g;
    double a;
};

Growth GrowthOver(double rate, double nper) {
    const double base = 1.0 + rate;
    if (base > 0.0) {
        // Through log1p and expm1: formed as a difference, (1+r)^n - 1 would cancel
        // to a few digits or none for a rate near 1e-10.
        const double y = std::log1p(rate);
        const double x = nper * y;
        if (std::fabs(x) < kTinyExponent) {
            return {1.0, nper * (y / rate)};
        }
        return {std::exp(x), std::expm1(x) / rate};
    }
    // At -100 % or below the balance is wiped out or changes sign every period;
    // a power of a negative base exists for whole periods only.
    if (base < 0.0 && nper != std::floor(nper)) {
        Fail(kRateOutOfRange);
    }
    const double g = std::pow(base, nper);
    return {g, (g - 1.0) / rate};
}

// expm1(z) - z, summed as a series where the difference would cancel.
double ExpExcess(double z) {
    if (std::fabs(z) >= 0.5) {
        return std::expm1(z) - z;
    }
    double term = z * z / 2.0;
    double sum = term;
    for (int k = 3; std::fabs(term) > 1e-17 * std::fabs(sum); ++k) {
        term *= z / k;
        sum += term;
    }
    return sum;
}

// The identity pv*(1+r)^n + pmt*(1+r*t)*((1+r)^n - 1)/r + fv = 0 as a function of
// y = log(1+r), the rate compounded continuously. Every real y is a rate above
// -100 %, and (1+r)^n = e^(n*y) is formed without loss.
class RateEquation {
public:
    // One evaluation. The value is the identity's left side times a positive factor
    // that keeps it finite, so only its sign and its root are meaningful; the slope
    // belongs to that same scaled value. npvRising tells whether the present value
    // of the flows (the left side divided by (1+r)^n) rises with y.
    struct Point {
        double y;
        double value;
        double slope;
        bool npvRising;
    };

    RateEquation(double nper, double pmt, double pv, double fv, double timing)
        : n_(nper),
          pmt_(pmt),
          pv_(pv),
          fv_(fv),
          t_(timing),
          atZero_(CarefulSum().Add(pv).Add(fv).AddProduct(pmt, nper).Value()) {}

    Point At(double y) const {
        const double x = n_ * y;
        if (y == 0.0) {
            const double slope = n_ * pv_ + pmt_ * (t_ * n_ + n_ * (n_ - 1.0) / 2.0);
            return {y, atZero_, slope, slope - n_ * atZero_ > 0.0};
        }
        if (x >= 1.0) {
            return Discounted(y, x);
        }
        return Compounded(y, x);
    }

private:
    // Left side divided by (1+r)^n, the present value of the flows: stays finite
    // however large the rate.
    Point Discounted(double y, double x) const {
        const double r = std::expm1(y);
        const double due = 1.0 + r * t_;
        const double d = std::exp(-x);
        const double factor = -std::expm1(-x) / r;
        const double factorSlope = (n_ * d - factor * (1.0 + r)) / r;
        const double value = pv_ + pmt_ * (due * factor) + fv_ * d;
        const double slope = pmt_ * (t_ * (1.0 + r) * factor + due * factorSlope) - fv_ * n_ * d;
        return {y, value, slope, slope > 0.0};
    }

    // The left side itself, for rates at which (1+r)^n does not exceed e.
    Point Compounded(double y, double x) const {
        const double r = std::expm1(y);
        const double due = 1.0 + r * t_;
        const double growthLess1 = std::expm1(x);
        const double g = std::exp(x);
        const double factor = std::fabs(x) < kTinyExponent ? n_ * (y / r) : growthLess1 / r;
        double factorSlope = 0.0;
        double value = 0.0;
        if (std::fabs(x) < 1.0) {
            // Near r = 0 the three flows nearly cancel: start from their exact sum at
            // r = 0 and add what the rate changes, each part free of cancellation, so
            // that a root near 1e-10 is found to full precision.
            const double factorLessN = (ExpExcess(x) - n_ * ExpExcess(y)) / r;
            value = atZero_ + (pv_ * growthLess1 + pmt_ * factorLessN + pmt_ * t_ * r * factor);
            factorSlope = std::fabs(x) < 1e-3
                              ? n_ * (n_ - 1.0) / 2.0 +
                                    (n_ * (n_ - 1.0) * (n_ - 2.0) / 3.0 + n_ * (n_ - 1.0) / 2.0) * r
                              : (n_ * g - factor * (1.0 + r)) / r;
        } else {
            value = pv_ * g + pmt_ * due * factor + fv_;
            factorSlope = (n_ * g - factor * (1.0 + r)) / r;
        }
        const double slope = pv_ * n_ * g + pmt_ * (t_ * (1.0 + r) * factor + due * factorSlope);
        return {y, value, slope, slope - n_ * value > 0.0};
    }

    double n_;
    double pmt_;
    double pv_;
    double fv_;
    double t_;
    double atZero_;
};

// The range of y searched: from a rate a few units in the last place above -100 %
// to one near the largest double.
constexpr double kLowestY = -36.0;
constexpr double kHighestY = kHighestLogRate;
constexpr int kMaxRefineSteps = 300;

bool Negative(const RateEquation::Point& p) {
    return p.value < 0.0;
}

// The root between two points of opposite sign, by the program's one rate
// search (log_rate_root.h) with the slopes the equation gives.
double Refine(const RateEquation& equation, RateEquation::Point a, RateEquation::Point b) {
    const auto point = [](const RateEquation::Point& p) {
        return LogRatePoint{p.y, p.value, p.slope};
    };
    const std::optional<double> root = RefineLogRateRoot(
        [&](double y) { return point(equation.At(y)); }, point(a), point(b), kMaxRefineSteps);
    if (!root) {
        Fail(kNoRate);
    }
    return *root;
}

// The turning point of the present value between two points where it runs in
// opposite directions, by bisection.
RateEquation::Point TurningPoint(const RateEquation& equation, RateEquation::Point a,
                                 RateEquation::Point b) {
    for (int i = 0; i < kMaxRefineSteps && b.y - a.y > 1e-15 * std::fabs(a.y + b.y); ++i) {
        const RateEquation::Point middle = equation.At(a.y + 0.5 * (b.y - a.y));
        (middle.npvRising == a.npvRising ? a : b) = middle;
    }
    return equation.At(a.y + 0.5 * (b.y - a.y));
}

// Searches outward from the guess in steps that double, both ways at once, for a
// change of sign, and refines the nearest; so the root found is the one nearest the
// guess (on the scale of y). The flows change sign at most twice, so there are at
// most two roots; when no sample shows a change, both may lie between two samples,
// around the one turning point of the present value, which is checked last.
double SolveRate(const RateEquation& equation, double guess, double nper) {
    const double start = std::clamp(std::log1p(guess), kLowestY, kHighestY);
    const RateEquation::Point centre = equation.At(start);
    if (centre.value == 0.0) {
        return start;
    }
    std::vector<RateEquation::Point> below{centre};
    std::vector<RateEquation::Point> above{centre};
    std::optional<double> best;
    const auto consider = [&](double y) {
        if (!best || std::fabs(y - start) < std::fabs(*best - start)) {
            best = y;
        }
    };
    const auto extend = [&](std::vector<RateEquation::Point>& side, double y) {
        const RateEquation::Point p = equation.At(y);
        const RateEquation::Point previous = side.back();
        side.push_back(p);
        if (p.value == 0.0) {
            consider(p.y);
        } else if (Negative(p) != Negative(previous)) {
            consider(Refine(equation, previous, p));
        }
    };
    // The curve's features are about 1/n apart in y.
    for (double reach = 0.25 / std::max(nper, 1.0); !best; reach *= 2.0) {
        const bool belowOpen = below.back().y > kLowestY;
        const bool aboveOpen = above.back().y < kHighestY;
        if (!belowOpen && !aboveOpen) {
            break;
        }
        if (belowOpen) {
            extend(below, std::max(start - reach, kLowestY));
        }
        if (aboveOpen) {
            extend(above, std::min(start + reach, kHighestY));
        }
    }
    if (best) {
        return *best;
    }
    std::vector<RateEquation::Point> samples(below.rbegin(), below.rend());
    samples.insert(samples.end(), above.begin() + 1, above.end());
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        if (samples[i].npvRising == samples[i + 1].npvRising) {
            continue;
        }
        const RateEquation::Point turn = TurningPoint(equation, samples[i], samples[i + 1]);
        if (turn.value == 0.0) {
            consider(turn.y);
        } else if (Negative(turn) != Negative(samples[i])) {
            consider(Refine(equation, samples[i], turn));
            consider(Refine(equation, turn, samples[i + 1]));
        }
    }
    if (!best) {
        Fail(kNoRate);
    }
    return *best;
}

// How far the identity is from holding at y = log(1+r), relative to the size of
// its parts. The parts are those of the identity as a polynomial in g = 1+r,
//   (fv + pmt*(1-t)) + pmt*(g + ... + g^(n-1)) + (pv + pmt*t)*g^n,
// so that a rate where the value only tends to zero because every part does
// (near -100 %, when the first part is zero) is not taken for a root. Growing
// balances are scaled by g^-n to stay finite.
double RelativeResidual(double nper, double pmt, double pv, double fv, double t, double y) {
    const double first = fv + pmt * (1.0 - t);
    const double last = pv + pmt * t;
    double middle = nper - 1.0;  // g + ... + g^(n-1), scaled like the rest
    double firstPart = first;
    double lastPart = last;
    if (y > 0.0) {
        middle = -std::expm1(-(nper - 1.0) * y) / std::expm1(y);
        firstPart = first * std::exp(-nper * y);
    } else if (y < 0.0) {
        middle = std::exp(y) * std::expm1((nper - 1.0) * y) / std::expm1(y);
        lastPart = last * std::exp(nper * y);
    }
    const double middlePart = pmt * middle;
    const double size = std::fabs(firstPart) + std::fabs(middlePart) + std::fabs(lastPart);
    const double value = CarefulSum().Add(firstPart).Add(middlePart).Add(lastPart).Value();
    return size == 0.0 ? 0.0 : std::fabs(value) / size;
}

// A rate is returned only where the identity holds to within rounding.
constexpr double kLargestResidual = 1e-9;

// With no payments the identity pv*(1+r)^n + fv = 0 has the one root
// (-fv/pv)^(1/n) - 1.
double RateWithoutPayments(double nper, double pv, double fv) {
    if (pv == 0.0 || fv == 0.0 || (pv > 0.0) == (fv > 0.0)) {
        Fail(kNoRate);
    }
    // -fv/pv = 1 + q; through log1p when near 1 so that a tiny rate keeps its digits.
    const double q = -(pv + fv) / pv;
    const double logGrowth =
        q > -0.5 && q < 1.0 ? std::log1p(q) : std::log(std::fabs(fv)) - std::log(std::fabs(pv));
    const double rate = std::expm1(logGrowth / nper);
    if (!(rate > -1.0)) {
        Fail(kNoRate);
    }
    return Checked(rate);
}

}  // namespace

double FV(double rate, double nper, double pmt, double pv, int type) {
    if (rate == 0.0) {
        return Checked(-(pv + pmt * nper));
    }
    const Growth growth = GrowthOver(rate, nper);
    const double due = 1.0 + rate * Timing(type);
    return Checked(-(pv * growth.g + pmt * due * growth.a));
}

double PV(double rate, double nper, double pmt, double fv, int type) {
    if (rate == 0.0) {
        return Checked(-(fv + pmt * nper));
    }
    if (1.0 + rate == 0.0 && nper > 0.0) {
        Fail(kDivisionByZero);  // nothing today grows into anything at -100 %
    }
    // Discounted with (1+r)^-n rather than divided by (1+r)^n, which overflows over
    // a long term although the present value is modest.
    const Growth back = GrowthOver(rate, -nper);
    const double due = 1.0 + rate * Timing(type);
    return Checked(-fv * back.g + pmt * due * back.a);
}

double PMT(double rate, double nper, double pv, double fv, int type) {
    if (nper == 0.0) {
        Fail(kDivisionByZero);
    }
    if (rate == 0.0) {
        return Checked(-(pv + fv) / nper);
    }
    const double due = 1.0 + rate * Timing(type);
    double numerator = 0.0;
    double denominator = 0.0;
    if (1.0 + rate > 0.0 && nper * std::log1p(rate) > 0.0) {
        // A growing balance: solve the identity divided by (1+r)^n, so that a long
        // term does not overflow.
        const Growth back = GrowthOver(rate, -nper);
        numerator = pv + fv * back.g;
        denominator = due * back.a;
    } else {
        const Growth growth = GrowthOver(rate, nper);
        numerator = -(pv * growth.g + fv);
        denominator = due * growth.a;
    }
    if (denominator == 0.0) {
        Fail(kDivisionByZero);
    }
    return Checked(numerator / denominator);
}

double NPER(double rate, double pmt, double pv, double fv, int type) {
    if (!std::isfinite(rate) || !std::isfinite(pmt) || !std::isfinite(pv) || !std::isfinite(fv)) {
        Fail(kOverflow);
    }
    if (rate == 0.0) {
        if (pmt == 0.0) {
            Fail(kDivisionByZero);
        }
        return Checked(-(pv + fv) / pmt);
    }
    if (!(rate > -1.0)) {
        Fail(kRateOutOfRange);
    }
    // (1+r)^n = (pmt*due - fv*r) / (pmt*due + pv*r) with due = 1 + r*t. Both sides are
    // small differences of large amounts when the payment is close to the interest,
    // so they are summed with care. The denominator is zero when the payment only
    // covers the interest; a ratio <= 0 means the balance moves away from fv.
    const double rt = rate * Timing(type);
    const double numerator =
        CarefulSum().Add(pmt).AddProduct(rt, pmt).AddProduct(-rate, fv).Value();
    const double denominator =
        CarefulSum().Add(pmt).AddProduct(rt, pmt).AddProduct(rate, pv).Value();
    const double ratio = numerator / denominator;
    if (denominator == 0.0 || !(ratio > 0.0)) {
        Fail(fv == 0.0 ? kNeverPaidOffText.data() : "The future value is never reached.");
    }
    // Near 1 the ratio is formed as 1 + q, so that log1p keeps the digits of a tiny rate.
    const double logGrowth = ratio > 0.5 && ratio < 2.0
                                 ? std::log1p(-(rate * (pv + fv)) / denominator)
                                 : std::log(ratio);
    return Checked(logGrowth / std::log1p(rate));
}

double RATE(double nper, double pmt, double pv, double fv, int type, double guess) {
    for (const double v : {nper, pmt, pv, fv, guess}) {
        if (!std::isfinite(v)) {
            Fail(kOverflow);
        }
    }
    if (!(nper > 0.0)) {
        Fail("The number of periods must be positive.");
    }
    if (!(guess > -1.0)) {
        Fail(kRateOutOfRange);
    }
    if (pv == 0.0 && pmt == 0.0 && fv == 0.0) {
        return guess;  // every rate balances flows of nothing
    }
    if (pmt == 0.0) {
        return RateWithoutPayments(nper, pv, fv);
    }
    // Above -100 % every flow enters with a positive weight: flows of one sign
    // cannot balance.
    if ((pv >= 0.0 && pmt >= 0.0 && fv >= 0.0) || (pv <= 0.0 && pmt <= 0.0 && fv <= 0.0)) {
        Fail(kNoRate);
    }
    const RateEquation equation(nper, pmt, pv, fv, Timing(type));
    const double y = SolveRate(equation, guess, nper);
    // A search that ends on a limit rather than a root (a value that only
    // tends to zero towards -100 %) has found no rate.
    if (!(RelativeResidual(nper, pmt, pv, fv, Timing(type), y) <= kLargestResidual)) {
        Fail(kNoRate);
    }
    return Checked(std::expm1(y));
}

}  // namespace quorvex
