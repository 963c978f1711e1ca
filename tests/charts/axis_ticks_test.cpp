/*
 * Checks the chart axes and line thinning. RoundAxis spans a value range with round labelled
 * steps, YearAxis ticks on the first of January, and Thinned cuts a long line down while keeping
 * its ends, its peaks and its x order.
 */
#include "charts/axis_ticks.h"
#include "charts/line_thinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace quorvex::charts {
namespace {

TEST(AxisTicks, RoundAxisCoversTheRangeAtRoundSteps) {
    const Axis axis = RoundAxis("Balance", -1234, 98765, 8, MoneyTick);
    EXPECT_LE(axis.min, -1234);
    EXPECT_GE(axis.max, 98765);
    ASSERT_GE(axis.ticks.size(), 3u);
    EXPECT_LE(axis.ticks.size(), 9u);
    // With at most 8 steps asked for, -1234 to 98765 is covered in steps of 20,000 from -20,000 to
    // 100,000, which makes seven ticks. Negative money is shown in parentheses.
    EXPECT_EQ(axis.ticks.front().label, "($20,000)");
    EXPECT_EQ(axis.ticks[1].label, "$0");
    EXPECT_EQ(axis.ticks.back().label, "$100,000");
    // A range without width, one narrower than its values' precision, and one
    // without end still get a short axis.
    for (const auto& [low, high] :
         {std::pair{5.0, 5.0}, std::pair{1e6, 1e6 + 1e-9}, std::pair{0.0, 1e-320},
          std::pair{-1e308, 1e308}, std::pair{0.0, std::numeric_limits<double>::infinity()}}) {
        const Axis odd = RoundAxis("x", low, high, 8, PercentTick);
        EXPECT_GT(odd.ticks.size(), 1u) << low << " " << high;
        EXPECT_LE(odd.ticks.size(), 12u) << low << " " << high;
    }
    EXPECT_EQ(PercentTick(12.5), "12.5%");
    EXPECT_EQ(PercentTick(-3), "-3%");
}

TEST(AxisTicks, YearAxisTicksOnNewYearsDays) {
    // From mid-2027 to February 2030 the axis widens to whole years, 2027 to 2031, with one tick
    // each.
    const Axis few = YearAxis("Date", MakeDate(2027, 7, 15), MakeDate(2030, 2, 1), 8);
    ASSERT_EQ(few.ticks.size(), 5u);
    EXPECT_EQ(few.ticks.front().value, MakeDate(2027, 1, 1));
    EXPECT_EQ(few.ticks.front().label, "2027");
    EXPECT_EQ(few.ticks.back().label, "2031");
    EXPECT_EQ(few.min, MakeDate(2027, 1, 1));
    EXPECT_EQ(few.max, MakeDate(2031, 1, 1));
    // Over 400 years the ticks must lie more than a year apart, so that no more than 8 remain.
    const Axis many = YearAxis("Date", MakeDate(2000, 1, 1), MakeDate(2400, 1, 1), 8);
    EXPECT_LE(many.ticks.size(), 8u);
    EXPECT_EQ(many.ticks.front().label, "2000");
}

TEST(AxisTicks, ThinnedLineKeepsEndsAndPeaks) {
    std::vector<Point> points;
    for (int i = 0; i < 100'000; ++i)
        points.push_back({double(i), i == 54'321 ? 1e9 : double(i % 7)});
    const std::vector<Point> thin = Thinned(points, 500);
    EXPECT_LE(thin.size(), 2000u);
    EXPECT_EQ(thin.front(), points.front());
    EXPECT_EQ(thin.back(), points.back());
    EXPECT_NE(std::find(thin.begin(), thin.end(), points[54'321]), thin.end());
    for (std::size_t i = 1; i < thin.size(); ++i)
        EXPECT_LT(thin[i - 1].x, thin[i].x);
    // A line already under the target is returned whole.
    EXPECT_EQ(Thinned({{0, 1}, {1, 2}}, 500).size(), 2u);
}

}  // namespace
}  // namespace quorvex::charts
