#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/quoted_text.h"
#include "core/scientific_digits.h"

namespace quorvex {

namespace {

// Exponents beyond this are clamped while they are read: such a number is far
// outside the double range either way, and the clamp keeps the accumulator
// from overflowing on a pasted run of digits.
constexpr long kExponentCap = 100'000'000;

// The digits of a number as written, before conversion: the value is
// integerDigits.fractionDigits x 10^exponent.
struct DecimalText {
    std::string integerDigits;
    std::string fractionDigits;
    long exponent = 0;
    // The digits in each group before the point, left to right, when grouping
    // separators parted them; empty when there was none.
    std::vector<std::size_t> groups;
};

// What a number is read with: its decimal sign, and its grouping separator
// (empty when a separator ends the number).
struct Separators {
    std::string_view point = ".";
    std::string_view group;
};

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

bool IsOneOf(std::string_view text, std::size_t at, std::initializer_list<std::string_view> forms,
             std::size_t& length) {
    for (const std::string_view form : forms) {
        if (text.substr(at).starts_with(form)) {
            length = form.size();
            return true;
        }
    }
    return false;
}

// The length of the grouping separator at `at`, 0 when there is none. Where the
// locale groups with a space of any kind, a plain space, a no-break space and a
// narrow no-break space all group, since a keyboard types the first; where it
// groups with an apostrophe, the typed "'" groups as well as the typographic one.
std::size_t GroupSeparatorAt(std::string_view text, std::size_t at, std::string_view group) {
    if (group.empty()) {
        return 0;
    }
    constexpr std::string_view kApostrophe = "\u2019";
    std::size_t length = 0;
    if (group == " " || group == kNoBreakSpace || group == kNarrowNoBreakSpace) {
        return IsOneOf(text, at, {" ", kNoBreakSpace, kNarrowNoBreakSpace}, length) ? length : 0;
    }
    if (group == "'" || group == kApostrophe) {
        return IsOneOf(text, at, {"'", kApostrophe}, length) ? length : 0;
    }
    return text.substr(at).starts_with(group) ? group.size() : 0;
}

// Reads "digits[.digits][E[sign]digits]" from `pos`, the digits before or after
// the point possibly missing but not both. A grouping separator is skipped where
// it stands between two digits before the point; with no grouping separator a
// comma ends the number. An "E" without digits after it is not part of the
// number. Returns the end of the number, or `pos` when no number starts there.
std::size_t ScanDecimal(std::string_view text, std::size_t pos, Separators separators,
                        DecimalText& out) {
    const std::size_t n = text.size();
    std::size_t i = pos;
    std::size_t groupDigits = 0;
    while (i < n) {
        const char c = text[i];
        if (IsDigit(c)) {
            out.integerDigits += c;
            ++groupDigits;
            ++i;
            continue;
        }
        const std::size_t separator = GroupSeparatorAt(text, i, separators.group);
        if (separator == 0 || i == pos || !IsDigit(text[i - 1]) || i + separator >= n ||
            !IsDigit(text[i + separator])) {
            break;
        }
        out.groups.push_back(groupDigits);
        groupDigits = 0;
        i += separator;
    }
    if (!out.groups.empty()) {
        out.groups.push_back(groupDigits);
    }
    if (!separators.point.empty() && text.substr(i).starts_with(separators.point)) {
        std::size_t j = i + separators.point.size();
        while (j < n && IsDigit(text[j])) {
            out.fractionDigits += text[j++];
        }
        // A point alone is not a number; "5." and ".5" are.
        if (!out.integerDigits.empty() || !out.fractionDigits.empty()) {
            i = j;
        }
    }
    if (out.integerDigits.empty() && out.fractionDigits.empty()) {
        return pos;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negative = text[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            long exponent = 0;
            for (; j < n && IsDigit(text[j]); ++j) {
                if (exponent < kExponentCap) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
            }
            out.exponent = negative ? -exponent : exponent;
            i = j;
        }
    }
    return i;
}

// Whether groups read before the point have the locale's sizes: groupSize
// digits next to the point, higherGroupSize in each group before that, and one
// to higherGroupSize in the first.
bool GroupsFit(const std::vector<std::size_t>& groups, const Locale& locale) {
    if (groups.empty()) {
        return true;
    }
    const auto size = [](int digits) { return static_cast<std::size_t>(digits); };
    if (groups.back() != size(locale.groupSize)) {
        return false;
    }
    if (groups.front() == 0 || groups.front() > size(locale.higherGroupSize)) {
        return false;
    }
    for (std::size_t k = 1; k + 1 < groups.size(); ++k) {
        if (groups[k] != size(locale.higherGroupSize)) {
            return false;
        }
    }
    return true;
}

Separators SeparatorsOf(const Locale& locale) {
    return {locale.decimalSign, locale.groupSeparator};
}

// Whether the locale writes its money symbol after the amount ("# €").
bool SymbolFollowsAmount(const Locale& locale) {
    const std::size_t amount = locale.positiveMoney.find('#');
    const std::size_t symbol = locale.positiveMoney.find(locale.currencySymbol);
    return amount != std::string::npos && symbol != std::string::npos && symbol > amount;
}

// The length of a sign at `at` ("+", "-" or the locale's own minus sign), 0
// when there is none; `negative` tells which.
std::size_t SignAt(std::string_view text, std::size_t at, const Locale& locale, bool& negative) {
    if (at >= text.size()) {
        return 0;
    }
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        return 1;
    }
    if (!locale.minusSign.empty() && text.substr(at).starts_with(locale.minusSign)) {
        negative = true;
        return locale.minusSign.size();
    }
    return 0;
}

// Sets `power` to the power of ten of the first significant digit; false when
// every digit is zero.
bool LeadingPower(const DecimalText& decimal, long& power) {
    const std::size_t intLength = decimal.integerDigits.size();
    for (std::size_t k = 0; k < intLength; ++k) {
        if (decimal.integerDigits[k] != '0') {
            power = static_cast<long>(intLength - k - 1) + decimal.exponent;
            return true;
        }
    }
    for (std::size_t k = 0; k < decimal.fractionDigits.size(); ++k) {
        if (decimal.fractionDigits[k] != '0') {
            power = -static_cast<long>(k + 1) + decimal.exponent;
            return true;
        }
    }
    return false;
}

enum class Reading { Number, NotANumber, Overflow };

// The nearest double to the decimal; a magnitude too small for a double reads
// as 0, one too large is an overflow.
Reading Convert(const DecimalText& decimal, double& value) {
    std::string text = decimal.integerDigits.empty() ? "0" : decimal.integerDigits;
    if (!decimal.fractionDigits.empty()) {
        text += '.';
        text += decimal.fractionDigits;
    }
    text += 'e';
    text += std::to_string(decimal.exponent);
    double parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        long power = 0;
        if (LeadingPower(decimal, power) && power > 0) {
            return Reading::Overflow;
        }
        parsed = 0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return Reading::NotANumber;
    }
    value = parsed;
    return Reading::Number;
}

