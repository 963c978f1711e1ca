#pragma once
// FormatValue writes a number or a date by a named or pictured pattern.
// Pattern names and letters are case-insensitive.
//
// Named (shown here in the United States forms; a Locale gives its own
// separators, groups, minus sign, money form and short date):
//        "Standard"   grouped thousands, two decimals      "1,234.56", "-0.50"
//        "Currency"   money, two decimals                  "$1,234.56", "($1,234.56)"
//        "Percent"    value x 100, two decimals, "%"       "12.50%"
//        "short date" the value as a date                  "4/18/1997"
// Digit pictures: "0" a digit always shown, "#" a digit shown when significant,
//   "." the point, "," anywhere before the point groups thousands, "%" multiplies
//   by 100 and stands as a percent sign; other characters stand as they are.
//   Halves round away from zero: a double on its 15 significant digits (1.005,
//   held just below, is 1.00500000000000 and shows 1.01), with the digits past
//   the 15th shown as zeros; money on its exact amount, never through a double
//   (1.005 shows 1.01). "####" gives "" for zero; "#.00"
//   gives ".50" for 0.5; the point is left out when no decimal shows ("#.##"
//   of 5 is "5"). A negative value that rounds to zero has no minus.
// Date pictures: "d"/"dd" day, "m"/"mm" month number, "mmm" abbreviation,
//   "mmmm" month name, "yy"/"yyyy" year, "ddd" weekday abbreviation, "dddd"
//   weekday name, "hh:mm" 24-hour time (an "m" right after "h" is minutes);
//   other characters stand as they are.
// A pattern that is none of these, and a value that is NaN or infinite, throw
// CalcError.

#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/locale.h"

namespace quorvex {

std::string FormatValue(double value, std::string_view pattern,
                        const Locale& locale = Locale::UnitedStates());
// Money held exactly: the number patterns round its exact amount.
std::string FormatValue(Currency value, std::string_view pattern,
                        const Locale& locale = Locale::UnitedStates());

}  // namespace quorvex
