#include "cashflow/rates_of_return.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "cashflow/money_math.h"
#include "core/log_rate_root.h"

namespace quorvex::cashflow {

namespace {

// The search runs over u = log(1 + r), where every real u is a rate above
// -100 %: from 1 + r = e^-45 (below any ratio of two amounts of money) to
// e^700 (near the largest double).
constexpr double kLowestU = -45.0;
constexpr double kHighestU = kHighestLogRate;

// Samples of the curve lie 1/8 of its finest feature apart near zero, where
// features are one over the worksheet's span of periods wide, and 1/64 of
// their distance from zero further out, where only the flows nearest the
// first (or the last) still count and features widen in proportion.
constexpr double kSamplesPerFeature = 8.0;
constexpr double kRelativeStep = 1.0 / 64;

// Between two samples the curve may touch zero without crossing it (a double
// rate) or cross it twice; a value this close to zero, in money at the date
// it is taken, counts as zero.
constexpr double kCloseEnough = 0.001;
constexpr int kMaxSearchSteps = 200;
// e^-x is zero in a double for any x above this.
constexpr double kNoFactor = 746.0;
// Enough halvings to narrow any bracket of the search range down to
// neighbouring doubles, subnormal ones included.
constexpr int kMaxBisections = 2200;

// A row's flows.
using Block = FlowRun;

// The flows' value as a function of u. For u > 0 it is taken at the date of
// the first flow, for u < 0 at the date of the last, so that it stays finite
// whatever the rate; the two agree at u = 0 (the plain sum) and, being the
// same value at different dates, in sign everywhere.
class FlowCurve {
public:
    FlowCurve(std::vector<Block> blocks, double atZero)
        : blocks_(std::move(blocks)), atZero_(atZero) {
        earliest_ = std::numeric_limits<double>::max();
        latest_ = std::numeric_limits<double>::lowest();
        for (const Block& block : blocks_) {
            earliest_ = std::min(earliest_, block.first);
            latest_ = std::max(latest_, block.first + block.count);
        }
    }

    double Span() const { return latest_ - earliest_; }

