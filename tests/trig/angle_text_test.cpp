/*
 * Tests the angle texts of the trig window. DegreesToDms writes a decimal angle as degrees,
 * minutes and seconds, separated by two spaces. DmsToDegrees reads up to three blank-separated
 * parts back into decimal degrees. ConversionText shows each of the two angle boxes in its other
 * notation with its radians. Parts that are no numbers raise a calc error naming them.
 */
#include "trig/angle_text.h"

#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "expect_calc_error.h"

namespace quorvex::trig {
namespace {

using quorvex::testing::NameFromCase;

struct AngleCase {
    std::string name;
    std::string text;
    std::string expected;
};

class ToDms : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ToDms, WritesDegreesMinutesSeconds) {
    EXPECT_EQ(DegreesToDms(GetParam().text), GetParam().expected);
}

// 30.2556: 0.2556 × 60 = 15.336 minutes, and 0.336 × 60 = 20.16 seconds. In 30.9999, 0.9999 of a
// degree is 59.994 minutes, written as 60 minutes less 0.36 seconds. -30.5 starts from -31, with
// 0.5 left as 30 minutes.
INSTANTIATE_TEST_SUITE_P(
    Angles, ToDms,
    ::testing::Values(
        AngleCase{"whole degrees", "45", "45  0  0"},
        AngleCase{"half a degree is thirty minutes", "12.5", "12  30  0"},
        AngleCase{"seconds with decimals", "30.2556", "30  15  20.16"},
        AngleCase{"seconds that round to a full minute", "30.9999", "30  60  -0.36"},
        AngleCase{"below one degree", "0.25", "0  15  0"},
        AngleCase{"negative angles count down from the lower degree", "-30.5", "-31  30  0"},
        AngleCase{"a plain text of a computed angle", "53.130102354156", "53  7  48.37"}),
    NameFromCase());

class ToDegrees : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ToDegrees, WritesDecimalDegrees) {
    EXPECT_EQ(DmsToDegrees(GetParam().text), GetParam().expected);
}

// 30 15 20 is 30 + 15/60 + 20/3600 = 30.255555…, written "30.25556". A whole result keeps ".0",
// and "30 15.6" rounds to 16 minutes, giving 30.26667.
INSTANTIATE_TEST_SUITE_P(
    Angles, ToDegrees,
    ::testing::Values(AngleCase{"degrees minutes seconds", "30 15 20", "30.25556"},
                      AngleCase{"no seconds", "30 15", "30.25"},
                      AngleCase{"degrees alone", "30", "30.0"},
                      AngleCase{"the window's own spacing", "53  7  48.37", "53.1301"},
                      AngleCase{"seconds with decimals", "30 15 20.16", "30.2556"},
                      AngleCase{"degrees round to whole halves to even", "30.5 0 0", "30.0"},
                      AngleCase{"minutes round to whole", "30 15.6", "30.26667"},
                      AngleCase{"anything after the seconds is ignored", "30 15 20 north",
                                "30.25556"},
                      AngleCase{"blanks before the degrees are skipped", "  30 15", "30.25"},
                      AngleCase{"nothing is zero", "", "0.0"}),
    NameFromCase());

// Refusal text quotes the offending part; out-of-range degrees or seconds also fail.
TEST(ToDegrees, RefusesPartsThatAreNoNumbers) {
    using quorvex::testing::ThrowsCalcErrorContaining;
    EXPECT_TRUE(ThrowsCalcErrorContaining([] { return DmsToDegrees("30 x 0"); }, "x"));
    EXPECT_TRUE(ThrowsCalcErrorContaining([] { return DmsToDegrees("thirty"); }, "thirty"));
    // Degrees and minutes are 16-bit whole numbers.
    EXPECT_TRUE(ThrowsCalcErrorContaining([] { return DmsToDegrees("40000 0 0"); }, ""));
    EXPECT_TRUE(ThrowsCalcErrorContaining([] { return DmsToDegrees("0 0 1e300"); }, ""));
    // DegreesToDms takes one decimal number only, so a two-part text is refused whole.
    EXPECT_TRUE(ThrowsCalcErrorContaining([] { return DegreesToDms("30 15"); }, "30 15"));
}

// 30.25556 becomes 30 15 20.02 and comes back to 30.25556, so the trip holds to five decimals.
TEST(Dms, ConvertsBackAndForthToFiveDecimals) {
    for (const char* angle : {"30.25556", "0.5", "89.99", "44.5", "12.34567"}) {
        EXPECT_EQ(DmsToDegrees(DegreesToDms(angle)), angle) << angle;
    }
}

struct ConversionCase {
    std::string name;
    std::string angle1;
    std::string angle2;
    std::string expected;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ShowsEachAngleInItsOtherNotation) {
    EXPECT_EQ(ConversionText(GetParam().angle1, GetParam().angle2), GetParam().expected);
}

// Lines are "Angle X = " with the other notation, a tab, then radians to six decimals, joined by
// CR LF; for example 30° gives 0.523599. An empty box leaves only its tab. An unreadable angle
// shows nothing with radians 0.0, while the other box still converts.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Conversion,
    ::testing::Values(ConversionCase{"decimal angles", "30", "60.0",
                                     "Angle A = 30  0  0\tRadians = 0.523599\r\n"
                                     "Angle B = 60  0  0\tRadians = 1.047198"},
                      ConversionCase{"solved from two sides", "53  7  48.37", "36  52  11.63",
                                     "Angle A = 53.1301\tRadians = 0.927295\r\n"
                                     "Angle B = 36.8699\tRadians = 0.643501"},
                      ConversionCase{"each in its own notation", "45.5", "44 30 0",
                                     "Angle A = 45  30  0\tRadians = 0.794125\r\n"
                                     "Angle B = 44.5\tRadians = 0.776672"},
                      ConversionCase{"one angle", "30 15 20", "",
                                     "Angle A = 30.25556\tRadians = 0.528059\r\n\t"},
                      ConversionCase{"no angles", "", "", "\t\r\n\t"},
                      ConversionCase{"an unreadable angle", "30 x", "60",
                                     "Angle A = \tRadians = 0.0\r\n"
                                     "Angle B = 60  0  0\tRadians = 1.047198"}),
    NameFromCase());

}  // namespace
}  // namespace quorvex::trig
