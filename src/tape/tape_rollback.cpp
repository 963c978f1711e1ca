#include "tape/tape_rollback.h"

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::tape {

std::string RestoredResultText(std::string_view tapeLine) {
    const auto equals = tapeLine.find('=');
    const std::string_view text =
        equals == std::string_view::npos ? tapeLine : tapeLine.substr(equals + 1);
    return std::string(Trimmed(text));
}

std::string LastValueText(float lastValue, Decimals decimals) {
    return decimals == Decimals::Two ? FormatValue(lastValue, "Standard") : PlainText(lastValue);
}

std::optional<float> RestoredValue(std::string_view restoredText) {
    try {
        return ReadTapeNumber(restoredText);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

}  // namespace quorvex::tape