    double At(double u) const {
        if (u == 0.0) {
            return atZero_;
        }
        double value = 0;
        // Each flow is discounted (u > 0) or compounded (u < 0) to the date,
        // always by a factor of at most one: e^-(periods x |u|).
        const double step = std::fabs(u);
        for (const Block& block : blocks_) {
            // The row's flows summed at its own first (or last) flow: 1 + e^-|u|
            // + ... over `count` terms, which expm1 keeps exact near u = 0.
            // A single flow (every dated flow) is its own sum.
            const double periods =
                u > 0 ? block.first - earliest_ : latest_ - block.first - block.count;
            // A factor below e^-746 is zero in a double: the flow adds nothing.
            if (periods * step > kNoFactor) {
                continue;
            }
            // A single flow (every dated flow) is its own sum.
            const double annuity =
                block.count == 1 ? 1.0 : std::expm1(-block.count * step) / std::expm1(-step);
            value += block.amount * std::exp(-periods * step) * annuity;
        }
        return value;
    }

private:
    std::vector<Block> blocks_;
    double atZero_;
    double earliest_ = 0;
    double latest_ = 0;
};

struct Sample {
    double u;
    double value;
};

bool Negative(double value) {
    return value < 0;
}

// The root between two samples of opposite sign, by the program's one rate
// search (log_rate_root.h): the curve gives no slope, so it bisects, down to
// neighbouring doubles at most.
double Bisect(const FlowCurve& curve, Sample a, Sample b) {
    const std::optional<double> root = RefineLogRateRoot(
        [&](double u) {
            return LogRatePoint{u, curve.At(u), std::nullopt};
        },
        LogRatePoint{a.u, a.value, std::nullopt}, LogRatePoint{b.u, b.value, std::nullopt},
        kMaxBisections);
    return root.value_or(std::fabs(a.value) < std::fabs(b.value) ? a.u : b.u);
}

// Where the curve comes closest to zero between two samples either side of a
// sample nearer zero than both (same signs): by golden-section search. Adds
// the two roots when the curve turns out to cross zero there, or the point of
// closest approach when it comes within kCloseEnough.
void LookBetween(const FlowCurve& curve, Sample left, Sample right, std::vector<double>& roots) {
    constexpr double kGolden = 0.6180339887498949;
    double a = left.u;
    double b = right.u;
    Sample inner1{b - kGolden * (b - a), 0};
    Sample inner2{a + kGolden * (b - a), 0};
    inner1.value = curve.At(inner1.u);
    inner2.value = curve.At(inner2.u);
    for (int i = 0; i < kMaxSearchSteps && b - a > 4 * std::numeric_limits<double>::epsilon() *
                                                       std::max(std::fabs(a), std::fabs(b));
         ++i) {
        for (const Sample& inner : {inner1, inner2}) {
            if (inner.value == 0.0) {
                roots.push_back(inner.u);
                return;
            }
            if (Negative(inner.value) != Negative(left.value)) {
                roots.push_back(Bisect(curve, left, inner));
                roots.push_back(Bisect(curve, inner, right));
                return;
            }
        }
        if (std::fabs(inner1.value) < std::fabs(inner2.value)) {
            b = inner2.u;
            inner2 = inner1;
            inner1 = {b - kGolden * (b - a), 0};
            inner1.value = curve.At(inner1.u);
        } else {
            a = inner1.u;
            inner1 = inner2;
            inner2 = {a + kGolden * (b - a), 0};
            inner2.value = curve.At(inner2.u);
        }
    }
    const Sample& closest = std::fabs(inner1.value) < std::fabs(inner2.value) ? inner1 : inner2;
    if (std::fabs(closest.value) <= kCloseEnough) {
        roots.push_back(closest.u);
    }
}

// Samples from kLowestU to kHighestU, through u = 0.
std::vector<Sample> SampleCurve(const FlowCurve& curve) {
    const double finest = 1.0 / (kSamplesPerFeature * std::max(curve.Span(), 1.0));
    std::vector<double> above;
    for (double u = 0; u < kHighestU;) {
        u = std::min(u + std::max(finest, u * kRelativeStep), kHighestU);
        above.push_back(u);
    }
    std::vector<Sample> samples;
    for (double u = 0; u > kLowestU;) {
        u = std::max(u - std::max(finest, -u * kRelativeStep), kLowestU);
        samples.push_back({u, 0});
    }
    std::reverse(samples.begin(), samples.end());
    samples.push_back({0, 0});
    for (const double u : above) {
        samples.push_back({u, 0});
    }
    for (Sample& sample : samples) {
        sample.value = curve.At(sample.u);
    }
    return samples;
}

// Every root over the whole range, from samples close enough together that
// two roots between neighbours show as a dip towards zero.
std::vector<double> AllRoots(const FlowCurve& curve) {
    const std::vector<Sample> samples = SampleCurve(curve);
    std::vector<double> roots;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& here = samples[i];
        if (here.value == 0.0) {
            roots.push_back(here.u);
            continue;
        }
        if (i + 1 < samples.size() && samples[i + 1].value != 0.0 &&
            Negative(samples[i + 1].value) != Negative(here.value)) {
            roots.push_back(Bisect(curve, here, samples[i + 1]));
        }
        if (i > 0 && i + 1 < samples.size()) {
            const Sample& before = samples[i - 1];
            const Sample& after = samples[i + 1];
            const bool sameSigns = before.value != 0.0 && after.value != 0.0 &&
                                   Negative(before.value) == Negative(here.value) &&
                                   Negative(after.value) == Negative(here.value);
            // Strictly below the one before, so that two equal samples look once.
            if (sameSigns && std::fabs(here.value) < std::fabs(before.value) &&
                std::fabs(here.value) <= std::fabs(after.value)) {
                LookBetween(curve, before, after, roots);
            }
        }
    }
    return roots;
}

// The one root of flows that change sign once: on the side of zero whose far
// end has the other sign.
std::vector<double> OnlyRoot(const FlowCurve& curve) {
    const Sample zero{0, curve.At(0)};
    for (const double end : {kLowestU, kHighestU}) {
        const Sample far{end, curve.At(end)};
        if (far.value == 0.0) {
            return {far.u};
        }
        if (Negative(far.value) != Negative(zero.value)) {
            return {Bisect(curve, zero, far)};
        }
    }
    return {};
}

// How often the flows change sign in the order they fall; none when rows
// overlap in time (fractional counts), since their order is then not theirs.
std::optional<int> SignChanges(const std::vector<Block>& blocks) {
    int changes = 0;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (blocks[i].first < blocks[i - 1].first + blocks[i - 1].count) {
            return std::nullopt;
        }
        changes += Negative(blocks[i].amount) != Negative(blocks[i - 1].amount) ? 1 : 0;
    }
    return changes;
}

}  // namespace

std::vector<double> RatesOfFlowRuns(const std::vector<FlowRun>& runs, double plainSum,
                                    std::optional<int> signChanges) {
    if (runs.empty()) {
        return {};
    }
    const FlowCurve curve(runs, plainSum);
    // Flows that change sign once have one rate; a plain sum of zero is a
    // rate of zero, which the samples (through u = 0) find with the others.
    std::vector<double> roots =
        signChanges == 1 && plainSum != 0 ? OnlyRoot(curve) : AllRoots(curve);
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    std::vector<double> rates;
    for (const double u : roots) {
        rates.push_back(std::max(std::expm1(u), std::nextafter(-1.0, 0.0)));
    }
    return rates;
}

std::vector<double> RatesOfReturn(const FlowTable& flows, std::optional<int> lastRow) {
    std::vector<Block> blocks;
    // The plain sum of the flows, exactly: in units of 10^-8, as count and
    // amount each carry four decimals.
    __extension__ using Wide = __int128;
    Wide plainSum = 0;
    const int rows = lastRow ? std::clamp(*lastRow + 1, 0, kFlowTableRows) : 0;
    for (int i = 0; i < rows; ++i) {
        const Flow& flow = flows[i];
        if (flow.count == Currency() || flow.amount == Currency()) {
            continue;
        }
        blocks.push_back(
            {flow.amount.ToDouble(), flow.firstPeriod.ToDouble(), flow.count.ToDouble()});
        plainSum += static_cast<Wide>(flow.count.Units()) * flow.amount.Units();
    }
    constexpr double kUnitsSquared = static_cast<double>(kUnitsPerWhole * kUnitsPerWhole);
    return RatesOfFlowRuns(blocks, static_cast<double>(plainSum) / kUnitsSquared,
                           SignChanges(blocks));
}

}  // namespace quorvex::cashflow
