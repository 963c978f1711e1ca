/*
 * Turns the texts of the two date boxes into a DateResult, and that result back into text, in the
 * given forms. CalendarDayOf is the only path from text to date: it checks that the text reads as
 * a date and keeps only its calendar day. CalculateDates picks its case from the TO text.
 * ResultLine and HandOverText write the two kinds of result.
 */
#include "datecalc/date_calc.h"

#include <cstdlib>

#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::datecalc {

namespace {

constexpr std::string_view kEchoPattern = "d-mmm-yyyy dddd";
constexpr std::string_view kResultPattern = "d-mmm-yyyy (dddd)";

std::optional<DateValue> CalendarDayOf(std::string_view text, const Locale& forms) {
    if (!IsDateText(text, forms))
        return std::nullopt;
    return CalendarDay(DateFromText(text, forms));
}

// A whole number of days without grouping, negative with the forms' minus sign.
std::string CountText(std::int64_t days, const Locale& forms) {
    // The magnitude is written first and the forms' minus sign is put in front of it, because
    // std::to_string always uses an ASCII hyphen.
    const std::string digits = std::to_string(days < 0 ? -days : days);
    return days < 0 ? forms.minusSign + digits : digits;
}

}  // namespace

std::string DateEcho(std::string_view text, const Locale& forms) {
    const std::optional<DateValue> date = CalendarDayOf(text, forms);
    return date ? FormatValue(*date, kEchoPattern, forms) : std::string();
}

std::optional<DateResult> CalculateDates(std::string_view fromText, std::string_view toText,
                                         const Locale& forms) {
    const std::optional<DateValue> from = CalendarDayOf(fromText, forms);
    // The number case is tested first, so a TO text that reads both as a number and as a date
    // counts as days; an unreadable FROM date then gives nothing.
    if (IsNumberText(toText, forms)) {
        if (!from)
            return std::nullopt;
        return DateAnswer{AddDays(*from, NumberFromText(toText, forms))};
    }
    const std::optional<DateValue> to = CalendarDayOf(toText, forms);
    if (!from || !to)
        return std::nullopt;
    // Both ends are calendar days, so their difference is rounded to a whole count of days.
    return DayCount{RoundToInteger(DaysBetween(*from, *to))};
}

std::string ResultLine(const DateResult& result, const Locale& forms) {
    if (const auto* count = std::get_if<DayCount>(&result))
        return CountText(count->days, forms);
    return FormatValue(std::get<DateAnswer>(result).date, kResultPattern, forms);
}

// Only a day count is handed over, in the same text as its result line; a DateAnswer gives
// nothing.
std::optional<std::string> HandOverText(const DateResult& result, const Locale& forms) {
    if (const auto* count = std::get_if<DayCount>(&result))
        return CountText(count->days, forms);
    return std::nullopt;
}

}  // namespace quorvex::datecalc
