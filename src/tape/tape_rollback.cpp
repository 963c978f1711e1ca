#include "tape/tape_rollback.h"

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::tape {

std::string RestoredResultText(std::string_view tapeLine) {
    const auto equals = tapeLine.find('=');
    std::string_view text =
        equals == std::string_view::npos ? tapeLine : tapeLine.substr(equals + 1);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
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
