#pragma once
// The conventions of number, money and date text: the regional forms the user
// reads and types. The program shows and reads text in the user's forms, filled
// in at start from the desktop's regional settings; files and the command line's
// default stay in the United States forms, so they read the same on every
// machine. The value is passed down to whatever formats or reads text rather
// than looked up globally; plain code never asks the system for it.
//
// Every text field may hold several bytes (UTF-8): France groups with a narrow
// no-break space, Switzerland with a right single quotation mark.

#include <array>
#include <string>

namespace quorvex {

// The order of day, month and year in a numeric date ("4/18/1997",
// "18.04.1997", "1997/04/18").
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct Locale {
    // Numbers.
    std::string decimalSign = ".";
    std::string groupSeparator = ",";
    // Digits in the group next to the point, and in each group before it:
    // 3 and 3 for "1,234,567", 3 and 2 for India's "12,34,567".
    int groupSize = 3;
    int higherGroupSize = 3;
    std::string minusSign = "-";
    // Reading takes a grouping separator anywhere between two digits before the
    // point ("12,34" is 1234), as the United States forms always have. Where it
    // is false the groups must have their sizes, so that "1.5" typed where "."
    // groups thousands is refused rather than read as 15.
    bool groupsAnywhere = true;

    // Money: the symbol alone (captions show it), and the positive and negative
    // forms with "#" standing for the grouped amount with two decimals:
    // "$#" and "($#)", "# €" and "-# €", "CHF #" and "CHF-#".
    std::string currencySymbol = "$";
    std::string positiveMoney = "$#";
    std::string negativeMoney = "($#)";

    // Dates. The short date as a date picture (see FormatValue): "m/d/yyyy"
    // shows "4/18/1997", "dd.mm.yyyy" "18.04.1997". Numeric dates are read in
    // dateOrder with any of "/", "-", "." between the parts. Two-digit years
    // below twoDigitYearPivot are in the 2000s, the others in the 1900s.
    std::string shortDatePicture = "m/d/yyyy";
    DateOrder dateOrder = DateOrder::MonthDayYear;
    int twoDigitYearPivot = 30;
    // Months 1..12 at indexes 0..11; weekdays Sunday..Saturday at 0..6.
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> monthAbbreviations;
    std::array<std::string, 7> weekdayNames;
    std::array<std::string, 7> weekdayAbbreviations;

    bool operator==(const Locale&) const = default;

    // Whether a grouping separator follows the digit `position` places before
    // the units digit (0 being the units): after the first group of groupSize
    // digits, then after every higherGroupSize.
    bool GroupFollows(int position) const;

    // The forms every file and the command line's default use: "1,234.56",
    // "$1,234.56", "($1,234.56)", "4/18/1997", English names.
    static const Locale& UnitedStates();
};

}  // namespace quorvex
