// FormatValue over any picture and value, for doubles and for money.
//
// Input: a choice byte (odd: the value as money), then the value's text on the
// first line and the picture after it.
//
// Properties: a pattern is formatted or refused with CalcError; a plain numeric
// picture ("0", "#", ",", one ".", "%" signs at the end) and the named number
// patterns give a text that reads back to the value, times 100 for each percent
// sign, within half a unit of the last decimal shown (and the 15 significant
// digits a double shows); "short date" gives a date that reads back as the
// calendar day of the value.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/currency.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "fuzz_support.h"

using namespace quorvex;
using namespace quorvex::fuzz;

namespace {

// The number a picture shows: its decimals and the percent signs it ends with.
struct NumericPicture {
    int decimals = 0;
    int percentSigns = 0;
};

// Placeholders, grouping commas before the one point, then percent signs: the
// pictures whose whole text is a number and its percent signs.
bool ReadNumericPicture(std::string_view pattern, NumericPicture& out) {
    std::size_t end = pattern.size();
    while (end > 0 && pattern[end - 1] == '%') {
        --end;
        ++out.percentSigns;
    }
    bool point = false;
    bool placeholder = false;
    for (const char c : pattern.substr(0, end)) {
        if (c == '0' || c == '#') {
            placeholder = true;
            out.decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c != ',' || point) {
            return false;
        }
    }
    return placeholder;
}

// The named number patterns as the pictures they stand for.
bool ReadNamedPattern(std::string_view pattern, NumericPicture& out) {
    std::string lower(pattern);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (lower == "standard" || lower == "currency") {
        out = {2, 0};
        return true;
    }
    if (lower == "percent") {
        out = {2, 1};
        return true;
    }
    return false;
}

// `relative`: how far the digits shown may stand from the value, relative to it,
// beyond the rounding to the decimals shown.
void CheckReadsBack(double value, std::string_view pattern, const std::string& text,
                    const NumericPicture& picture, double relative) {
    std::string number = text;
    for (int i = 0; i < picture.percentSigns; ++i) {
        Require(!number.empty() && number.back() == '%', "percent signs stand at the end",
                Quoted(pattern) + " gave " + Quoted(text));
        number.pop_back();
    }
    const double expected = value * std::pow(100.0, picture.percentSigns);
    if (!std::isfinite(expected)) {
        return;  // the percentage lies beyond the doubles it could be read back as
    }
    double back = 0;
    try {
        back = number.empty() ? 0 : NumberFromText(number);
    } catch (const CalcError&) {
        PropertyBroken("a formatted number reads back",
                       Show(value) + " by " + Quoted(pattern) + " gave " + Quoted(text));
    }
    const double tolerance =
        0.5 * std::pow(10.0, -picture.decimals) * (1 + 1e-9) + relative * std::fabs(expected);
    Require(
        std::fabs(back - expected) <= tolerance, "a formatted number reads back to the value",
        Show(value) + " by " + Quoted(pattern) + " gave " + Quoted(text) + ", read " + Show(back));
}

void CheckShortDate(double value, const std::string& text) {
    const double day = CalendarDay(value);
    double back = 0;
    try {
        back = DateFromText(text);
    } catch (const CalcError&) {
        PropertyBroken("a short date reads back", Show(value) + " gave " + Quoted(text));
    }
    Require(back == day, "a short date reads back as the calendar day",
            Show(value) + " gave " + Quoted(text) + ", read " + Show(back));
}

template <typename Value>
void Check(Value value, double asDouble, std::string_view pattern, double relative) {
    std::string text;
    try {
        text = FormatValue(value, pattern);
    } catch (const CalcError&) {
        return;  // no pattern it knows, or a date out of range
    }
    NumericPicture picture;
    if (ReadNumericPicture(pattern, picture) || ReadNamedPattern(pattern, picture)) {
        CheckReadsBack(asDouble, pattern, text, picture, relative);
    } else if (pattern == "short date") {
        CheckShortDate(asDouble, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    const auto fields = Fields(input.rest, 2);
    double value = 0;
    try {
        value = NumberFromText(fields[0]);
    } catch (const CalcError&) {
        return 0;
    }
    const std::string_view pattern = fields[1];
    if (input.choice % 2 == 0) {
        // A double shows 15 significant digits, the rest as zeros.
        Check(value, value, pattern, 1e-14);
        return 0;
    }
    Currency money;
    try {
        money = Currency::FromDouble(value);
    } catch (const CalcError&) {
        return 0;
    }
    // Money shows every digit; reading it back goes through a double.
    Check(money, money.ToDouble(), pattern, 1e-15);
    return 0;
}
