#pragma once
// Dates are serial day numbers held in a double: whole days since 30 December
// 1899 (so 1 January 1900 is day 2), the fraction being the time of day. Two
// dates subtract to days, and a date plus n is n days later; a fractional n
// moves the time of day. Years run from 100 to 9999.

#include <memory>
#include <string_view>

#include "core/locale.h"

namespace quorvex {

using DateValue = double;

// Accepted forms, shown in the United States forms (a Locale gives its own
// order of numeric dates and its month names; the English names are read in
// every locale):
//   month/day/year with "/", "-" or "." ("4/18/1997", "4-18-97", "04.18.1997"),
//     the same separator twice; day/month/year or year/month/day in locales
//     that write dates so ("18.04.1997", "1997/04/18");
//   year/month/day whenever the first part has four digits ("1997-04-18");
//   month names or three-letter abbreviations, case-insensitive: "Apr 18, 1997",
//     "April 18 1997", "18 April 1997", "18-Apr-97", "18-Apr-1997";
//   any of these followed, after a blank, by a time of day "14:30", "14:30:15",
//   "2:30 PM", "2:30:15 pm" or "2 PM".
// A year is always required, so a text never depends on today's date. Two-digit
// years below the locale's pivot (00-29) are 2000-2029, the others 1930-1999;
// three or four digits stand as written. Years 100 to 9999. A day its month
// does not have (2/30/1997), or a time past the day (25:00), is not a date.
// Blanks around the text are ignored.
// DateFromText throws CalcError ("\"abc\" is not a date.") when the text is none.
bool IsDateText(std::string_view text, const Locale& locale = Locale::UnitedStates());
DateValue DateFromText(std::string_view text, const Locale& locale = Locale::UnitedStates());

// Months above 12 (or below 1) carry into the year and days past the month's
// end (or below 1) carry into the following (previous) months:
// MakeDate(1997, 14, 1) is 1 February 1998, MakeDate(1997, 1, 32) 1 February.
// Throws CalcError when the result lies outside years 100..9999.
DateValue MakeDate(int year, int month, int day);

// The calendar day of a date without its time. This is the floor of the serial,
// so the time of day, date - CalendarDay(date), always lies in [0, 1), before
// 1899 as well: -1.25 is 28 December 1899 at 18:00.
// Throws CalcError when the date lies outside years 100..9999 or is no number;
// so do the functions below.
DateValue CalendarDay(DateValue date);

int YearOf(DateValue date);
int MonthOf(DateValue date);
int DayOf(DateValue date);
// 1 = Sunday .. 7 = Saturday.
int WeekdayOf(DateValue date);

// Date plus days; throws CalcError when the result leaves years 100..9999.
DateValue AddDays(DateValue date, double days);
// Days from `from` to `to`, fractions included.
double DaysBetween(DateValue from, DateValue to);

// Where today and now come from, so that tests can fix the date.
class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time as a serial day number.
    virtual DateValue Now() const = 0;
    DateValue Today() const;
};

// The machine's local clock.
class SystemClock final : public Clock {
public:
    DateValue Now() const override;
};

// A clock that always tells the time it was given.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateValue now) : now_(now) {}
    DateValue Now() const override { return now_; }

private:
    DateValue now_;
};

}  // namespace quorvex
