#pragma once
// The paper tape as the user works it: the lines printed so far, the running
// value (the text the result box shows, which the next entry works on), the
// last value computed, and the decimals the result is shown in. Entries are
// read and results written in the user's forms, given when the tape is made.
// The "Math" panel shows and edits this.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tape/tape_entry.h"

namespace quorvex::tape {

class TapeSession {
public:
    explicit TapeSession(Locale forms = Locale::UnitedStates()) : forms_(std::move(forms)) {}

    const std::vector<std::string>& Lines() const { return lines_; }
    bool HasLines() const { return !lines_.empty(); }
    // The running value as shown; empty stands for 0.
    const std::string& ResultText() const { return resultText_; }
    // The result box's text changed by other means than the tape's own (a
    // paste): the next entry works on that.
    void SetResultText(std::string text) { resultText_ = std::move(text); }
    // The last value computed, as the 32-bit float the tape works in.
    float LastValue() const { return lastValue_; }
    // The number the result text read as when it was last set by the tape.
    double LastResult() const { return lastResult_; }
    Decimals decimals() const { return decimals_; }
    // The decimals the next results are shown in.
    void SetDecimals(Decimals decimals) { decimals_ = decimals; }

    // Applies one entry to the running value; a Done evaluation adds its line
    // to the tape. The evaluation says what the window shows.
    TapeEvaluation Enter(std::string_view entry);
    // Takes the last line back: the running value becomes the result the line
    // before recorded, as written then (nothing on an empty tape).
    void Rollback();
    // Shows the last value in the chosen decimals: the running value becomes
    // that text, and the next results are shown in them.
    void ChooseDecimals(Decimals decimals);
    // Empties the tape and the running value and forgets the last value; the
    // decimals stay.
    void Clear();

    // The tape as a text file holds it: each line ended by a line feed.
    std::string Text() const;

private:
    Locale forms_;
    std::vector<std::string> lines_;
    std::string resultText_;
    float lastValue_ = 0;
    double lastResult_ = 0;
    Decimals decimals_ = Decimals::Two;
};

}  // namespace quorvex::tape