// The whole-text reading behind NumberFromText and IsNumberText:
//   [(] [sign] [money sign] [sign] digits [sign] [)]
// with at most one sign, none inside parentheses (which already mean negative),
// and blanks allowed between the parts but not inside the digits. Where the
// locale writes its money symbol after the amount, the symbol may stand there.
Reading ReadNumber(std::string_view text, const Locale& locale, double& value) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < n && IsBlank(text[i], kWhiteSpace)) {
            ++i;
        }
    };
    bool negative = false;
    bool hasSign = false;
    bool money = false;
    const auto takeSign = [&] {
        bool minus = false;
        const std::size_t length = hasSign ? 0 : SignAt(text, i, locale, minus);
        if (length == 0) {
            return false;
        }
        negative = minus;
        hasSign = true;
        i += length;
        skipBlanks();
        return true;
    };
    // The no-break space a locale's money form puts between the amount and
    // the symbol ("1.234,50\u00A0\u20AC") stands there as a blank does.
    const auto skipMoneySpace = [&] {
        for (const std::string_view space : {kNoBreakSpace, kNarrowNoBreakSpace}) {
            if (locale.positiveMoney.find(space) != std::string::npos &&
                text.substr(i).starts_with(space)) {
                i += space.size();
            }
        }
    };
    const auto takeSymbol = [&] {
        const std::size_t before = i;
        skipMoneySpace();
        if (money || locale.currencySymbol.empty() ||
            !text.substr(i).starts_with(locale.currencySymbol)) {
            i = before;
            return false;
        }
        money = true;
        i += locale.currencySymbol.size();
        skipMoneySpace();
        skipBlanks();
        return true;
    };

    skipBlanks();
    const bool parenthesised = i < n && text[i] == '(';
    if (parenthesised) {
        ++i;
        skipBlanks();
    }
    // The sign and the money sign may come in either order: "-$5" and "$-5".
    for (int part = 0; part < 2; ++part) {
        if (!takeSign()) {
            takeSymbol();
        }
    }

    DecimalText decimal;
    const std::size_t end = ScanDecimal(text, i, SeparatorsOf(locale), decimal);
    if (end == i || (!locale.groupsAnywhere && !GroupsFit(decimal.groups, locale))) {
        return Reading::NotANumber;
    }
    i = end;
    skipBlanks();
    if (SymbolFollowsAmount(locale)) {
        takeSymbol();
    }
    // The adding-machine forms "100-" and "1000+".
    takeSign();
    if (parenthesised) {
        if (i >= n || text[i] != ')') {
            return Reading::NotANumber;
        }
        ++i;
        skipBlanks();
    }
    if (i != n || (parenthesised && hasSign)) {
        return Reading::NotANumber;
    }

    double magnitude = 0;
    const Reading reading = Convert(decimal, magnitude);
    if (reading == Reading::Number) {
        // Adding 0.0 turns "-0" into plain 0.
        value = (negative || parenthesised ? -magnitude : magnitude) + 0.0;
    }
    return reading;
}

