#include "datecalc/date_calc.h"

#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::datecalc {

namespace {

constexpr std::string_view kEchoPattern = "d-mmm-yyyy dddd";
constexpr std::string_view kResultPattern = "d-mmm-yyyy (dddd)";

std::optional<DateValue> CalendarDayOf(std::string_view text) {
    if (!IsDateText(text))
        return std::nullopt;
    return CalendarDay(DateFromText(text));
}

}  // namespace

std::string DateEcho(std::string_view text) {
    const std::optional<DateValue> date = CalendarDayOf(text);
    return date ? FormatValue(*date, kEchoPattern) : std::string();
}

std::optional<DateResult> CalculateDates(std::string_view fromText, std::string_view toText) {
    const std::optional<DateValue> from = CalendarDayOf(fromText);
    if (IsNumberText(toText)) {
        if (!from)
            return std::nullopt;
        return DateAnswer{AddDays(*from, NumberFromText(toText))};
    }
    const std::optional<DateValue> to = CalendarDayOf(toText);
    if (!from || !to)
        return std::nullopt;
    return DayCount{RoundToInteger(DaysBetween(*from, *to))};
}

std::string ResultLine(const DateResult& result) {
    if (const auto* count = std::get_if<DayCount>(&result))
        return std::to_string(count->days);
    return FormatValue(std::get<DateAnswer>(result).date, kResultPattern);
}

std::optional<std::string> HandOverText(const DateResult& result) {
    if (const auto* count = std::get_if<DayCount>(&result))
        return std::to_string(count->days);
    return std::nullopt;
}

}  // namespace quorvex::datecalc
