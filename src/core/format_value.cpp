#include "core/format_value.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/date_format.h"
#include "core/display_rounding.h"
#include "core/quoted_text.h"

namespace quorvex {

namespace {

[[noreturn]] void ThrowUnknownFormat(std::string_view pattern) {
    throw CalcError(QuotedText(pattern) + " is not a known format.");
}

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

// A digit picture split at its point. The sections keep the placeholders and
// the literal characters in order; grouping commas are taken out.
struct DigitPicture {
    std::string integerSection;
    std::string fractionSection;
    bool hasPoint = false;
    bool grouped = false;
    int percentSigns = 0;
};

DigitPicture ParsePicture(std::string_view pattern) {
    DigitPicture picture;
    bool anyPlaceholder = false;
    for (const char c : pattern) {
        if (IsLetter(c)) {
            ThrowUnknownFormat(pattern);
        }
        anyPlaceholder = anyPlaceholder || IsPlaceholder(c);
        if (!picture.hasPoint && c == '.') {
            picture.hasPoint = true;
            continue;
        }
        if (!picture.hasPoint && c == ',') {
            picture.grouped = true;
            continue;
        }
        if (c == '%') {
            ++picture.percentSigns;
        }
        (picture.hasPoint ? picture.fractionSection : picture.integerSection) += c;
    }
    if (!anyPlaceholder) {
        ThrowUnknownFormat(pattern);
    }
    // With no place before the point (".00"), whole units still show: 12.5 is
    // "12.50", not ".50".
    if (std::none_of(picture.integerSection.begin(), picture.integerSection.end(), IsPlaceholder)) {
        picture.integerSection += '#';
    }
    return picture;
}

// The integer section with the digits in place: digits fill the placeholders
// from the right, the leftmost placeholder takes every digit left over, and
// the literals stay where they stand.
std::string RenderIntegerSection(const DigitPicture& picture, const std::string& integerDigits,
                                 const Locale& locale) {
    const auto& section = picture.integerSection;
    const auto placeholders =
        static_cast<int>(std::count_if(section.begin(), section.end(), IsPlaceholder));
    // Placeholders from the first "0" on always show a digit.
    const std::size_t firstZero = section.find('0');
    const auto shownAlways = firstZero == std::string::npos
                                 ? 0
                                 : static_cast<std::size_t>(std::count_if(
                                       section.begin() + static_cast<std::ptrdiff_t>(firstZero),
                                       section.end(), IsPlaceholder));
    std::string digits = integerDigits;
    if (digits.size() < shownAlways) {
        digits.insert(0, shownAlways - digits.size(), '0');
    }
    const auto count = static_cast<int>(digits.size());

    std::string text;
    int placeholder = 0;
    for (const char c : section) {
        if (!IsPlaceholder(c)) {
            text += c;
            continue;
        }
        // Positions count from the right, 0 being the units digit.
        const int position = placeholders - 1 - placeholder;
        const int from = placeholder == 0 ? count - 1 : position;
        for (int k = std::min(from, count - 1); k >= position; --k) {
            text += digits[static_cast<std::size_t>(count - 1 - k)];
            if (picture.grouped && locale.GroupFollows(k)) {
                text += locale.groupSeparator;
            }
        }
        ++placeholder;
    }
    return text;
}

// The fraction section: "#" places whose digits are trailing zeros are left
// out, and so is the point when no decimal is left to show.
std::string RenderFractionSection(const DigitPicture& picture, const std::string& fractionDigits,
                                  const Locale& locale) {
    std::vector<char> placeholders;
    std::copy_if(picture.fractionSection.begin(), picture.fractionSection.end(),
                 std::back_inserter(placeholders), IsPlaceholder);
    std::size_t shown = placeholders.size();
    while (shown > 0 && placeholders[shown - 1] == '#' && fractionDigits[shown - 1] == '0') {
        --shown;
    }
    std::string text;
    if (shown > 0) {
        text += locale.decimalSign;
    }
    std::size_t place = 0;
    for (const char c : picture.fractionSection) {
        if (!IsPlaceholder(c)) {
            text += c;
        } else {
            if (place < shown) {
                text += fractionDigits[place];
            }
            ++place;
        }
    }
    return text;
}

struct Rendered {
    std::string magnitude;  // the picture filled with the rounded magnitude
    bool negative = false;  // a value below zero that does not round to zero
};

int DecimalsOf(const DigitPicture& picture) {
    return static_cast<int>(std::count_if(picture.fractionSection.begin(),
                                          picture.fractionSection.end(), IsPlaceholder));
}

// A double rounds as stored; money on its exact amount. Each "%" multiplies by
// 100; shifting the decimal digits keeps that exact.
DisplayDigits Rounded(double value, const DigitPicture& picture) {
    return RoundForDisplay(value, 2 * picture.percentSigns, DecimalsOf(picture));
}

DisplayDigits Rounded(Currency value, const DigitPicture& picture) {
    return RoundForDisplay(value, 2 * picture.percentSigns, DecimalsOf(picture));
}

bool IsNegative(double value) {
    return value < 0;
}

bool IsNegative(Currency value) {
    return value < Currency();
}

template <typename Number>
Rendered Render(Number value, const DigitPicture& picture, const Locale& locale) {
    const DisplayDigits digits = Rounded(value, picture);
    Rendered rendered;
    rendered.negative = IsNegative(value) && !digits.IsZero();
    rendered.magnitude = RenderIntegerSection(picture, digits.integerDigits, locale);
    rendered.magnitude += RenderFractionSection(picture, digits.fractionDigits, locale);
    return rendered;
}

std::string Signed(const Rendered& rendered, const Locale& locale) {
    return rendered.negative ? locale.minusSign + rendered.magnitude : rendered.magnitude;
}

// The locale's money form with the grouped amount where its "#" stands.
template <typename Number>
std::string MoneyText(Number value, const Locale& locale) {
    const Rendered rendered = Render(value, ParsePicture("#,##0.00"), locale);
    std::string money = rendered.negative ? locale.negativeMoney : locale.positiveMoney;
    const std::size_t at = money.find('#');
    if (at == std::string::npos) {
        return money + rendered.magnitude;
    }
    return money.replace(at, 1, rendered.magnitude);
}

// Letters in a pattern that is not a named one can only be those of a date
// picture: d, m, y, h, n (minutes), s (seconds) and "am/pm". Any other letter
// means a name this program does not know, such as "Fixed".
bool HasNonDateLetter(std::string_view lowerPattern) {
    for (std::size_t i = 0; i < lowerPattern.size(); ++i) {
        if (lowerPattern.substr(i, 5) == "am/pm") {
            i += 4;
            continue;
        }
        const char c = lowerPattern[i];
        if (IsLetter(c) && std::string_view("dmyhns").find(c) == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The number patterns, alike for doubles and money; `asDate` formats the value
// by a date pattern.
template <typename Number, typename AsDate>
std::string FormatNumber(Number value, std::string_view pattern, const Locale& locale,
                         AsDate asDate) {
    const std::string lower = Lowercase(pattern);
    if (lower == "standard") {
        return Signed(Render(value, ParsePicture("#,##0.00"), locale), locale);
    }
    if (lower == "currency") {
        return MoneyText(value, locale);
    }
    if (lower == "percent") {
        return Signed(Render(value, ParsePicture("0.00%"), locale), locale);
    }
    if (lower == "short date") {
        return asDate();
    }
    if (HasNonDateLetter(lower)) {
        ThrowUnknownFormat(pattern);
    }
    if (IsDatePattern(pattern)) {
        return asDate();
    }
    return Signed(Render(value, ParsePicture(lower), locale), locale);
}

}  // namespace

std::string FormatValue(double value, std::string_view pattern, const Locale& locale) {
    if (!std::isfinite(value)) {
        throw CalcError("Overflow.");
    }
    return FormatNumber(value, pattern, locale, [&] { return FormatDate(value, pattern, locale); });
}

std::string FormatValue(Currency value, std::string_view pattern, const Locale& locale) {
    // Money is no date; a date pattern shows the amount as the day number it is.
    return FormatNumber(value, pattern, locale,
                        [&] { return FormatDate(value.ToDouble(), pattern, locale); });
}

}  // namespace quorvex
