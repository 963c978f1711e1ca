#include "trig/triangle_solver.h"

#include <bit>
#include <cmath>

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/quoted_text.h"
#include "trig/angle_text.h"

namespace quorvex::trig {

std::string& TriangleTexts::operator[](TrianglePart part) {
    switch (part) {
        case TrianglePart::Side1:
            return side1;
        case TrianglePart::Side2:
            return side2;
        case TrianglePart::Hypotenuse:
            return hypotenuse;
        case TrianglePart::Angle1:
            return angle1;
        case TrianglePart::Angle2:
            break;
    }
    return angle2;
}

const std::string& TriangleTexts::operator[](TrianglePart part) const {
    return const_cast<TriangleTexts&>(*this)[part];
}

double BoxValue(const std::string& text) {
    // A whole-text number counts as it reads, so "1,000" is a thousand rather
    // than the 1 before its comma.
    if (IsNumberText(text))
        return NumberFromText(text);
    std::string withoutBlanks;
    for (const char c : text) {
        if (c != ' ')
            withoutBlanks += c;
    }
    return LeadingValue(withoutBlanks);
}

int GivenMask(const TriangleTexts& texts) {
    int mask = 0;
    for (const TrianglePart part : kTriangleParts) {
        if (BoxValue(texts[part]) != 0)
            mask += static_cast<int>(part);
    }
    return mask;
}

namespace {

constexpr double kRightAngle = 90;

double Checked(double value) {
    if (!std::isfinite(value))
        throw CalcError("Overflow.");
    return value;
}

// A given length: a positive number.
double SideOf(const std::string& text) {
    const double side = BoxValue(text);
    if (!(side > 0))
        throw CalcError("A side must be greater than zero.");
    return Checked(side);
}

// A given angle in decimal degrees, strictly between 0 and 90.
double AngleOf(const std::string& text) {
    double angle = 0;
    if (IsNumberText(text)) {
        angle = BoxValue(text);
    } else {
        try {
            angle = NumberFromText(DmsToDegrees(text));
        } catch (const CalcError&) {
            throw CalcError(QuotedText(text) +
                            " is not an angle. Enter degrees, minutes and seconds separated "
                            "by blanks, or decimal degrees.");
        }
    }
    if (!(angle > 0 && angle < kRightAngle))
        throw CalcError("An angle must lie between 0 and 90 degrees.");
    return angle;
}

// A leg and the hypotenuse: the leg must be the shorter.
void CheckLeg(double leg, double hypotenuse) {
    if (!(leg < hypotenuse))
        throw CalcError("A side must be shorter than the hypotenuse.");
}

// The other leg by Pythagoras, written so that large lengths do not overflow
// in their squares.
double OtherLeg(double hypotenuse, double leg) {
    return Checked(std::sqrt((hypotenuse - leg) * (hypotenuse + leg)));
}

double Hypotenuse(double leg1, double leg2) {
    return Checked(std::hypot(leg1, leg2));
}

double AtanDegrees(double ratio) {
    return RadiansToDegrees(std::atan(ratio));
}

std::string SideText(double side) {
    return FormatValue(Checked(side), "0.00###");
}

std::string DmsText(double degrees) {
    return DegreesToDms(PlainText(Checked(degrees)));
}

// An angle worked out from the other one, in the notation the other was
// entered in: decimal when that reads as a number, else degrees, minutes and
// seconds.
std::string FollowingNotation(double degrees, const std::string& otherText,
                              bool decimalAsPlainText) {
    if (!IsNumberText(otherText))
        return DmsText(degrees);
    return decimalAsPlainText ? PlainText(degrees) : FormatValue(degrees, "0.0####");
}

[[noreturn]] void RefuseMask(int mask) {
    if (std::popcount(static_cast<unsigned>(mask)) < 2)
        throw CalcError("You must enter at least two parameters.");
    if (mask == static_cast<int>(TrianglePart::Angle1) + static_cast<int>(TrianglePart::Angle2))
        throw CalcError("You must enter a side or a hypotenuse.");
    throw CalcError("You have entered too many parameters.  Please remove one.");
}

// Masks 9, 10 and 12 (and 17, 18, 20 after A1 is known): a length and A1
// give the other two lengths; A2 is written only when it was not given.
void SolveFromAngle1(int lengthMask, double a1, TriangleTexts& out) {
    const double radians = DegreesToRadians(a1);
    switch (lengthMask) {
        case 1: {
            const double s1 = SideOf(out.side1);
            const double s2 = Checked(s1 * std::tan(radians));
            const double h = Hypotenuse(s2, s1);
            out.side2 = SideText(s2);
            out.hypotenuse = SideText(h);
            break;
        }
        case 2: {
            const double s2 = SideOf(out.side2);
            const double s1 = Checked(s2 / std::tan(radians));
            const double h = Hypotenuse(s1, s2);
            out.side1 = SideText(s1);
            out.hypotenuse = SideText(h);
            break;
        }
        default: {
            const double h = SideOf(out.hypotenuse);
            const double s1 = Checked(h * std::cos(radians));
            const double s2 = OtherLeg(h, s1);
            out.side1 = SideText(s1);
            out.side2 = SideText(s2);
            break;
        }
    }
}

}  // namespace

TriangleTexts SolveTriangle(const TriangleTexts& texts) {
    const int mask = GivenMask(texts);
    const int lengthMask = mask & 7;
    const int angleMask = mask & 24;
    // Two parts, at least one of them a length.
    if (std::popcount(static_cast<unsigned>(mask)) != 2 || lengthMask == 0)
        RefuseMask(mask);

    // Everything is worked out on a copy: a refusal part-way leaves the boxes
    // as they were.
    TriangleTexts out = texts;
    if (angleMask == 0) {
        // Two lengths: the third by Pythagoras, the angles by the arctangent.
        double s1 = 0;
        double s2 = 0;
        if (lengthMask == 3) {
            s1 = SideOf(texts.side1);
            s2 = SideOf(texts.side2);
            out.hypotenuse = SideText(Hypotenuse(s1, s2));
        } else if (lengthMask == 5) {
            s1 = SideOf(texts.side1);
            const double h = SideOf(texts.hypotenuse);
            CheckLeg(s1, h);
            s2 = OtherLeg(h, s1);
            out.side2 = SideText(s2);
        } else {
            s2 = SideOf(texts.side2);
            const double h = SideOf(texts.hypotenuse);
            CheckLeg(s2, h);
            s1 = OtherLeg(h, s2);
            out.side1 = SideText(s1);
        }
        const double a1 = AtanDegrees(s2 / s1);
        const double a2 = lengthMask == 3 ? AtanDegrees(s1 / s2) : kRightAngle - a1;
        out.angle1 = DmsText(a1);
        out.angle2 = DmsText(a2);
        return out;
    }

    double a1 = 0;
    if (angleMask == static_cast<int>(TrianglePart::Angle1)) {
        a1 = AngleOf(texts.angle1);
        out.angle2 = FollowingNotation(kRightAngle - a1, texts.angle1, false);
    } else {
        a1 = kRightAngle - AngleOf(texts.angle2);
        out.angle1 = FollowingNotation(a1, texts.angle2, true);
    }
    SolveFromAngle1(lengthMask, a1, out);
    return out;
}

}  // namespace quorvex::trig
