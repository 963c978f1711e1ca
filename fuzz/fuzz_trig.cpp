// The trigonometry window's readers: angle texts and the right-triangle solver.
// The choice byte picks the reader:
//   even  two angle texts on two lines: the conversions between decimal degrees
//         and degrees, minutes and seconds
//   odd   the five boxes (S1, S2, H, A1, A2) one a line: SolveTriangle
//
// Properties: the conversion box's text is always written; a decimal angle
// written as degrees, minutes and seconds reads back within the hundredth of a
// second and the five decimals shown; a triangle solved keeps the given boxes,
// and its parts fit one right triangle: the hypotenuse is that of the legs, the
// angles add up to 90 degrees and, for a triangle of some size, the legs are
// the hypotenuse times the sines of the angles opposite them.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/number_text.h"
#include "fuzz_support.h"
#include "trig/angle_text.h"
#include "trig/triangle_solver.h"

using namespace quorvex;
using namespace quorvex::fuzz;
using namespace quorvex::trig;

namespace {

void ConvertAngles(std::string_view text) {
    const auto fields = Fields(text, 2);
    ConversionText(fields[0], fields[1]);
    if (!IsNumberText(fields[0])) {
        return;
    }
    const double degrees = NumberFromText(fields[0]);
    std::string dms;
    std::string back;
    try {
        dms = DegreesToDms(fields[0]);
        back = DmsToDegrees(dms);
    } catch (const CalcError&) {
        return;  // degrees beyond the 16 bits of the degrees part
    }
    // Five decimals of a degree and a hundredth of a second.
    Require(std::fabs(NumberFromText(back) - degrees) <= 7e-6 + 1e-14 * std::fabs(degrees),
            "an angle reads back from degrees, minutes and seconds",
            Quoted(fields[0]) + " -> " + Quoted(dms) + " -> " + Quoted(back));
}

// An angle box as the solver reads it.
double AngleValue(const std::string& text) {
    return IsNumberText(text) ? NumberFromText(text) : NumberFromText(DmsToDegrees(text));
}

void Solve(std::string_view text) {
    const auto fields = Fields(text, 5);
    const TriangleTexts given{fields[0], fields[1], fields[2], fields[3], fields[4]};
    TriangleTexts solved;
    try {
        solved = SolveTriangle(given);
    } catch (const CalcError&) {
        return;
    }
    const int mask = GivenMask(given);
    const std::string what = Quoted(fields[0]) + " " + Quoted(fields[1]) + " " + Quoted(fields[2]) +
                             " " + Quoted(fields[3]) + " " + Quoted(fields[4]);
    for (const TrianglePart part : kTriangleParts) {
        if (mask & static_cast<int>(part)) {
            Require(solved[part] == given[part], "a given box stays as typed", what);
        }
    }
    const double s1 = BoxValue(solved.side1);
    const double s2 = BoxValue(solved.side2);
    const double h = BoxValue(solved.hypotenuse);
    const double a1 = AngleValue(solved.angle1);
    const double a2 = AngleValue(solved.angle2);
    const std::string shown = what + " solved as " + solved.side1 + " | " + solved.side2 + " | " +
                              solved.hypotenuse + " | " + solved.angle1 + " | " + solved.angle2;

    // Lengths show at least five decimals' worth (or 15 significant digits).
    Require(std::fabs(std::hypot(s1, s2) - h) <= 3e-5 + 1e-12 * h,
            "the hypotenuse is that of the legs", shown);
    Require(std::fabs(a1 + a2 - 90) <= 2e-5, "the angles add up to 90 degrees", shown);
    if (h >= 1 && h < 1e12) {
        Require(std::fabs(s2 - h * std::sin(DegreesToRadians(a1))) <= 1e-4 * h &&
                    std::fabs(s1 - h * std::sin(DegreesToRadians(a2))) <= 1e-4 * h,
                "a leg is the hypotenuse times the sine of the angle opposite", shown);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    if (input.choice % 2 == 0) {
        ConvertAngles(input.rest);
    } else {
        Solve(input.rest);
    }
    return 0;
}
