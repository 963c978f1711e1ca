/*
 * Keeps the tape's state between entries and hands each step to the tape functions. Enter
 * evaluates the entry against resultText_. Rollback restores the running value from the new last
 * line. ChooseDecimals rewrites the running value from lastValue_.
 */
#include "tape/tape_session.h"

#include "core/number_text.h"
#include "tape/tape_rollback.h"

namespace quorvex::tape {

TapeEvaluation TapeSession::Enter(std::string_view entry) {
    TapeEvaluation result = EvaluateTapeEntry({resultText_, std::string(entry), decimals_}, forms_);
    // A Failed or Nothing evaluation leaves every field as it was, so the tape and the running
    // value stay unchanged.
    if (result.outcome == TapeEvaluation::Outcome::Done) {
        lastValue_ = result.lastValue;
        lastResult_ = result.lastResult;
        resultText_ = result.resultText;
        lines_.push_back(result.tapeLine);
    }
    return result;
}

void TapeSession::Rollback() {
    if (!lines_.empty())
        lines_.pop_back();
    resultText_ =
        RestoredResultText(lines_.empty() ? std::string() : lines_.back(), decimals_, forms_);
    // When the restored text does not read as a number, lastValue_ keeps its previous value;
    // lastResult_ is not touched here.
    if (const auto value = RestoredValue(resultText_, forms_))
        lastValue_ = *value;
}

void TapeSession::ChooseDecimals(Decimals decimals) {
    decimals_ = decimals;
    resultText_ = LastValueText(lastValue_, decimals_, forms_);
    lastResult_ = NumberFromText(resultText_, forms_);
}

void TapeSession::Clear() {
    lines_.clear();
    resultText_.clear();
    lastValue_ = 0;
    lastResult_ = 0;
}

std::string TapeSession::Text() const {
    std::string text;
    for (const std::string& line : lines_)
        text += line + '\n';
    return text;
}

}  // namespace quorvex::tape
