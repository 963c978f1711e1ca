#include "core/dates.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/quoted_text.h"
#include "core/text_trim.h"

namespace quorvex {
namespace {

using Int = std::int64_t;

constexpr Int FloorDiv(Int a, Int b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}
constexpr Int FloorMod(Int a, Int b) {
    return a - FloorDiv(a, b) * b;
}

// Days from 1 January 1970 in the proleptic Gregorian calendar (counted in
// 400-year eras). Exact for any year an Int can carry through the arithmetic,
// which covers every year a MakeDate argument can reach.
constexpr Int DaysFromCivil(Int year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const Int era = FloorDiv(year, 400);
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<Int>(doe) - 719468;
}

struct Civil {
    Int year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil.
constexpr Civil CivilFromDays(Int days) {
    days += 719468;
    const Int era = FloorDiv(days, 146097);
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<Int>(yoe) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr Int kEpoch = DaysFromCivil(1899, 12, 30);
constexpr Int kFirstDay = DaysFromCivil(100, 1, 1) - kEpoch;
constexpr Int kLastDay = DaysFromCivil(9999, 12, 31) - kEpoch;
static_assert(DaysFromCivil(1900, 1, 1) - kEpoch == 2);
static_assert(DaysFromCivil(1997, 4, 18) - kEpoch == 35538);

[[noreturn]] void ThrowOutOfRange() {
    throw CalcError("Date out of range.");
}

// The calendar day of a date as an integer (see CalendarDay).
Int WholeDay(DateValue date) {
    if (!std::isfinite(date)) {
        ThrowOutOfRange();
    }
    const double day = std::floor(date);
    if (day < static_cast<double>(kFirstDay) || day > static_cast<double>(kLastDay)) {
        ThrowOutOfRange();
    }
    return static_cast<Int>(day);
}

Civil CivilOf(DateValue date) {
    return CivilFromDays(WholeDay(date) + kEpoch);
}

bool IsLeapYear(Int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

unsigned DaysInMonth(Int year, unsigned month) {
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Blanks around and between the parts of a date text.
constexpr std::string_view kDateBlanks = " \t\r\n";

struct Number {
    int value;
    std::size_t digits;
};

// A left-to-right reader over the text. Every field of a date or time has at
// most four digits, so a longer run of digits is no field and values stay small.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    void Skip() { ++pos_; }

    std::optional<Number> ReadNumber(std::size_t maxDigits) {
        std::size_t start = pos_;
        int value = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            if (pos_ - start == maxDigits) {
                return std::nullopt;
            }
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        if (pos_ == start) {
            return std::nullopt;
        }
        return Number{value, pos_ - start};
    }

    // Letters, the bytes of non-ASCII letters included ("März", "déc").
    std::string_view ReadWord() {
        std::size_t start = pos_;
        while (pos_ < text_.size() &&
               (IsLetter(text_[pos_]) || static_cast<unsigned char>(text_[pos_]) >= 0x80)) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    std::size_t SkipBlanks() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && IsBlank(text_[pos_], kDateBlanks)) {
            ++pos_;
        }
        return pos_ - start;
    }

    // Between the parts of a written-out date: blanks with at most one of
    // ",", "-", "." or "/" among them ("Apr 18, 1997", "18-Apr-97", "Apr. 18").
    bool SkipPartSeparator() {
        std::size_t start = pos_;
        SkipBlanks();
        char c = Peek();
        if (c == ',' || c == '-' || c == '.' || c == '/') {
            Skip();
            SkipBlanks();
        }
        return pos_ != start;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Two-digit years below the locale's pivot (30: 00-29) are 2000-2029, the
// others 1930-1999; three or four digits stand as written.
int FullYear(Number year, const Locale& locale) {
    if (year.digits <= 2) {
        return year.value < locale.twoDigitYearPivot ? 2000 + year.value : 1900 + year.value;
    }
    return year.value;
}

std::optional<unsigned> MonthFromName(std::string_view word, const Locale& locale) {
    if (word.empty()) {
        return std::nullopt;
    }
    // The user's month names, and the English ones wherever the user's are others.
    for (const Locale* names : {&locale, &Locale::UnitedStates()}) {
        for (unsigned i = 0; i < 12; ++i) {
            if (EqualsIgnoringCase(word, names->monthNames[i]) ||
                EqualsIgnoringCase(word, names->monthAbbreviations[i])) {
                return i + 1;
            }
        }
    }
    return std::nullopt;
}

struct ParsedDate {
    int year;
    unsigned month;
    unsigned day;
};

// Numeric forms in the locale's order (month/day/year in the United States),
// or year/month/day whenever the first part has four digits; both separators
// the same one of "/", "-", ".".
std::optional<ParsedDate> ReadNumericDate(Reader& in, Number first, char separator,
                                          const Locale& locale) {
    in.Skip();
    auto second = in.ReadNumber(2);
    if (!second || in.Peek() != separator) {
        return std::nullopt;
    }
    in.Skip();
    const auto part = [](Number number) { return static_cast<unsigned>(number.value); };
    if (first.digits == 4 || locale.dateOrder == DateOrder::YearMonthDay) {
        auto day = in.ReadNumber(2);
        if (!day) {
            return std::nullopt;
        }
        return ParsedDate{FullYear(first, locale), part(*second), part(*day)};
    }
    if (first.digits > 2) {
        return std::nullopt;
    }
    auto year = in.ReadNumber(4);
    if (!year) {
        return std::nullopt;
    }
    if (locale.dateOrder == DateOrder::DayMonthYear) {
        return ParsedDate{FullYear(*year, locale), part(*second), part(first)};
    }
    return ParsedDate{FullYear(*year, locale), part(first), part(*second)};
}

std::optional<ParsedDate> ReadDate(Reader& in, const Locale& locale) {
    if (IsDigit(in.Peek())) {
        auto first = in.ReadNumber(4);
        if (!first) {
            return std::nullopt;
        }
        char c = in.Peek();
        if ((c == '/' || c == '-' || c == '.') && IsDigit(in.Peek(1))) {
            return ReadNumericDate(in, *first, c, locale);
        }
        // Day, month name, year: "18 April 1997", "18-Apr-97".
        if (first->digits > 2 || !in.SkipPartSeparator()) {
            return std::nullopt;
        }
        auto month = MonthFromName(in.ReadWord(), locale);
        if (!month || !in.SkipPartSeparator()) {
            return std::nullopt;
        }
        auto year = in.ReadNumber(4);
        if (!year) {
            return std::nullopt;
        }
        return ParsedDate{FullYear(*year, locale), *month, static_cast<unsigned>(first->value)};
    }
    // Month name, day, year: "Apr 18, 1997", "April 18 1997".
    auto month = MonthFromName(in.ReadWord(), locale);
    if (!month || !in.SkipPartSeparator()) {
        return std::nullopt;
    }
    auto day = in.ReadNumber(2);
    if (!day || !in.SkipPartSeparator()) {
        return std::nullopt;
    }
    auto year = in.ReadNumber(4);
    if (!year) {
        return std::nullopt;
    }
    return ParsedDate{FullYear(*year, locale), *month, static_cast<unsigned>(day->value)};
}

// "hh:mm", "hh:mm:ss", either with "AM"/"PM", or an hour alone with "AM"/"PM".
// Returns the seconds since midnight.
std::optional<int> ReadTime(Reader& in) {
    auto hour = in.ReadNumber(2);
    if (!hour) {
        return std::nullopt;
    }
    int minute = 0;
    int second = 0;
    bool hasMinutes = false;
    if (in.Peek() == ':') {
        in.Skip();
        auto m = in.ReadNumber(2);
        if (!m || m->digits != 2) {
            return std::nullopt;
        }
        minute = m->value;
        hasMinutes = true;
        if (in.Peek() == ':') {
            in.Skip();
            auto s = in.ReadNumber(2);
            if (!s || s->digits != 2) {
                return std::nullopt;
            }
            second = s->value;
        }
    }
    in.SkipBlanks();
    std::string_view suffix = in.ReadWord();
    int h = hour->value;
    if (suffix.empty()) {
        if (!hasMinutes || h > 23) {
            return std::nullopt;
        }
    } else {
        bool am = EqualsIgnoringCase(suffix, "am");
        if ((!am && !EqualsIgnoringCase(suffix, "pm")) || h < 1 || h > 12) {
            return std::nullopt;
        }
        h = h % 12 + (am ? 0 : 12);
    }
    if (minute > 59 || second > 59) {
        return std::nullopt;
    }
    return h * 3600 + minute * 60 + second;
}

std::optional<DateValue> ParseDateText(std::string_view text, const Locale& locale) {
    Reader in(Trimmed(text, kDateBlanks));
    auto date = ReadDate(in, locale);
    if (!date || date->year < 100 || date->year > 9999 || date->month < 1 || date->month > 12 ||
        date->day < 1 || date->day > DaysInMonth(date->year, date->month)) {
        return std::nullopt;
    }
    int seconds = 0;
    if (!in.AtEnd()) {
        if (in.SkipBlanks() == 0) {
            return std::nullopt;
        }
        auto time = ReadTime(in);
        if (!time || !in.AtEnd()) {
            return std::nullopt;
        }
        seconds = *time;
    }
    auto day = DaysFromCivil(date->year, date->month, date->day) - kEpoch;
    return static_cast<double>(day) + seconds / 86400.0;
}

}  // namespace

bool IsDateText(std::string_view text, const Locale& locale) {
    return ParseDateText(text, locale).has_value();
}

DateValue DateFromText(std::string_view text, const Locale& locale) {
    if (auto date = ParseDateText(text, locale)) {
        return *date;
    }
    throw CalcError(QuotedText(Trimmed(text, kDateBlanks)) + " is not a date.");
}

DateValue MakeDate(int year, int month, int day) {
    // 64-bit throughout: a month or day near the int limits carries the year
    // millions of years away, which is then caught by the range test.
    const Int months = static_cast<Int>(month) - 1;
    const Int y = static_cast<Int>(year) + FloorDiv(months, 12);
    const auto m = static_cast<unsigned>(FloorMod(months, 12) + 1);
    const Int serial = DaysFromCivil(y, m, 1) - kEpoch + (static_cast<Int>(day) - 1);
    if (serial < kFirstDay || serial > kLastDay) {
        ThrowOutOfRange();
    }
    return static_cast<double>(serial);
}

DateValue CalendarDay(DateValue date) {
    return static_cast<double>(WholeDay(date));
}

int YearOf(DateValue date) {
    return static_cast<int>(CivilOf(date).year);
}
int MonthOf(DateValue date) {
    return static_cast<int>(CivilOf(date).month);
}
int DayOf(DateValue date) {
    return static_cast<int>(CivilOf(date).day);
}

int WeekdayOf(DateValue date) {
    // Day 0, 30 December 1899, was a Saturday (7).
    return static_cast<int>(FloorMod(WholeDay(date) + 6, 7)) + 1;
}

DateValue AddDays(DateValue date, double days) {
    const DateValue result = date + days;
    static_cast<void>(WholeDay(result));  // throws when the result leaves the calendar
    return result;
}

double DaysBetween(DateValue from, DateValue to) {
    return to - from;
}

DateValue Clock::Today() const {
    return std::floor(Now());
}

DateValue SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        throw CalcError("The clock cannot be read.");
    }
    // to_time_t may round; keep only a non-negative part of a second beyond it.
    double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    if (fraction < 0.0 || fraction >= 1.0) {
        fraction = 0.0;
    }
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second stays in its day
    const double timeOfDay =
        (local.tm_hour * 3600 + local.tm_min * 60 + second + fraction) / 86400.0;
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + timeOfDay;
}

}  // namespace quorvex
