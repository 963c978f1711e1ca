#pragma once
// The conventions of number, money and date text. The program reads and writes
// United States English everywhere, so worksheet files and the tape read the same
// on every machine; the value is passed around rather than looked up globally so
// another convention could be added without touching callers.

#include <array>
#include <string>

namespace quorvex {

struct Locale {
    char decimalPoint = '.';
    char thousandsSeparator = ',';
    std::string currencySymbol = "$";
    // Negative money is written in parentheses: "($1,234.56)".
    bool parenthesisedNegativeMoney = true;
    // Months 1..12 at indexes 0..11; weekdays Sunday..Saturday at 0..6.
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> monthAbbreviations;
    std::array<std::string, 7> weekdayNames;

    static const Locale& UnitedStates();
};

}  // namespace quorvex
