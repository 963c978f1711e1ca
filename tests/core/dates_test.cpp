/*
 * Checks the serial-day calendar, in which day 0 is 30 December 1899 and the fraction of a serial
 * is the time of day. MakeDate builds serials, carrying months and days that fall outside their
 * ranges, and YearOf, MonthOf, DayOf and WeekdayOf split serials back into parts. AddDays and
 * DaysBetween move between serials, DateFromText reads typed dates, and FormatDate writes dates
 * through pictures. Every function is held to the years 100 through 9999 and must throw CalcError
 * outside them or on non-finite input. One test walks every day of that range against
 * std::chrono's civil calendar.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/calc_error.h"
#include "core/date_format.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "expect_calc_error.h"

namespace quorvex {
namespace {

using testing::ThrowsCalcError;

// The non-finite values below check that each date function throws instead of producing a calendar
// day.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kFirstDay = -657434;  // 1 January 100
constexpr double kLastDay = 2958465;   // 31 December 9999
constexpr double kApril18 = 35538;     // 18 April 1997, a Friday

// Gives a time as a fraction of a day, for adding to a day's serial: TimeOfDay(12, 0) is 43200 /
// 86400 = 0.5, and TimeOfDay(14, 30) is 52200 / 86400.
double TimeOfDay(int hour, int minute, int second = 0) {
    return (hour * 3600 + minute * 60 + second) / 86400.0;
}

// MakeDate applies carrying before its range check, so {99, 13, 1} lands on 1 January 100 and is
// accepted, and {10000, 1, 0} lands on 31 December 9999.
TEST(MakeDate, GivesSerialDayNumbers) {
    struct Case {
        int year, month, day;
        double serial;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},
        {1899, 12, 31, 1},
        {1900, 1, 1, 2},
        {1899, 12, 29, -1},
        {1900, 3, 1, 61},  // 1900 has no 29 February
        {1997, 4, 18, kApril18},
        {2000, 2, 29, 36585},
        {100, 1, 1, kFirstDay},
        {9999, 12, 31, kLastDay},
        // Months and days out of their ranges carry, forward and back.
        {1997, 14, 1, 35827},    // 1 Feb 1998
        {1997, 1, 32, 35462},    // 1 Feb 1997
        {1997, 0, 1, 35400},     // 1 Dec 1996
        {1997, -11, 1, 35065},   // 1 Jan 1996
        {1997, -12, 1, 35034},   // 1 Dec 1995
        {1997, 3, 0, 35489},     // 28 Feb 1997
        {1996, 3, 0, 35124},     // 29 Feb 1996
        {1997, 1, -30, 35400},   // 1 Dec 1996
        {1997, 25, 400, 36560},  // 4 Feb 2000
        {99, 13, 1, kFirstDay},
        {10000, 1, 0, kLastDay},
    };
    for (const Case& c : cases) {
        // Labels each row so that a failure names the date that produced it.
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(MakeDate(c.year, c.month, c.day), c.serial);
    }
}

// The range is checked after carrying, so {100, 1, 0} is rejected because it falls back to 31
// December 99. The extremes of int must also end in CalcError.
TEST(MakeDate, RejectsDatesOutsideYears100To9999) {
    struct Case {
        int year, month, day;
    };
    const Case cases[] = {
        {99, 12, 31},
        {100, 1, 0},
        {10000, 1, 1},
        {9999, 13, 1},
        {1997, 1, INT_MAX},
        {1997, 1, INT_MIN},
        {1997, INT_MAX, 1},
        {1997, INT_MIN, 1},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_THROW(MakeDate(c.year, c.month, c.day), CalcError);
    }
}

// Every day of the calendar against the standard library's civil calendar.
TEST(DateParts, AgreeWithTheStandardCalendarOnEveryDay) {
    using namespace std::chrono;
    constexpr int kUnixEpoch = 25569;  // 1 January 1970
    // This loop covers all 3,615,900 days from kFirstDay to kLastDay.
    for (int serial = static_cast<int>(kFirstDay); serial <= static_cast<int>(kLastDay); ++serial) {
        // The offset puts serial 0 at 25569 days before 1970-01-01, which is 30 December 1899.
        const sys_days day{days{serial - kUnixEpoch}};
        const year_month_day ymd{day};
        const int year = static_cast<int>(ymd.year());
        const int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
        const int dayOfMonth = static_cast<int>(static_cast<unsigned>(ymd.day()));
        // c_encoding numbers Sunday as 0, so adding 1 gives 1 for Sunday through 7 for Saturday;
        // 18 April 1997, a Friday, is 6.
        const int weekdayNumber = static_cast<int>(std::chrono::weekday{day}.c_encoding()) + 1;
        // Adding 0.75 checks that the part functions take the floor of the serial; rounding would
        // move every date to the next day.
        const double date = serial + 0.75;
        // Along with the parts, this also checks that MakeDate returns the same serial for the
        // same date.
        if (YearOf(date) != year || MonthOf(date) != month || DayOf(date) != dayOfMonth ||
            WeekdayOf(date) != weekdayNumber || MakeDate(year, month, dayOfMonth) != serial) {
            ADD_FAILURE() << "serial " << serial << " should be " << year << "-" << month << "-"
                          << dayOfMonth << ", weekday " << weekdayNumber;
            // Stops at the first wrong day, so a systematic error reports once instead of millions
            // of times.
            break;
        }
    }
}

// Weekdays follow the same 1 = Sunday numbering. -0.5 floors to -1, which is 29 December 1899.
TEST(DateParts, TakeTheFloorOfTheSerial) {
    struct Case {
        double date;
        int year, month, day, weekday;
    };
    const Case cases[] = {
        {kApril18, 1997, 4, 18, 6},
        {kApril18 + 0.999, 1997, 4, 18, 6},
        {0, 1899, 12, 30, 7},
        {-0.5, 1899, 12, 29, 6},
        // Before day 0 the time still counts forward from midnight: -1.25 is
        // 28 December 1899 at 18:00.
        {-1.25, 1899, 12, 28, 5},
        {kFirstDay, 100, 1, 1, 6},
        {kLastDay + 0.999, 9999, 12, 31, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(YearOf(c.date), c.year);
        EXPECT_EQ(MonthOf(c.date), c.month);
        EXPECT_EQ(DayOf(c.date), c.day);
        EXPECT_EQ(WeekdayOf(c.date), c.weekday);
        EXPECT_EQ(CalendarDay(c.date), std::floor(c.date));
    }
}

TEST(DateParts, RejectDatesOutsideTheCalendar) {
    for (double date :
         {kNaN, kInfinity, -kInfinity, 1e300, -1e300, kLastDay + 1, kFirstDay - 0.5}) {
        SCOPED_TRACE(date);
        EXPECT_THROW(YearOf(date), CalcError);
        EXPECT_THROW(MonthOf(date), CalcError);
        EXPECT_THROW(DayOf(date), CalcError);
        EXPECT_THROW(WeekdayOf(date), CalcError);
        EXPECT_THROW(CalendarDay(date), CalcError);
    }
}

// AddDays accepts fractional days and checks the result against the calendar. kLastDay + 0.5 still
// falls on 31 December 9999, while kLastDay + 1 does not.
TEST(DateArithmetic, AddsAndSubtractsDays) {
    EXPECT_EQ(AddDays(kApril18, 30), MakeDate(1997, 5, 18));
    EXPECT_EQ(AddDays(kApril18, -10), MakeDate(1997, 4, 8));
    EXPECT_EQ(AddDays(kApril18, 1.5), MakeDate(1997, 4, 19) + 0.5);
    EXPECT_EQ(AddDays(kLastDay, 0.5), kLastDay + 0.5);
    // From 18 April to 1 May is 12 days left in April plus 1, which gives 13. DaysBetween is
    // signed and keeps fractions, so noon gives 0.5.
    EXPECT_EQ(DaysBetween(kApril18, MakeDate(1997, 5, 1)), 13);
    EXPECT_EQ(DaysBetween(MakeDate(1997, 5, 1), kApril18), -13);
    EXPECT_EQ(DaysBetween(kApril18, kApril18 + TimeOfDay(12, 0)), 0.5);

    EXPECT_THROW(AddDays(kLastDay, 1), CalcError);
    EXPECT_THROW(AddDays(kFirstDay, -0.25), CalcError);
    // A huge step or a NaN on either side must throw, not saturate.
    EXPECT_THROW(AddDays(kApril18, 1e308), CalcError);
    EXPECT_THROW(AddDays(kApril18, kNaN), CalcError);
    EXPECT_THROW(AddDays(kNaN, 1), CalcError);
}

// Month names match without regard to case, may be abbreviated and may end in a dot. The date may
// stand month first, year first with dashes or slashes, or day first with a month name.
TEST(DateFromText, ReadsTheAcceptedForms) {
    struct Case {
        const char* text;
        int year, month, day;
        double time;
    };
    const Case cases[] = {
        {"4/18/1997", 1997, 4, 18, 0},
        {"4-18-97", 1997, 4, 18, 0},
        {"04.18.1997", 1997, 4, 18, 0},
        {" \t4/18/1997 ", 1997, 4, 18, 0},
        {"1997-04-18", 1997, 4, 18, 0},
        {"1997/4/18", 1997, 4, 18, 0},
        {"Apr 18, 1997", 1997, 4, 18, 0},
        {"April 18 1997", 1997, 4, 18, 0},
        {"18 April 1997", 1997, 4, 18, 0},
        {"18-Apr-97", 1997, 4, 18, 0},
        {"18-Apr-1997", 1997, 4, 18, 0},
        {"apr 18 1997", 1997, 4, 18, 0},
        {"SEPTEMBER 3, 2001", 2001, 9, 3, 0},
        {"Dec. 1, 1997", 1997, 12, 1, 0},
        // Two-digit years fall in 1930..2029; three or four digits stand as written.
        {"1/1/00", 2000, 1, 1, 0},
        {"1/1/5", 2005, 1, 1, 0},
        {"12/31/29", 2029, 12, 31, 0},
        {"1/1/30", 1930, 1, 1, 0},
        {"1/1/99", 1999, 1, 1, 0},
        {"1/1/100", 100, 1, 1, 0},
        {"1/1/0100", 100, 1, 1, 0},
        {"0100-01-01", 100, 1, 1, 0},
        {"12/31/9999", 9999, 12, 31, 0},
        {"2/29/2000", 2000, 2, 29, 0},
        {"2/29/1996", 1996, 2, 29, 0},
        // A time of day.
        {"4/18/1997 14:30", 1997, 4, 18, TimeOfDay(14, 30)},
        {"4/18/1997 2:30 PM", 1997, 4, 18, TimeOfDay(14, 30)},
        {"4/18/1997   2:30pm", 1997, 4, 18, TimeOfDay(14, 30)},
        {"4/18/1997 12:00 AM", 1997, 4, 18, 0},
        {"4/18/1997 12:15 pm", 1997, 4, 18, TimeOfDay(12, 15)},
        {"4/18/1997 23:59:59", 1997, 4, 18, TimeOfDay(23, 59, 59)},
        {"Apr 18, 1997 9 am", 1997, 4, 18, TimeOfDay(9, 0)},
        {"18-Apr-1997 00:00", 1997, 4, 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(IsDateText(c.text));
        // EXPECT_DOUBLE_EQ is used because the time fractions are not exact in binary.
        EXPECT_DOUBLE_EQ(DateFromText(c.text), MakeDate(c.year, c.month, c.day) + c.time);
    }
}

// Unlike MakeDate, text is not carried: "2/30/1997" and "4/31/1997" are refused instead of rolling
// into the next month. "2/29/1900" fails because 1900 is not a leap year. "18.04.1997" fails
// because the dotted form reads the month first.
TEST(DateFromText, RejectsTextThatIsNoDate) {
    const char* const cases[] = {
        "",
        "   ",
        "abc",
        "30",
        "1.5",
        "1997",
        "4/18",  // a year is always required
        "Apr 18",
        "4/18/",
        "4/18-1997",
        "4 / 18 / 1997",
        "18.04.1997",
        "2/30/1997",
        "2/29/1997",
        "2/29/1900",
        "4/31/1997",
        "13/1/1997",
        "0/1/1997",
        "4/0/1997",
        "Apr 32, 1997",
        "1/1/099",
        "0099-12-31",
        "12/31/10000",
        "4/18/12345",
        "99999999999999999999/1/1",
        "Foo 18, 1997",
        "18 Ap 1997",
        "18April1997",
        "4/18/1997x",
        "4/18/1997 25:00",
        "4/18/1997 24:00",
        "4/18/1997 14:60",
        "4/18/1997 14:30:60",
        "4/18/1997 14:5",
        "4/18/1997 14",
        "4/18/1997 13:00 PM",
        "4/18/1997 0:30 AM",
        "4/18/1997 14:30 xyz",
        "4/18/1997 14:30 5",
        "4/18/1997,14:30",
        "14:30",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsDateText(text));
        EXPECT_THROW(DateFromText(text), CalcError);
    }
}

// The message quotes the text with its surrounding blanks removed.
TEST(DateFromText, NamesTheTextInItsError) {
    EXPECT_TRUE(ThrowsCalcError([] { return DateFromText("  abc "); }, "\"abc\" is not a date."));
}

// Pattern names such as "short date" match without regard to case, and so do picture letters. "yy"
// keeps the last two digits of the year, so year 100 gives "00".
TEST(FormatDate, WritesPictures) {
    const Locale& us = Locale::UnitedStates();
    struct Case {
        double date;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {kApril18, "short date", "4/18/1997"},
        {MakeDate(2024, 12, 5) + 0.75, "Short Date", "12/5/2024"},
        {kApril18, "d-mmm-yyyy dddd", "18-Apr-1997 Friday"},
        {MakeDate(1997, 5, 18), "d-mmm-yyyy (dddd)", "18-May-1997 (Sunday)"},
        {MakeDate(1997, 4, 8), "d-mmm-yyyy (dddd)", "8-Apr-1997 (Tuesday)"},
        {kApril18 + 1.5, "d-mmm-yyyy (dddd)", "19-Apr-1997 (Saturday)"},
        {kApril18, "mm/dd/yy", "04/18/97"},
        {MakeDate(2005, 1, 2), "yy-mm-dd", "05-01-02"},
        {kApril18 + TimeOfDay(14, 30), "d-mmm-yyyy   hh:mm", "18-Apr-1997   14:30"},
        {kApril18 + TimeOfDay(9, 5), "D-MMM-YYYY HH:MM", "18-Apr-1997 09:05"},
        {MakeDate(1997, 9, 3), "dd mmmm yyyy, ddd", "03 September 1997, Wed"},
        {MakeDate(100, 1, 1), "short date", "1/1/100"},
        {MakeDate(100, 1, 1), "mm/dd/yy", "01/01/00"},
        // "m" after an hour or before seconds is minutes, elsewhere the month.
        {kApril18 + TimeOfDay(14, 30, 15), "mm/dd h:m mm", "04/18 14:30 04"},
        {kApril18 + TimeOfDay(14, 30, 15), "hh:nn:ss mm:ss", "14:30:15 30:15"},
        // Twelve-hour times.
        {kApril18 + TimeOfDay(14, 30), "h:mm AM/PM", "2:30 PM"},
        {kApril18, "h:mm am/pm", "12:00 am"},
        {kApril18 + 0.5, "hh:mm AM/PM", "12:00 PM"},
        // The time rounds to the nearest minute shown, into the next day if need be;
        // without a time the day the moment falls in is shown.
        {kApril18 + TimeOfDay(14, 29, 30), "hh:mm", "14:30"},
        {kApril18 + TimeOfDay(14, 29, 29), "hh:mm", "14:29"},
        {kApril18 + TimeOfDay(14, 29, 29) + 0.4 / 86400, "hh:mm:ss", "14:29:29"},
        {kApril18 + TimeOfDay(23, 59, 40), "d-mmm-yyyy hh:mm", "19-Apr-1997 00:00"},
        {kApril18 + TimeOfDay(23, 59, 40), "d-mmm-yyyy", "18-Apr-1997"},
        {MakeDate(1999, 12, 31) + TimeOfDay(23, 59, 45), "yyyy-mm-dd hh:mm", "2000-01-01 00:00"},
        {-1.25, "yyyy-mm-dd hh:mm", "1899-12-28 18:00"},
    };
    for (const Case& c : cases) {
        // Labels each row with its pattern and serial.
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.date));
        EXPECT_EQ(FormatDate(c.date, c.pattern, us), c.expected);
    }
}

// Number patterns such as "0.00" and "Standard" are not date pictures, so FormatDate refuses them.
TEST(FormatDate, RejectsBadPatternsAndDates) {
    const Locale& us = Locale::UnitedStates();
    EXPECT_THROW(FormatDate(kApril18, "0.00", us), CalcError);
    EXPECT_THROW(FormatDate(kApril18, "Standard", us), CalcError);
    EXPECT_THROW(FormatDate(kNaN, "short date", us), CalcError);
    EXPECT_THROW(FormatDate(kLastDay + 1, "short date", us), CalcError);
    EXPECT_THROW(FormatDate(-1e300, "d-mmm-yyyy", us), CalcError);
    // The last minute of 9999 rounds into a year the calendar does not have.
    EXPECT_THROW(FormatDate(kLastDay + TimeOfDay(23, 59, 59), "d-mmm-yyyy hh:mm", us), CalcError);
    // Without a time in the picture there is no rounding, so the same moment stays in 9999.
    EXPECT_EQ(FormatDate(kLastDay + TimeOfDay(23, 59, 59), "d-mmm-yyyy", us), "31-Dec-9999");
}

// FormatValue hands its date patterns to FormatDate.
TEST(FormatDate, ServesFormatValue) {
    EXPECT_EQ(FormatValue(kApril18, "short date"), "4/18/1997");
    EXPECT_EQ(FormatValue(kApril18, "D-MMM-YYYY (DDDD)"), "18-Apr-1997 (Friday)");
    EXPECT_EQ(FormatValue(kApril18 + TimeOfDay(14, 30), "d-mmm-yyyy   hh:mm"),
              "18-Apr-1997   14:30");
    // A date outside the calendar still throws when it arrives through FormatValue.
    EXPECT_THROW(FormatValue(kLastDay + 1, "short date"), CalcError);
}

// Time-only pictures such as "HH:MM" count as date patterns, while the empty text and plain words
// do not.
TEST(IsDatePattern, TellsDatePicturesFromNumberPatterns) {
    struct Case {
        const char* pattern;
        bool isDate;
    };
    const Case cases[] = {
        {"short date", true}, {"SHORT DATE", true}, {"d-mmm-yyyy dddd", true}, {"mm/dd/yy", true},
        {"HH:MM", true},      {"Standard", false},  {"currency", false},       {"Percent", false},
        {"0.00###", false},   {"####%", false},     {"#.00", false},           {"", false},
        {"abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(IsDatePattern(c.pattern), c.isDate);
    }
}

TEST(Clock, TodayIsTheCalendarDayOfNow) {
    // Today is the floor of Now: 14:30 on 18 April gives kApril18, and -1.25 floors to -2.
    EXPECT_EQ(FixedClock(kApril18 + TimeOfDay(14, 30)).Today(), kApril18);
    EXPECT_EQ(FixedClock(-1.25).Today(), -2);

    // The machine's local time lies within a day of universal time.
    const SystemClock clock;
    const double now = clock.Now();
    // Counts the system clock in fractional days since its epoch, 1 January 1970, then adds 25569
    // to shift to the serial numbering used here.
    const double utc = std::chrono::duration<double, std::ratio<86400>>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count() +
                       25569;
    EXPECT_NEAR(now, utc, 1.0);
}

}  // namespace
}  // namespace quorvex
