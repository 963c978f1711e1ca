#pragma once
// The date calculator: the days between two dates, or the date some days after
// (or before) a date. Dates are read as calendar days, any time of day in the
// text dropped. A whole-text number in the second box is always a count of days,
// even where it could also read as a date.
//
// Texts are read and written in the user's forms: "13.12.2026" is a date and
// "1,5" a day and a half in German forms, and the answers name the months and
// weekdays in the forms' language. The United States forms are the default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/dates.h"
#include "core/locale.h"

namespace quorvex::datecalc {

// The whole days from the first date to the second, negative when the second
// is earlier.
struct DayCount {
    std::int64_t days = 0;
};

// A date some days from the first date; a fraction of a day moves the moment
// within the day, and the calendar day it falls in is what is shown.
struct DateAnswer {
    DateValue date = 0;
};

using DateResult = std::variant<DayCount, DateAnswer>;

// A date box's text as the calculator echoes it while it is typed,
// "18-Apr-1997 Friday"; empty when the text is no date.
std::string DateEcho(std::string_view text, const Locale& forms = Locale::UnitedStates());

// The answer for a FROM text and a TO text (a date or a number of days);
// nothing when the texts do not read as needed. A number of days is read as
// the whole text says, grouping commas included ("1,000" is a thousand days).
// Throws CalcError when the answer would lie outside years 100..9999.
std::optional<DateResult> CalculateDates(std::string_view fromText, std::string_view toText,
                                         const Locale& forms = Locale::UnitedStates());

// The result line: the count as a plain integer ("13", "-12", with the forms'
// minus sign), or the date as "18-May-1997 (Sunday)".
std::string ResultLine(const DateResult& result, const Locale& forms = Locale::UnitedStates());

// What the paper tape's entry box receives when the calculator closes: a day
// count as plain text in the forms the entry box reads; nothing for a date.
std::optional<std::string> HandOverText(const DateResult& result,
                                        const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::datecalc
