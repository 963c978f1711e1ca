#pragma once
// The right-triangle solver. A right triangle has two legs S1 and S2 meeting
// at the right angle, the hypotenuse H, the angle A1 between S1 and H
// (opposite S2) and the angle A2 between S2 and H (opposite S1), so that
// tan A1 = S2 / S1, cos A1 = S1 / H and A1 + A2 = 90 degrees. Given two of the
// five parts, at least one a length, the solver works out the other three.
//
// Parts are exchanged as the texts of the window's boxes. A box is given when
// its value (its leading number, blanks removed, or the number its whole text
// reads as) is not 0. Angles are in degrees, either decimal ("30.5") or
// degrees, minutes and seconds separated by blanks ("30 30 0"); an angle in
// the latter form is taken rounded to five decimals of a degree. Texts are
// read and written in the user's forms ("5,77" with a decimal comma); the
// United States forms are the default.

#include <array>
#include <string>

#include "core/locale.h"

namespace quorvex::trig {

// The five parts; each value is its bit in the mask of given parts.
enum class TrianglePart { Side1 = 1, Side2 = 2, Hypotenuse = 4, Angle1 = 8, Angle2 = 16 };

inline constexpr std::array<TrianglePart, 5> kTriangleParts = {
    TrianglePart::Side1, TrianglePart::Side2, TrianglePart::Hypotenuse, TrianglePart::Angle1,
    TrianglePart::Angle2};

// The texts of the five boxes.
struct TriangleTexts {
    std::string side1;
    std::string side2;
    std::string hypotenuse;
    std::string angle1;
    std::string angle2;

    std::string& operator[](TrianglePart part);
    const std::string& operator[](TrianglePart part) const;
    bool operator==(const TriangleTexts&) const = default;
};

// The value by which a box counts as given: the number its whole text reads
// as, else its leading number with all blanks removed ("0 30 0" is 300), else 0.
double BoxValue(const std::string& text, const Locale& forms = Locale::UnitedStates());

// The sum of the bits of the given parts.
int GivenMask(const TriangleTexts& texts, const Locale& forms = Locale::UnitedStates());

// The boxes' texts after solving: the given boxes as they were, the three
// missing parts written. Computed sides show two to five decimals ("5.00",
// "5.7735"); angles computed from two sides show degrees, minutes and seconds;
// an angle computed from the other angle follows the notation in which that
// angle was entered.
// Throws CalcError with a message for the user, and computes nothing, when the
// parts cannot be solved: fewer than two given, the two angles only, more than
// two, a side not greater than zero, a leg not shorter than the hypotenuse, an
// angle not strictly between 0 and 90 degrees, an angle text that cannot be
// read, or results beyond the range of numbers.
TriangleTexts SolveTriangle(const TriangleTexts& texts,
                            const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::trig
