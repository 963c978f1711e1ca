#pragma once
// Angles as the trigonometry window writes them: decimal degrees ("30.25556")
// or degrees, minutes and seconds separated by blanks ("30  15  20.02"), and
// the conversion lines that show each entered angle in its other notation and
// in radians. Numbers are read and written in the user's forms (a decimal
// comma in German forms: "30,25556", "30  15  20,02"); the United States forms
// are the default.

#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex::trig {

// The program's value of pi, used for every conversion between degrees and
// radians so that all its figures agree with one another.
constexpr double kPi = 3.14159265;

double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);

// A decimal angle ("30.2556") as degrees, minutes and seconds joined by two
// blanks ("30  15  20.16"). The minutes are those of the seconds rounded to the
// whole second (halves to even); the seconds are the exact remainder with up
// to two decimals, so seconds that round up to a full minute leave a small
// negative remainder ("30  60  -0.36" for 30.9999). A seconds figure ending in
// ".0" loses that ending. Throws CalcError when the text is no number.
std::string DegreesToDms(std::string_view text, const Locale& forms = Locale::UnitedStates());

// Degrees, minutes and seconds separated by blanks ("30 15 20", "30 15") as
// decimal degrees with one to five decimals ("30.25556"). Degrees and minutes
// are whole numbers (16-bit, rounded halves to even); only the seconds may
// carry decimals. Missing parts are 0; anything after the seconds is ignored;
// blanks before the degrees are skipped. Throws CalcError when a part is no
// number or out of range.
std::string DmsToDegrees(std::string_view text, const Locale& forms = Locale::UnitedStates());

// The conversion box's text for the two angle boxes: for each, its angle in
// the other notation and in radians, "Angle A = 30  0  0\tRadians = 0.523599"
// over "Angle B = ..." (lines joined by a carriage return and line feed). An
// empty box gives empty parts; a text that cannot be read gives the prefix
// alone and "Radians = 0.0".
std::string ConversionText(std::string_view angle1Text, std::string_view angle2Text,
                           const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::trig