std::string NotANumberMessage(std::string_view text) {
    while (!text.empty() && IsBlank(text.front(), kWhiteSpace)) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back(), kWhiteSpace)) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return "An empty text is not a number.";
    }
    return QuotedText(text) + " is not a number.";
}

// Rewrites scientific text from std::to_chars ("-1.2345000e+02") without
// trailing zeros, in fixed form when the decimal exponent lies in
// [-5, integerDigitLimit) and otherwise as "1.2345E+20".
std::string PlainFromScientific(std::string_view scientific, int integerDigitLimit) {
    std::string out;
    if (scientific.front() == '-') {
        out += '-';
        scientific.remove_prefix(1);
    }
    auto [digits, exponent] = SplitScientific(scientific);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    constexpr int kSmallestFixedExponent = -5;
    if (exponent >= integerDigitLimit || exponent < kSmallestFixedExponent) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const auto integerLength = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerLength) {
            out += digits;
            out.append(integerLength - digits.size(), '0');
        } else {
            out.append(digits, 0, integerLength);
            out += '.';
            out.append(digits, integerLength);
        }
    }
    return out;
}

template <typename Float>
std::string PlainTextOf(Float value, int significantDigits) {
    if (!std::isfinite(value)) {
        throw CalcError("Overflow.");
    }
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significantDigits - 1);
    return PlainFromScientific(std::string_view(buffer, result.ptr), significantDigits);
}

// Ties to even, exactly: the fraction std::modf splits off is exact, so a
// value is a tie only when it truly lies halfway.
double RoundHalfEven(double value) {
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    if (std::fabs(fraction) != 0.5) {
        return std::round(value);
    }
    if (std::fmod(whole, 2.0) == 0) {
        return whole;
    }
    return value > 0 ? whole + 1 : whole - 1;
}

template <typename Int>
Int RoundTo(double value) {
    if (!std::isfinite(value)) {
        throw CalcError("Overflow.");
    }
    const double rounded = RoundHalfEven(value);
    // The range is checked in double before the cast, which would be undefined
    // out of range; both bounds are powers of two and exact.
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    if (!(rounded >= lowest && rounded < -lowest)) {
        throw CalcError("Overflow.");
    }
    return static_cast<Int>(rounded);
}

// Plain text (a point, a leading "-") in a locale's decimal sign and minus sign;
// the exponent's own sign stays as it is.
std::string InForms(const std::string& plain, const Locale& locale) {
    std::string text;
    std::size_t i = 0;
    if (!plain.empty() && plain.front() == '-') {
        text += locale.minusSign;
        i = 1;
    }
    for (; i < plain.size(); ++i) {
        if (plain[i] == '.') {
            text += locale.decimalSign;
        } else {
            text += plain[i];
        }
    }
    return text;
}

}  // namespace

bool HasThousandsGroups(std::string_view text, const Locale& locale) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t separator = GroupSeparatorAt(text, i, locale.groupSeparator);
        if (!IsDigit(text[i]) && separator == 0) {
            ++i;
            continue;
        }
        // A run of digits and separators: its groups, parted by separators.
        std::vector<std::size_t> groups{0};
        for (; i < text.size() && (IsDigit(text[i]) || separator != 0);
             separator = GroupSeparatorAt(text, i, locale.groupSeparator)) {
            if (separator != 0) {
                groups.push_back(0);
                i += separator;
            } else {
                ++groups.back();
                ++i;
            }
        }
        if (groups.size() > 1 && !GroupsFit(groups, locale)) {
            return false;
        }
    }
    return true;
}

