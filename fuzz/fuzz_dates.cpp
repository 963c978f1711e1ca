// Dates from text and back, dates from parts, date pictures and the date
// calculator. The choice byte picks the reader:
//   0  the rest is a date text: IsDateText, DateFromText
//   1  year, month and day on three lines: MakeDate and the parts of its date
//   2  a value on the first line, a date picture after it: FormatValue
//   3  the calculator's FROM text on the first line, its TO text after it
//
// Properties: IsDateText says exactly when DateFromText gives a date; a date read
// lies in the calendar with a time of day in [0, 1), and written by the pictures
// that show every part of it ("m/d/yyyy hh:mm:ss", "d-mmm-yyyy", "mmmm d, yyyy")
// it reads back as the same moment or calendar day; MakeDate's date has the parts
// it was made from (a day or month out of range carrying over); a picture's text
// is at most nine characters for each picture character; the calculator's day
// count added back to FROM gives TO, and a date it answers counts back to within
// a day of the days asked for.

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/calc_error.h"
#include "core/date_format.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "datecalc/date_calc.h"
#include "fuzz_support.h"

using namespace quorvex;
using namespace quorvex::fuzz;

namespace {

void CheckPictureReadsBack(double date, std::string_view picture, double expected) {
    const std::string text = FormatValue(date, picture);
    std::optional<double> back;
    try {
        back = DateFromText(text);
    } catch (const CalcError&) {
    }
    Require(back == expected, "a written date reads back",
            Show(date) + " by " + Quoted(picture) + " gave " + Quoted(text));
}

void ReadDateText(std::string_view text) {
    const bool isDate = IsDateText(text);
    double date = 0;
    try {
        date = DateFromText(text);
    } catch (const CalcError&) {
        Require(!isDate, "IsDateText agrees with DateFromText", Quoted(text));
        Require(datecalc::DateEcho(text).empty(), "no echo for a text that is no date",
                Quoted(text));
        return;
    }
    Require(isDate, "IsDateText agrees with DateFromText", Quoted(text));
    const double day = CalendarDay(date);
    Require(date - day >= 0 && date - day < 1, "a time of day lies in [0, 1)", Quoted(text));
    Require(!datecalc::DateEcho(text).empty(), "a date has an echo", Quoted(text));

    // A date read holds whole seconds, so the seconds picture shows all of it.
    CheckPictureReadsBack(date, "m/d/yyyy hh:mm:ss", date);
    CheckPictureReadsBack(date, "d-mmm-yyyy", day);
    CheckPictureReadsBack(date, "mmmm d, yyyy", day);
}

// A whole number that fits an int, from a line; none otherwise.
std::optional<int> IntFrom(const std::string& line) {
    try {
        const double value = NumberFromText(line);
        if (value >= INT_MIN && value <= INT_MAX && value == std::floor(value)) {
            return static_cast<int>(value);
        }
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

void MakeFromParts(std::string_view text) {
    const auto fields = Fields(text, 3);
    const auto year = IntFrom(fields[0]);
    const auto month = IntFrom(fields[1]);
    const auto day = IntFrom(fields[2]);
    if (!year || !month || !day) {
        return;
    }
    double date = 0;
    try {
        date = MakeDate(*year, *month, *day);
    } catch (const CalcError&) {
        return;
    }
    const std::string made = std::to_string(*year) + "-" + std::to_string(*month) + "-" +
                             std::to_string(*day) + " gave " + Show(date);
    Require(date == std::floor(date), "a date made from parts is a whole day", made);
    Require(YearOf(date) >= 100 && YearOf(date) <= 9999, "a date made lies in the calendar", made);
    if (*month >= 1 && *month <= 12 && *day >= 1 && *day <= 28) {
        Require(YearOf(date) == *year && MonthOf(date) == *month && DayOf(date) == *day,
                "a date has the parts it was made from", made);
    }
    // A day beyond the month carries on from its first day.
    try {
        Require(MakeDate(*year, *month, 1) + (static_cast<double>(*day) - 1) == date,
                "days past the month carry into the next", made);
    } catch (const CalcError&) {
        // The month's first day lies outside the calendar while the date does not.
    }
    const int weekday = WeekdayOf(date);
    Require(weekday >= 1 && weekday <= 7, "a weekday is 1 to 7", made);
    try {
        Require(WeekdayOf(date + 1) == weekday % 7 + 1, "weekdays follow one another", made);
    } catch (const CalcError&) {
        // The last day of the calendar.
    }
}

void FormatPicture(std::string_view text) {
    const auto fields = Fields(text, 2);
    double value = 0;
    try {
        value = NumberFromText(fields[0]);
    } catch (const CalcError&) {
        return;
    }
    try {
        const std::string written = FormatValue(value, fields[1]);
        if (IsDatePattern(fields[1])) {
            Require(written.size() <= 9 * fields[1].size(),
                    "a picture's text is at most nine characters a picture character",
                    Quoted(fields[1]));
        }
    } catch (const CalcError&) {
    }
}

void Calculate(std::string_view text) {
    const auto fields = Fields(text, 2);
    std::optional<datecalc::DateResult> result;
    try {
        result = datecalc::CalculateDates(fields[0], fields[1]);
    } catch (const CalcError&) {
        return;  // the answer lies outside the calendar
    }
    if (!result) {
        return;
    }
    const std::string asked = Quoted(fields[0]) + " to " + Quoted(fields[1]);
    const std::string line = datecalc::ResultLine(*result);
    if (const auto* count = std::get_if<datecalc::DayCount>(&*result)) {
        // Counted days handed on and added back to FROM give TO.
        const auto handed = datecalc::HandOverText(*result);
        Require(handed && *handed == line, "a day count is handed on as shown", asked);
        const auto back = datecalc::CalculateDates(fields[0], *handed);
        const auto* answer = back ? std::get_if<datecalc::DateAnswer>(&*back) : nullptr;
        Require(answer && answer->date == CalendarDay(DateFromText(fields[1])),
                "the days counted lead from FROM to TO", asked + ": " + line);
        Require(count->days ==
                    static_cast<std::int64_t>(answer->date - CalendarDay(DateFromText(fields[0]))),
                "a day count is the days between", asked);
        return;
    }
    const auto& answer = std::get<datecalc::DateAnswer>(*result);
    Require(!datecalc::HandOverText(*result), "a date is not handed on", asked);
    const double days = NumberFromText(fields[1]);
    const auto back = datecalc::CalculateDates(fields[0], FormatValue(answer.date, "m/d/yyyy"));
    const auto* count = back ? std::get_if<datecalc::DayCount>(&*back) : nullptr;
    Require(count != nullptr, "a date answered counts back", asked + ": " + line);
    // A fraction of a day moves the moment within the day it falls in; the
    // sum with a fraction may round into the day next to it.
    Require(std::fabs(static_cast<double>(count->days) - days) < 1 + 1e-9 * std::fabs(days) + 1e-6,
            "a date answered counts back to the days asked", asked + ": " + line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    switch (input.choice % 4) {
        case 0:
            ReadDateText(input.rest);
            break;
        case 1:
            MakeFromParts(input.rest);
            break;
        case 2:
            FormatPicture(input.rest);
            break;
        default:
            Calculate(input.rest);
            break;
    }
    return 0;
}
