#pragma once
// The date half of FormatValue: named "short date" and date pictures.
//
// "short date" is the locale's short date picture ("4/18/1997" in the United
// States forms, "18.04.1997" in German ones), without a time.
// Picture letters, case-insensitive:
//   d, dd      day of the month, "8" / "08"     ddd, dddd  weekday "Fri" / "Friday"
//   m, mm      month number, "4" / "04"         mmm, mmmm  month "Apr" / "April"
//   yy         year in two digits, "97"         yyyy       the whole year, "1997"
//   h, hh      hour, "7" / "07" (0-23, or 1-12 with AM/PM)
//   m, mm      minutes when right after an hour or right before seconds ("hh:mm",
//              "mm:ss"); n, nn are minutes anywhere
//   s, ss      seconds                          AM/PM      "AM" or "PM"; am/pm lower case
// Every other character stands as it is. The time is rounded to the nearest
// minute (or second, when seconds are shown), halves up, carrying into the next
// day; a picture without a time shows the calendar day the moment falls in.

#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/locale.h"

namespace quorvex {

// True when the pattern is a date pattern ("short date", or a picture holding
// d, m, y or h letters) rather than a digit picture (one holding "0" or "#") or
// one of the named number patterns "Standard", "Currency" and "Percent".
bool IsDatePattern(std::string_view pattern);
// Throws CalcError when the pattern is no date pattern or the date (after
// rounding its time) lies outside years 100..9999.
std::string FormatDate(DateValue date, std::string_view pattern, const Locale& locale);

}  // namespace quorvex