double LeadingValue(std::string_view text) {
    return LeadingValue(text, Locale::UnitedStates());
}

double LeadingValue(std::string_view text, const Locale& locale) {
    std::string compact;
    for (const char c : text) {
        if (!IsBlank(c, kWhiteSpace)) {
            compact += c;
        }
    }
    bool negative = false;
    const std::size_t i = SignAt(compact, 0, locale, negative);
    DecimalText decimal;
    // No grouping separator: one ends the leading figure, as a comma does in
    // the United States forms.
    if (ScanDecimal(compact, i, {locale.decimalSign, {}}, decimal) == i) {
        return 0;
    }
    double magnitude = 0;
    // Reading a leading figure never fails: a magnitude beyond the double range
    // reads as an infinity, which the caller's next step reports as an overflow.
    if (Convert(decimal, magnitude) == Reading::Overflow) {
        magnitude = std::numeric_limits<double>::infinity();
    }
    return (negative ? -magnitude : magnitude) + 0.0;
}

double NumberFromText(std::string_view text, const Locale& locale) {
    double value = 0;
    switch (ReadNumber(text, locale, value)) {
        case Reading::Number:
            return value;
        case Reading::Overflow:
            throw CalcError("Overflow.");
        case Reading::NotANumber:
            break;
    }
    throw CalcError(NotANumberMessage(text));
}

bool IsNumberText(std::string_view text, const Locale& locale) {
    double value = 0;
    return ReadNumber(text, locale, value) == Reading::Number;
}

std::string PlainText(double value) {
    return PlainTextOf(value, 15);
}

std::string PlainText(float value) {
    return PlainTextOf(value, 7);
}

std::string PlainText(double value, const Locale& locale) {
    return InForms(PlainText(value), locale);
}

std::string PlainText(float value, const Locale& locale) {
    return InForms(PlainText(value), locale);
}

std::string NumberTextInForms(std::string_view text, const Locale& from, const Locale& to) {
    if (from == to) {
        return std::string(text);
    }
    // Blanks around the number stay as they are.
    std::size_t start = 0;
    std::size_t stop = text.size();
    while (start < stop && IsBlank(text[start], kWhiteSpace)) {
        ++start;
    }
    while (stop > start && IsBlank(text[stop - 1], kWhiteSpace)) {
        --stop;
    }
    const std::string_view number = text.substr(start, stop - start);
    const auto kept = [&](const std::string& converted) {
        return std::string(text.substr(0, start)) + converted + std::string(text.substr(stop));
    };

    double value = 0;
    if (ReadNumber(number, from, value) != Reading::Number) {
        return std::string(text);
    }
    // Digits, groups, decimals and exponent as written, with a leading sign.
    bool negative = false;
    std::size_t i = SignAt(number, 0, from, negative);
    const bool signed_ = i != 0;
    DecimalText decimal;
    const std::size_t end = ScanDecimal(number, i, SeparatorsOf(from), decimal);
    if (end != i && end == number.size() &&
        (from.groupsAnywhere || GroupsFit(decimal.groups, from))) {
        std::string converted;
        if (signed_) {
            converted += negative ? to.minusSign : "+";
        }
        const auto count = static_cast<int>(decimal.integerDigits.size());
        for (int k = 0; k < count; ++k) {
            converted += decimal.integerDigits[static_cast<std::size_t>(k)];
            if (!decimal.groups.empty() && to.GroupFollows(count - 1 - k)) {
                converted += to.groupSeparator;
            }
        }
        const std::size_t exponentAt = number.find_first_of("eE", i);
        if (number.substr(i, exponentAt - i).find(from.decimalSign) != std::string_view::npos) {
            converted += to.decimalSign;
            converted += decimal.fractionDigits;
        }
        if (exponentAt != std::string_view::npos) {
            converted += number.substr(exponentAt);
        }
        return kept(converted);
    }
    return kept(PlainText(value, to));
}

std::int64_t RoundToInteger(double value) {
    return RoundTo<std::int64_t>(value);
}

std::int32_t RoundToInt32(double value) {
    return RoundTo<std::int32_t>(value);
}

std::int16_t RoundToInt16(double value) {
    return RoundTo<std::int16_t>(value);
}

}  // namespace quorvex
