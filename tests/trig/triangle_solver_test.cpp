/*
 * Checks that SolveTriangle fills the missing parts of a right triangle from exactly two given
 * boxes, and that it throws a CalcError with a readable message for every other input.
 * Table-driven suites run SolveCase and RefusedCase values through TEST_P, with each test named by
 * NameFromCase. A loop over all 32 subsets of the five boxes, built by Given, checks that
 * GivenMask reports the same bits and that each subset either solves or throws its message.
 * PrintTo lets gtest print TriangleTexts in failure output.
 */
#include "trig/triangle_solver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "expect_calc_error.h"

namespace quorvex::trig {

// gtest finds this overload by argument-dependent lookup in the type's namespace. Quoting each box
// keeps empty and blank texts visible in a failure message.
void PrintTo(const TriangleTexts& t, std::ostream* out) {
    *out << "S1 '" << t.side1 << "', S2 '" << t.side2 << "', H '" << t.hypotenuse << "', A1 '"
         << t.angle1 << "', A2 '" << t.angle2 << "'";
}

namespace {

using quorvex::testing::NameFromCase;

// name labels the generated test. Both TriangleTexts are compared whole, so an expected box holds
// the exact text shown, padding included.
struct SolveCase {
    std::string name;
    TriangleTexts given;     // S1, S2, H, A1, A2
    TriangleTexts expected;  // the boxes after solving
};

class Solve : public ::testing::TestWithParam<SolveCase> {};

// Boxes that were given come back unchanged. Only the empty ones are filled.
TEST_P(Solve, FillsTheMissingParts) {
    EXPECT_EQ(SolveTriangle(GetParam().given), GetParam().expected);
}

// The leading number of each name is its mask, with S1 = 1, S2 = 2, H = 4, A1 = 8 and A2 = 16; for
// example, leg one and angle one is 1 + 8 = 9. When no angle is given, the computed angles are
// written as degrees, minutes and seconds separated by two blanks. A decimal angle yields a
// decimal partner, so 30 gives 60.0.
INSTANTIATE_TEST_SUITE_P(
    EveryMask, Solve,
    ::testing::Values(SolveCase{"3 two legs",
                                {"3", "4", "", "", ""},
                                {"3", "4", "5.00", "53  7  48.37", "36  52  11.63"}},
                      SolveCase{"5 leg one and hypotenuse",
                                {"3", "", "5", "", ""},
                                {"3", "4.00", "5", "53  7  48.37", "36  52  11.63"}},
                      SolveCase{"6 leg two and hypotenuse",
                                {"", "4", "5", "", ""},
                                {"3.00", "4", "5", "53  7  48.37", "36  52  11.63"}},
                      SolveCase{"9 leg one and angle one",
                                {"10", "", "", "30", ""},
                                {"10", "5.7735", "11.54701", "30", "60.0"}},
                      SolveCase{"10 leg two and angle one",
                                {"", "5", "", "30", ""},
                                {"8.66025", "5", "10.00", "30", "60.0"}},
                      SolveCase{"12 hypotenuse and angle one",
                                {"", "", "10", "60", ""},
                                {"5.00", "8.66025", "10", "60", "30.0"}},
                      SolveCase{"17 leg one and angle two",
                                {"10", "", "", "", "60"},
                                {"10", "5.7735", "11.54701", "30", "60"}},
                      SolveCase{"18 leg two and angle two",
                                {"", "5", "", "", "60"},
                                {"8.66025", "5", "10.00", "30", "60"}},
                      SolveCase{"20 hypotenuse and angle two",
                                {"", "", "10", "", "30"},
                                {"5.00", "8.66025", "10", "60", "30"}}),
    NameFromCase());

// A given angle containing blanks is read as degrees, minutes and seconds, and its partner is
// written in that form. Lengths keep any blanks or commas they were typed with, so 1 000 reads as
// 1000.
INSTANTIATE_TEST_SUITE_P(
    Notations, Solve,
    ::testing::Values(SolveCase{"angle one in degrees minutes seconds",
                                {"10", "", "", "30 0 0", ""},
                                {"10", "5.7735", "11.54701", "30 0 0", "60  0  0"}},
                      SolveCase{"angle two in degrees minutes seconds",
                                {"10", "", "", "", "60 0 0"},
                                {"10", "5.7735", "11.54701", "30  0  0", "60 0 0"}},
                      SolveCase{"angle two with a fraction",
                                {"", "", "10", "", "30.5"},
                                {"5.07538", "8.61629", "10", "59.5", "30.5"}},
                      SolveCase{"half a degree as minutes",
                                {"", "", "10", "0 30 0", ""},
                                {"9.99962", "0.08727", "10", "0 30 0", "89  30  0"}},
                      SolveCase{"a zero box is not given and is overwritten",
                                {"3", "4", "0", "", ""},
                                {"3", "4", "5.00", "53  7  48.37", "36  52  11.63"}},
                      SolveCase{"blanks inside a length",
                                {"1 000", "1 000", "", "", ""},
                                {"1 000", "1 000", "1414.21356", "45  0  0", "45  0  0"}},
                      SolveCase{"grouped thousands in a length",
                                {"1,000", "1,000", "", "", ""},
                                {"1,000", "1,000", "1414.21356", "45  0  0", "45  0  0"}}),
    NameFromCase());

// The five parts, filled for the bits of `mask` with a consistent triangle.
TriangleTexts Given(int mask) {
    // These values form a near-consistent 3-4-5 triangle, so every two-part mask picks parts that
    // can be solved without a refusal.
    const TriangleTexts all{"3", "4", "5", "53.13", "36.87"};
    TriangleTexts texts;
    for (const TrianglePart part : kTriangleParts) {
        if (mask & static_cast<int>(part))
            texts[part] = all[part];
    }
    return texts;
}

TEST(SolveMasks, EveryOtherMaskHasItsMessage) {
    using quorvex::testing::ThrowsCalcError;
    const std::string tooFew = "You must enter at least two parameters.";
    const std::string noLength = "You must enter a side or a hypotenuse.";
    const std::string tooMany = "You have entered too many parameters.  Please remove one.";
    // The 32 masks are every subset of the five boxes. All ten masks with exactly two bits are
    // listed by name below, so the default branch holds every mask with three or more bits.
    for (int mask = 0; mask < 32; ++mask) {
        const TriangleTexts given = Given(mask);
        // This checks that Given and GivenMask agree on the bit of each part before the switch
        // relies on the mask.
        ASSERT_EQ(GivenMask(given), mask);
        switch (mask) {
            case 3:
            case 5:
            case 6:
            case 9:
            case 10:
            case 12:
            case 17:
            case 18:
            case 20: {
                // Only the emptiness of the solved boxes is checked here. Their exact texts are
                // covered by the EveryMask suite.
                const TriangleTexts solved = SolveTriangle(given);
                for (const TrianglePart part : kTriangleParts)
                    EXPECT_FALSE(solved[part].empty()) << "mask " << mask;
                break;
            }
            // No box or a single box counts as too few, whichever box it is.
            case 0:
            case 1:
            case 2:
            case 4:
            case 8:
            case 16:
                EXPECT_TRUE(ThrowsCalcError([&] { return SolveTriangle(given); }, tooFew))
                    << "mask " << mask;
                break;
            // Mask 24 is both angles and no length, which leaves the triangle's size undetermined.
            case 24:
                EXPECT_TRUE(ThrowsCalcError([&] { return SolveTriangle(given); }, noLength));
                break;
            default:
                EXPECT_TRUE(ThrowsCalcError([&] { return SolveTriangle(given); }, tooMany))
                    << "mask " << mask;
        }
    }
}

// A solved triangle has all five boxes filled, mask 31, so solving it again counts as too many
// parameters.
TEST(SolveMasks, ASecondSolveHasTooManyParts) {
    const TriangleTexts solved = SolveTriangle({"3", "4", "", "", ""});
    EXPECT_TRUE(quorvex::testing::ThrowsCalcError(
        [&] { return SolveTriangle(solved); },
        "You have entered too many parameters.  Please remove one."));
}

struct RefusedCase {
    std::string name;
    TriangleTexts given;
    std::string message;  // a part of the message
};

class Refuse : public ::testing::TestWithParam<RefusedCase> {};

// Only part of the message is matched, so the quoted text in each case need not be the whole
// message.
TEST_P(Refuse, ExplainsWhy) {
    EXPECT_TRUE(quorvex::testing::ThrowsCalcErrorContaining(
        [&] { return SolveTriangle(GetParam().given); }, GetParam().message));
}

// Sides must be strictly shorter than the hypotenuse, and angles must lie strictly between 0 and
// 90. Pasted minus signs reach the solver because they never pass through key filtering. For the
// last case, 1e308 times tan 89°, about 57, is beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Impossible, Refuse,
    ::testing::Values(
        RefusedCase{"leg one longer than the hypotenuse",
                    {"6", "", "5", "", ""},
                    "shorter than the hypotenuse"},
        RefusedCase{"leg two as long as the hypotenuse",
                    {"", "5", "5", "", ""},
                    "shorter than the hypotenuse"},
        RefusedCase{
            "angle two of ninety with leg two", {"", "5", "", "", "90"}, "between 0 and 90"},
        RefusedCase{
            "angle one of ninety with leg one", {"10", "", "", "90", ""}, "between 0 and 90"},
        RefusedCase{"angle one past ninety", {"", "", "10", "120", ""}, "between 0 and 90"},
        RefusedCase{"a pasted negative angle", {"10", "", "", "-30", ""}, "between 0 and 90"},
        RefusedCase{"minutes that round the angle to zero",
                    {"10", "", "", "0 0 0.01", ""},
                    "between 0 and 90"},
        RefusedCase{"a pasted negative side", {"-3", "4", "", "", ""}, "greater than zero"},
        RefusedCase{
            "unreadable minutes", {"10", "", "", "30 x 0", ""}, "\"30 x 0\" is not an angle"},
        RefusedCase{
            "degrees past the 16-bit range", {"10", "", "", "", "70000 0 0"}, "is not an angle"},
        RefusedCase{"a hypotenuse past the range of numbers",
                    {"1.7e308", "1.7e308", "", "", ""},
                    "Overflow."},
        RefusedCase{"a leg past the range of numbers", {"1e308", "", "", "89", ""}, "Overflow."}),
    NameFromCase());

}  // namespace
}  // namespace quorvex::trig
