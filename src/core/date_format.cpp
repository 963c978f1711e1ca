#include "core/date_format.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/quoted_text.h"

namespace quorvex {
namespace {

enum class Field { Literal, Day, Month, Year, Hour, Minute, Second, AmPm };

// One run of a picture letter ("dddd": Day of width 4) or one literal character.
struct Piece {
    Field field;
    std::size_t width = 1;
    char text = '\0';  // the literal character, or for AmPm the case of "a"
};

Field FieldOfLetter(char lower) {
    switch (lower) {
        case 'd':
            return Field::Day;
        case 'm':
            return Field::Month;
        case 'y':
            return Field::Year;
        case 'h':
            return Field::Hour;
        case 'n':
            return Field::Minute;
        case 's':
            return Field::Second;
        default:
            return Field::Literal;
    }
}

std::vector<Piece> SplitPicture(std::string_view picture) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < picture.size();) {
        if (EqualsIgnoringCase(picture.substr(i, 5), "am/pm")) {
            pieces.push_back({Field::AmPm, 5, picture[i]});
            i += 5;
            continue;
        }
        const char lower = Lower(picture[i]);
        const Field field = FieldOfLetter(lower);
        if (field == Field::Literal) {
            pieces.push_back({Field::Literal, 1, picture[i]});
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < picture.size() && Lower(picture[end]) == lower) {
            ++end;
        }
        pieces.push_back({field, end - i});
        i = end;
    }
    // "m" and "mm" are minutes right after an hour ("hh:mm") or right before
    // seconds ("mm:ss"), literals between them aside; elsewhere they are months.
    auto neighbour = [&](std::size_t at, int step) {
        for (auto j = static_cast<std::ptrdiff_t>(at) + step;
             j >= 0 && j < static_cast<std::ptrdiff_t>(pieces.size()); j += step) {
            if (pieces[static_cast<std::size_t>(j)].field != Field::Literal) {
                return pieces[static_cast<std::size_t>(j)].field;
            }
        }
        return Field::Literal;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].field == Field::Month && pieces[i].width <= 2 &&
            (neighbour(i, -1) == Field::Hour || neighbour(i, 1) == Field::Second)) {
            pieces[i].field = Field::Minute;
        }
    }
    return pieces;
}

bool Shows(const std::vector<Piece>& pieces, Field field) {
    for (const Piece& piece : pieces) {
        if (piece.field == field) {
            return true;
        }
    }
    return false;
}

void AppendNumber(std::string& out, int value, std::size_t width) {
    if (width >= 2 && value < 10) {
        out += '0';
    }
    out += std::to_string(value);
}

}  // namespace

bool IsDatePattern(std::string_view pattern) {
    if (EqualsIgnoringCase(pattern, "short date")) {
        return true;
    }
    // The named number patterns spell date letters ("Standard") but are none.
    for (std::string_view named : {"standard", "currency", "percent"}) {
        if (EqualsIgnoringCase(pattern, named)) {
            return false;
        }
    }
    bool hasDateLetter = false;
    for (char c : pattern) {
        if (c == '0' || c == '#') {
            return false;  // a digit picture
        }
        const char lower = Lower(c);
        hasDateLetter =
            hasDateLetter || lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h';
    }
    return hasDateLetter;
}

std::string FormatDate(DateValue date, std::string_view pattern, const Locale& locale) {
    if (!IsDatePattern(pattern)) {
        throw CalcError(QuotedText(pattern) + " is not a date pattern.");
    }
    const std::vector<Piece> pieces = SplitPicture(EqualsIgnoringCase(pattern, "short date")
                                                       ? std::string_view(locale.shortDatePicture)
                                                       : pattern);

    // The time of day is rounded to the finest unit shown (a second or a minute),
    // halves up, and a time rounded up to midnight belongs to the next day. The
    // moment is first taken to the millisecond, far finer than any unit shown but
    // coarser than the serial's own precision, so that a time read as 14:29:30
    // shows 14:30 however the sum of day and time was stored. A picture without
    // a time shows the calendar day the moment falls in.
    const bool twelveHour = Shows(pieces, Field::AmPm);
    long long secondsPerTick = 0;
    if (Shows(pieces, Field::Second)) {
        secondsPerTick = 1;
    } else if (twelveHour || Shows(pieces, Field::Hour) || Shows(pieces, Field::Minute)) {
        secondsPerTick = 60;
    }
    DateValue day = CalendarDay(date);
    int secondOfDay = 0;
    if (secondsPerTick != 0) {
        const long long milliseconds = std::llround((date - day) * 86400000.0);
        const long long tickMilliseconds = secondsPerTick * 1000;
        long long ticks = (milliseconds + tickMilliseconds / 2) / tickMilliseconds;
        if (ticks >= 86400 / secondsPerTick) {
            day = CalendarDay(day + 1);
            ticks = 0;
        }
        secondOfDay = static_cast<int>(ticks * secondsPerTick);
    }
    const int year = YearOf(day);
    const int month = MonthOf(day);
    const int dayOfMonth = DayOf(day);
    const int hour = secondOfDay / 3600;

    std::string out;
    for (const Piece& piece : pieces) {
        switch (piece.field) {
            case Field::Literal:
                out += piece.text;
                break;
            case Field::Day:
                if (piece.width <= 2) {
                    AppendNumber(out, dayOfMonth, piece.width);
                } else {
                    const auto weekday = static_cast<std::size_t>(WeekdayOf(day) - 1);
                    out += piece.width == 3 ? locale.weekdayAbbreviations[weekday]
                                            : locale.weekdayNames[weekday];
                }
                break;
            case Field::Month:
                if (piece.width <= 2) {
                    AppendNumber(out, month, piece.width);
                } else {
                    out += piece.width == 3 ? locale.monthAbbreviations[month - 1]
                                            : locale.monthNames[month - 1];
                }
                break;
            case Field::Year:
                if (piece.width <= 2) {
                    AppendNumber(out, year % 100, 2);
                } else {
                    out += std::to_string(year);
                }
                break;
            case Field::Hour:
                AppendNumber(out, twelveHour ? (hour + 11) % 12 + 1 : hour, piece.width);
                break;
            case Field::Minute:
                AppendNumber(out, secondOfDay / 60 % 60, piece.width);
                break;
            case Field::Second:
                AppendNumber(out, secondOfDay % 60, piece.width);
                break;
            case Field::AmPm:
                if (piece.text == 'a') {
                    out += hour < 12 ? "am" : "pm";
                } else {
                    out += hour < 12 ? "AM" : "PM";
                }
                break;
        }
    }
    return out;
}

}  // namespace quorvex
