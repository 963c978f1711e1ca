// Number reading over any text: NumberFromText, IsNumberText and LeadingValue,
// and the plain text and whole numbers made from what they read.
//
// Properties: IsNumberText says exactly when NumberFromText gives a value; a
// value read is finite and never -0; its plain text reads back to it within the
// 15 (a float's: 7) significant digits shown; where the text is a plain signed
// decimal, the leading figure is the whole number; LeadingValue never throws or
// gives NaN; the integer roundings land within a half of the value or refuse it;
// an error message quotes at most the start of a long text.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/number_text.h"
#include "core/quoted_text.h"
#include "fuzz_support.h"

using namespace quorvex;
using namespace quorvex::fuzz;

namespace {

// Whether the text is digits, points, exponent letters and signs with no
// trailing sign: the texts both readers take as the same number.
bool IsPlainDecimal(std::string_view text) {
    if (text.empty() || text.back() == '+' || text.back() == '-') {
        return false;
    }
    return text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
}

// Shown with `digits` significant digits, the value reads back within half a
// unit of the last digit shown, or as itself where doubles are sparser than that.
void CheckReadsBack(double value, const std::string& plain, double relative) {
    double back = 0;
    try {
        back = NumberFromText(plain);
    } catch (const CalcError& e) {
        PropertyBroken("plain text reads back", plain + ": " + e.what());
    }
    Require(back == value || std::fabs(back - value) <= relative * std::fabs(value),
            "plain text reads back to the value",
            Show(value) + " -> " + plain + " -> " + Show(back));
}

template <typename Int>
void CheckRounding(double value, Int (*round)(double)) {
    try {
        const Int rounded = round(value);
        Require(std::fabs(static_cast<double>(rounded) - value) <= 0.5,
                "an integer rounding lands within a half", Show(value));
    } catch (const CalcError&) {
        // Out of the integer's range: refused.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);

    const double leading = LeadingValue(text);
    Require(!std::isnan(leading), "LeadingValue gives no NaN", Quoted(text));

    const bool isNumber = IsNumberText(text);
    double value = 0;
    try {
        value = NumberFromText(text);
    } catch (const CalcError& e) {
        Require(!isNumber, "IsNumberText agrees with NumberFromText", Quoted(text));
        // The message quotes at most kQuotedCharacterLimit characters of the
        // input, each shown in at most four bytes (a \xNN escape or UTF-8).
        Require(std::string_view(e.what()).size() <= 4 * kQuotedCharacterLimit + 40,
                "an error message stays short", e.what());
        return 0;
    }
    Require(isNumber, "IsNumberText agrees with NumberFromText", Quoted(text));
    Require(std::isfinite(value), "a number read is finite", Quoted(text));
    Require(!(value == 0 && std::signbit(value)), "a number read is never -0", Quoted(text));

    if (IsPlainDecimal(text)) {
        Require(leading == value, "a plain decimal's leading figure is the whole number",
                Quoted(text) + ": " + Show(leading) + " vs " + Show(value));
    }

    // Half a unit in the 15th significant digit is at most 5e-15 of the value.
    CheckReadsBack(value, PlainText(value), 5.5e-15);
    if (std::fabs(value) <= std::numeric_limits<float>::max()) {
        const auto single = static_cast<float>(value);
        if (std::isfinite(single)) {
            CheckReadsBack(static_cast<double>(single), PlainText(single), 5.5e-7);
        }
    }

    CheckRounding<std::int64_t>(value, RoundToInteger);
    CheckRounding<std::int32_t>(value, RoundToInt32);
    CheckRounding<std::int16_t>(value, RoundToInt16);
    return 0;
}
