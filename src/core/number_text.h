#pragma once
// Reading numbers from text and writing them back as plain text.
//
// Reading is strict where a whole text must be a number (NumberFromText) and
// forgiving where only a leading figure matters (LeadingValue, used for settings
// and counts). Writing plain text never groups thousands.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex {

// Blanks anywhere are dropped, then the leading number (sign, digits, point,
// exponent) is read; 0 when there is none. A comma ends the number. Never
// throws: a magnitude beyond the double range reads as an infinity.
double LeadingValue(std::string_view text);
// The same in a locale's forms: its decimal sign is the point, its minus sign
// a sign, and its grouping separator ends the number as the comma does above.
double LeadingValue(std::string_view text, const Locale& locale);

// The number the whole text reads as. Blanks around it are ignored; grouping
// commas (each between two digits before the point: "1,234,567.5"), a money
// sign, one sign before or after the digits ("100-" is -100, "1000+" 1000), the
// parenthesised negative "(1,234.56)" or "($1,234.56)" and an exponent ("1.5E3")
// are accepted. Anything else throws CalcError ("\"abc\" is not a number."), and
// a magnitude beyond the double range throws "Overflow.".
double NumberFromText(std::string_view text, const Locale& locale = Locale::UnitedStates());
// Whether NumberFromText gives a value for the text.
bool IsNumberText(std::string_view text, const Locale& locale = Locale::UnitedStates());

// Whether every grouping comma of the text stands between groups of three
// digits, the first group of one to three: "1,000.50" and "12,345,678" have
// them, "1,5", "12,34" and "1,0000" do not. A text without commas passes.
// Where a slip matters more than a habit (a command line), this is checked
// before NumberFromText, which also takes "12,34" as 1234.
bool HasThousandsGroups(std::string_view text, const Locale& locale = Locale::UnitedStates());

// Decimal text without grouping or trailing zeros, "-" when negative, "0" for
// either zero: 15 significant digits for a double, 7 for a 32-bit float.
// Magnitudes from 1E+15 (1E+7 for a float) up, and those below 0.00001, use
// exponent form ("1E+15", "1.5E-20", "1E-06"). Throws CalcError "Overflow." for
// NaN and infinities.
std::string PlainText(double value);
std::string PlainText(float value);
// The same text in a locale's forms: its decimal sign and minus sign.
std::string PlainText(double value, const Locale& locale);
std::string PlainText(float value, const Locale& locale);

// A number text written in one locale's forms rewritten in another's: a text
// of digits with grouping separators, a decimal sign, a sign and an exponent
// keeps its digits, grouping and decimals exactly ("1.234,50" in German forms
// is "1,234.50" in the United States forms); any other text that reads as a
// number in `from` becomes its PlainText in `to`. A text that is no number in
// `from` comes back unchanged, so labels and slips survive a round trip.
std::string NumberTextInForms(std::string_view text, const Locale& from, const Locale& to);

// The nearest integer, ties to even (2.5 -> 2, 3.5 -> 4). Throws CalcError
// "Overflow." when it does not fit, or for NaN and infinities.
std::int64_t RoundToInteger(double value);
std::int32_t RoundToInt32(double value);
std::int16_t RoundToInt16(double value);

}  // namespace quorvex
