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

double BoxValue(const std::string& text, const Locale& forms) {
    // A whole-text number counts as it reads, so "1,000" is a thousand rather
    // than the 1 before its comma.
    if (IsNumberText(text, forms))
        return NumberFromText(text, forms);
    std::string withoutBlanks;
    for (const char c : text) {
        if (c != ' ')
            withoutBlanks += c;
    }
    return LeadingValue(withoutBlanks, forms);
}

int GivenMask(const TriangleTexts& texts, const Locale& forms) {
    int mask = 0;
    for (const TrianglePart part : kTriangleParts) {
        if (BoxValue(texts[part], forms) != 0)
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
double SideOf(const std::string& text, const Locale& forms) {
    const double side = BoxValue(text, forms);
    if (!(side > 0))
        throw CalcError("A side must be greater than zero.");
    return Checked(side);
}

// A given angle in decimal degrees, strictly between 0 and 90.
double AngleOf(const std::string& text, const Locale& forms) {
    double angle = 0;
    if (IsNumberText(text, forms)) {
        angle = BoxValue(text, forms);
    } else {
        try {
            angle = NumberFromText(DmsToDegrees(text, forms), forms);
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

std::string SideText(double side, const Locale& forms) {
    return FormatValue(Checked(side), "0.00###", forms);
}

std::string DmsText(double degrees, const Locale& forms) {
    return DegreesToDms(PlainText(Checked(degrees), forms), forms);
}

// An angle worked out from the other one, in the notation the other was
// entered in: decimal when that reads as a number, else degrees, minutes and
// seconds.
std::string FollowingNotation(double degrees, const std::string& otherText, bool decimalAsPlainText,
                              const Locale& forms) {
    if (!IsNumberText(otherText, forms))
        return DmsText(degrees, forms);
    return decimalAsPlainText ? PlainText(degrees, forms) : FormatValue(degrees, "0.0####", forms);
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
void SolveFromAngle1(int lengthMask, double a1, TriangleTexts& out, const Locale& forms) {
    const double radians = DegreesToRadians(a1);
    switch (lengthMask) {
        case 1: {
            const double s1 = SideOf(out.side1, forms);
            const double s2 = Checked(s1 * std::tan(radians));
            const double h = Hypotenuse(s2, s1);
            out.side2 = SideText(s2, forms);
            out.hypotenuse = SideText(h, forms);
            break;
        }
        case 2: {
            const double s2 = SideOf(out.side2, forms);
            const double s1 = Checked(s2 / std::tan(radians));
            const double h = Hypotenuse(s1, s2);
            out.side1 = SideText(s1, forms);
            out.hypotenuse = SideText(h, forms);
            break;
        }
        default: {
            const double h = SideOf(out.hypotenuse, forms);
            const double s1 = Checked(h * std::cos(radians));
            const double s2 = OtherLeg(h, s1);
            out.side1 = SideText(s1, forms);
            out.side2 = SideText(s2, forms);
            break;
        }
    }
}

}  // namespace

TriangleTexts SolveTriangle(const TriangleTexts& texts, const Locale& forms) {
    const int mask = GivenMask(texts, forms);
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
            s1 = SideOf(texts.side1, forms);
            s2 = SideOf(texts.side2, forms);
            out.hypotenuse = SideText(Hypotenuse(s1, s2), forms);
        } else if (lengthMask == 5) {
            s1 = SideOf(texts.side1, forms);
            const double h = SideOf(texts.hypotenuse, forms);
            CheckLeg(s1, h);
            s2 = OtherLeg(h, s1);
            out.side2 = SideText(s2, forms);
        } else {
            s2 = SideOf(texts.side2, forms);
            const double h = SideOf(texts.hypotenuse, forms);
            CheckLeg(s2, h);
            s1 = OtherLeg(h, s2);
            out.side1 = SideText(s1, forms);
        }
        const double a1 = AtanDegrees(s2 / s1);
        const double a2 = lengthMask == 3 ? AtanDegrees(s1 / s2) : kRightAngle - a1;
        out.angle1 = DmsText(a1, forms);
        out.angle2 = DmsText(a2, forms);
        return out;
    }

    double a1 = 0;
    if (angleMask == static_cast<int>(TrianglePart::Angle1)) {
        a1 = AngleOf(texts.angle1, forms);
        out.angle2 = FollowingNotation(kRightAngle - a1, texts.angle1, false, forms);
    } else {
        a1 = kRightAngle - AngleOf(texts.angle2, forms);
        out.angle1 = FollowingNotation(a1, texts.angle2, true, forms);
    }
    SolveFromAngle1(lengthMask, a1, out, forms);
    return out;
}

}  // namespace quorvex::trig
