/*
 * Rebuilds result texts from tape lines and from the last value, reading numbers with
 * ReadTapeNumber. For a bare first entry that is not a number, EvaluateTapeEntry is run once more,
 * on an empty result box.
 */
#include "tape/tape_rollback.h"

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::tape {

std::string RestoredResultText(std::string_view tapeLine, Decimals decimals, const Locale& forms) {
    const auto equals = tapeLine.find('=');
    if (equals != std::string_view::npos)
        return std::string(Trimmed(tapeLine.substr(equals + 1)));
    const std::string bare(Trimmed(tapeLine));
    // A bare line that reads as a number ("1000") is kept as it was written, not reformatted in
    // the chosen decimals.
    if (bare.empty() || RestoredValue(bare, forms))
        return bare;
    const TapeEvaluation first = EvaluateTapeEntry({"", bare, decimals}, forms);
    return first.outcome == TapeEvaluation::Outcome::Done ? first.resultText : std::string();
}

std::string LastValueText(float lastValue, Decimals decimals, const Locale& forms) {
    return decimals == Decimals::Two ? FormatValue(lastValue, "Standard", forms)
                                     : PlainText(lastValue, forms);
}

std::optional<float> RestoredValue(std::string_view restoredText, const Locale& forms) {
    try {
        return ReadTapeNumber(restoredText, forms);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

}  // namespace quorvex::tape
