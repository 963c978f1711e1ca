#include "trig/angle_text.h"

#include <cmath>
#include <optional>

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::trig {

double DegreesToRadians(double degrees) {
    return degrees * kPi / 180;
}

double RadiansToDegrees(double radians) {
    return radians * 180 / kPi;
}

std::string DegreesToDms(std::string_view text, const Locale& forms) {
    const double angle = NumberFromText(text, forms);
    const double degrees = std::floor(angle);
    const double seconds = 3600 * (angle - degrees);
    const std::int64_t minutes = RoundToInteger(seconds) / 60;
    const double remainder = seconds - 60 * static_cast<double>(minutes);
    std::string secondsText = FormatValue(remainder, "0.0#", forms);
    const std::string noTenths = forms.decimalSign + "0";
    if (secondsText.ends_with(noTenths))
        secondsText.resize(secondsText.size() - noTenths.size());
    return PlainText(degrees, forms) + "  " + std::to_string(minutes) + "  " + secondsText;
}

namespace {

// Splits off the part before the first blank of `rest`, and leaves `rest` at
// the text after that blank with its leading blanks removed.
std::string_view TakePart(std::string_view& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string_view part = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return Trimmed(part);
}

}  // namespace

std::string DmsToDegrees(std::string_view text, const Locale& forms) {
    std::string_view rest = Trimmed(text);
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
    if (!rest.empty())
        degrees = RoundToInt16(NumberFromText(TakePart(rest), forms));
    if (!rest.empty())
        minutes = RoundToInt16(NumberFromText(TakePart(rest), forms));
    if (!rest.empty()) {
        const auto single = static_cast<float>(NumberFromText(TakePart(rest), forms));
        if (!std::isfinite(single))
            throw CalcError("Overflow.");
        seconds = single;
    }
    return FormatValue(degrees + minutes / 60 + seconds / 3600, "#0.0####", forms);
}

namespace {

// "Angle A = 30  0  0" and "Radians = 0.523599" for one angle box; each part
// that cannot be worked out is left at its prefix (the radians at 0).
std::string ConversionLine(std::string_view text, std::string_view angleName, const Locale& forms) {
    if (text.empty())
        return "\t";
    std::string anglePart = "Angle " + std::string(angleName) + " = ";
    std::optional<double> degrees;
    try {
        if (IsNumberText(text, forms)) {
            degrees = NumberFromText(text, forms);
            anglePart += DegreesToDms(text, forms);
        } else {
            const std::string decimal = DmsToDegrees(text, forms);
            degrees = NumberFromText(decimal, forms);
            anglePart += decimal;
        }
    } catch (const CalcError&) {
        // The angle part stays at its prefix.
    }
    std::string radiansPart = "Radians = ";
    try {
        radiansPart += FormatValue(DegreesToRadians(degrees.value_or(0)), "0.0#####", forms);
    } catch (const CalcError&) {
        // The radians part stays at its prefix.
    }
    return anglePart + "\t" + radiansPart;
}

}  // namespace

std::string ConversionText(std::string_view angle1Text, std::string_view angle2Text,
                           const Locale& forms) {
    return ConversionLine(angle1Text, "A", forms) + "\r\n" + ConversionLine(angle2Text, "B", forms);
}

}  // namespace quorvex::trig
