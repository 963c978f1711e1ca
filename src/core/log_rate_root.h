#pragma once
// The root search that every rate of the program goes through: RATE's rate of
// an annuity and the worksheet's rates of return. Both are looked for over
// u = log(1 + r), where every real u is a rate above -100 % and growth over n
// periods, e^(n u), never loses digits to a difference. A caller brackets a
// root between two points of opposite sign; RefineLogRateRoot narrows the
// bracket down to the root.

#include <cmath>
#include <limits>
#include <optional>

namespace quorvex {

// The highest u any search looks at: e^700 per period is near the largest double.
inline constexpr double kHighestLogRate = 700.0;

// One evaluation of the function whose root is sought, at u. The slope, when
// the caller can give it, speeds the search up; only the value's sign and the
// root matter.
struct LogRatePoint {
    double u = 0;
    double value = 0;
    std::optional<double> slope;
};

// The root between two points of opposite sign: a Newton step where the point
// nearest the root has a slope and the step stays inside the bracket and at
// least halves the step before last, otherwise a bisection, so it converges
// whatever the shape of the curve. Ends when the step falls below two units
// in the last place of the root, or the bracket is down to neighbouring
// doubles (then the end nearer zero in value). Nothing when `maxSteps`
// steps did not get there.
template <typename ValueAt>
std::optional<double> RefineLogRateRoot(const ValueAt& valueAt, LogRatePoint a, LogRatePoint b,
                                        int maxSteps) {
    const auto negative = [](const LogRatePoint& p) { return p.value < 0.0; };
    LogRatePoint low = a.u < b.u ? a : b;
    LogRatePoint high = a.u < b.u ? b : a;
    LogRatePoint current = std::fabs(a.value) < std::fabs(b.value) ? a : b;
    double lastStep = high.u - low.u;
    double stepBefore = lastStep;
    for (int i = 0; i < maxSteps; ++i) {
        bool newtonFits = false;
        double next = 0;
        if (current.slope) {
            next = current.u - current.value / *current.slope;
            newtonFits = next > low.u && next < high.u &&
                         std::fabs(next - current.u) < 0.5 * std::fabs(stepBefore);
        }
        if (!newtonFits) {
            next = low.u + (high.u - low.u) / 2;
            if (next == low.u || next == high.u) {
                return std::fabs(low.value) < std::fabs(high.value) ? low.u : high.u;
            }
        }
        stepBefore = lastStep;
        lastStep = next - current.u;
        if (std::fabs(lastStep) <= 2.0 * std::numeric_limits<double>::epsilon() * std::fabs(next) ||
            std::fabs(lastStep) < std::numeric_limits<double>::min()) {
            return next;
        }
        current = valueAt(next);
        if (current.value == 0.0) {
            return current.u;
        }
        (negative(current) == negative(low) ? low : high) = current;
    }
    return std::nullopt;
}

}  // namespace quorvex
