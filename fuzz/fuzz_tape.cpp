// The paper tape's entry evaluation over any entries, each working on the
// result the one before left.
//
// Input: a choice byte whose bits give each entry's decimals (bit k for entries
// k, k + 8, ...: set for five), then the result box's starting text on the first
// line and one entry a line after it.
//
// Properties: an evaluation never throws; an entry applied leaves a result text
// the next entry can read, whose number is the last result; the tape line it
// logs restores a result text that reads as a number (the result text itself
// when the line holds one); the last value shows in either decimals; an entry
// that fails changes nothing but the entry box's leading "0".

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/number_text.h"
#include "fuzz_support.h"
#include "tape/tape_entry.h"
#include "tape/tape_rollback.h"

using namespace quorvex;
using namespace quorvex::fuzz;
using namespace quorvex::tape;

namespace {

void CheckDone(const TapeInput& input, const TapeEvaluation& result) {
    const std::string what = Quoted(input.resultText) + " then " + Quoted(input.entry) + " gave " +
                             Quoted(result.resultText);
    try {
        ReadTapeNumber(result.resultText);
    } catch (const CalcError& e) {
        PropertyBroken("the next entry can read the result text", what + ": " + e.what());
    }
    Require(NumberFromText(result.resultText) == result.lastResult,
            "the last result is the number shown", what);
    Require(std::isfinite(result.lastValue), "the last value is a number", what);

    const std::string restored = RestoredResultText(result.tapeLine, input.decimals);
    Require(RestoredValue(restored).has_value(), "a tape line restores a readable result",
            Quoted(result.tapeLine) + " restored " + Quoted(restored));
    if (result.tapeLine.find('=') != std::string::npos) {
        Require(restored == result.resultText, "a tape line restores its result text",
                Quoted(result.tapeLine) + " restored " + Quoted(restored));
    }
    for (const Decimals decimals : {Decimals::Two, Decimals::Five}) {
        const std::string shown = LastValueText(result.lastValue, decimals);
        Require(IsNumberText(shown), "the last value shows as a number", what + ": " + shown);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    const auto lines = Lines(input.rest);
    std::string resultText = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Decimals decimals = (input.choice >> (i % 8)) & 1 ? Decimals::Five : Decimals::Two;
        const TapeInput entry{resultText, lines[i], decimals};
        const TapeEvaluation result = EvaluateTapeEntry(entry);
        switch (result.outcome) {
            case TapeEvaluation::Outcome::Nothing:
                Require(entry.entry.empty(), "only an empty entry does nothing",
                        Quoted(entry.entry));
                break;
            case TapeEvaluation::Outcome::Done:
                CheckDone(entry, result);
                resultText = result.resultText;
                break;
            case TapeEvaluation::Outcome::Failed:
                Require(result.entry == entry.entry || result.entry == "0" + entry.entry,
                        "a failed entry stays as typed", Quoted(entry.entry));
                break;
        }
    }
    return 0;
}
