/*
 * Tests the fixed-point Currency, counted in units of 1/10000 of an amount (1.0 is 10000 units).
 * They cover rounding in from a double, conversion back out, exact sums, and arithmetic that
 * throws CalcError on 64-bit overflow. A failed compound assignment leaves its target unchanged.
 * Refusals are checked by message through ThrowsCalcError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/calc_error.h"
#include "core/currency.h"
#include "expect_calc_error.h"

namespace quorvex {
namespace {

using testing::ThrowsCalcError;

// Held as amounts, these ends are -922,337,203,685,477.5808 and 922,337,203,685,477.5807.
constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinUnits = std::numeric_limits<std::int64_t>::min();

TEST(Currency, FromDoubleRoundsTheAmountAsWritten) {
    const struct {
        double value;
        std::int64_t units;
    } cases[] = {
        {0, 0},
        {1, 10000},
        {-1234.5678, -12345678},
        {0.1 + 0.2, 3000},
        // Halves away from zero, on the decimal amount: each of these is held
        // just below what was typed, and still rounds up.
        {2.00005, 20001},
        {-2.00005, -20001},
        {0.00015, 2},
        {1234.56785, 12345679},
        {1.00005, 10001},
        {0.00005, 1},
        {-0.00005, -1},
        // Below a half.
        {0.000049999, 0},
        {1.23454999, 12345},
        {1e-300, 0},
        {-1e-300, 0},
        // Near the ends of the 64-bit range.
        {922337203685477.5, 9223372036854775000},
        {-922337203685477.5, -9223372036854775000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Units() exposes the raw count, so each case checks the exact rounding, not a double
        // comparison.
        EXPECT_EQ(Currency::FromDouble(c.value).Units(), c.units);
    }
}

TEST(Currency, FromDoubleRefusesWhatDoesNotFit) {
    // 922337203685477.7 lies just past the largest amount of 922337203685477.5807. NaN and
    // infinity are refused with the same message.
    for (const double bad :
         {1e15, -1e15, 922337203685477.7, 1e300, std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(ThrowsCalcError([&] { Currency::FromDouble(bad); }, "Overflow.")) << bad;
    }
}

TEST(Currency, ToDoubleGivesTheNearestDouble) {
    EXPECT_EQ(Currency::FromDouble(1234.5678).ToDouble(), 1234.5678);
    EXPECT_EQ(Currency::FromDouble(0.1).ToDouble(), 0.1);
    EXPECT_EQ(Currency::FromUnits(-1).ToDouble(), -0.0001);
    // Past 2^53 units the units alone do not fit a double: the amount is still
    // rounded once, so a whole amount stays whole.
    EXPECT_EQ(Currency::FromUnits(5'577'777'772'712'040'000).ToDouble(), 557'777'777'271'204.0);
    EXPECT_EQ(Currency::FromUnits(9'007'199'254'740'993).ToDouble(), 900'719'925'474.0992);
    EXPECT_EQ(Currency::FromUnits(std::numeric_limits<std::int64_t>::min()).ToDouble(),
              -922'337'203'685'477.5808);
}

TEST(Currency, SumsDoNotDrift) {
    Currency total;
    for (int i = 0; i < 1000; ++i) {
        // 0.1 has no exact double, but each conversion yields exactly 1000 units. So 1000
        // additions give 1,000,000 units, and taking 999999 units away leaves 1.
        total += Currency::FromDouble(0.1);
    }
    EXPECT_EQ(total, Currency::FromUnits(1000 * 1000));
    total -= Currency::FromDouble(99.9999);
    EXPECT_EQ(total.Units(), 1);
}

TEST(Currency, ArithmeticAndOrder) {
    const Currency a = Currency::FromUnits(12345);
    const Currency b = Currency::FromUnits(-345);
    EXPECT_EQ((a + b).Units(), 12000);
    EXPECT_EQ((a - b).Units(), 12690);
    EXPECT_EQ((-a).Units(), -12345);
    EXPECT_EQ((a * 3).Units(), 37035);
    EXPECT_EQ((b * -2).Units(), 690);
    EXPECT_LT(b, a);
    EXPECT_GT(a, Currency());
}

TEST(Currency, ArithmeticOverflowThrows) {
    const Currency max = Currency::FromUnits(kMaxUnits);
    const Currency min = Currency::FromUnits(kMinUnits);
    const Currency one = Currency::FromUnits(1);
    EXPECT_THROW(max + one, CalcError);
    EXPECT_THROW(min - one, CalcError);
    // The negation and the multiplication by -1 overflow because the magnitude of the minimum is
    // one more than the maximum.
    EXPECT_THROW(-min, CalcError);
    EXPECT_THROW(min * -1, CalcError);
    // The maximum is odd, so twice (max/2 + 1) is max + 1.
    EXPECT_THROW(Currency::FromUnits(kMaxUnits / 2 + 1) * 2, CalcError);
    Currency total = max;
    EXPECT_THROW(total += one, CalcError);
    EXPECT_EQ(total, max) << "a failed sum leaves the total as it was";
    // Subtracting the minimum adds 2^63 units to a total already at the maximum.
    EXPECT_THROW(total -= min, CalcError);
    // The edges themselves are fine.
    EXPECT_EQ((-max).Units(), kMinUnits + 1);
    EXPECT_EQ((min + max).Units(), -1);
}

}  // namespace
}  // namespace quorvex
