#pragma once
// The adding-machine tape: evaluation of one entry against the running result.
//
// The running value is not held apart: it is the text the result box shows,
// read back at every entry, so whatever the box shows (two decimals or five) is
// what the next entry works on. Arithmetic is 32-bit floating point, and every
// new value is cut downwards to five decimals before it is shown.
//
// Entry forms: "1000" adds, "+5" "-5" "x5" "X5" "*5" "/5" ":5" "^2" operate,
// "10%" multiplies by 0.10, "R" or "r" takes the square root. Numbers are
// typed and shown in the user's forms: "x10,5" multiplies by 10.5 where the
// decimal sign is a comma, and the result shows "1.050,00" in German forms.

#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex::tape {

// How the result box shows a value.
enum class Decimals { Two, Five };

struct TapeInput {
    std::string resultText;  // what the result box shows now; empty stands for 0
    std::string entry;       // the entry box's text
    Decimals decimals = Decimals::Two;
};

struct TapeEvaluation {
    enum class Outcome {
        Nothing,  // the entry was empty: nothing changes
        Done,     // the entry was applied
        Failed,   // the "Input Error" message is due; only `entry` applies, and the
                  // running value and the last value stay as they were
    };
    Outcome outcome = Outcome::Nothing;
    // The entry as evaluated: a leading decimal sign gains a "0" in front ('.5' -> '0.5'),
    // and the entry box shows that even when the evaluation then fails.
    std::string entry;
    // Outcome::Done only:
    std::string resultText;  // the new result box text
    std::string tapeLine;    // the line appended to the tape
    float lastValue = 0;     // the new value, as a 32-bit float
    double lastResult = 0;   // the number the new result text reads as
};

// `forms` are the user's forms, which the entry and the result text are read
// in and the new result text is written in.
TapeEvaluation EvaluateTapeEntry(const TapeInput& input,
                                 const Locale& forms = Locale::UnitedStates());

// The text shown for a value in the chosen decimals: grouped with two decimals,
// or plain with up to 15 significant digits, in the forms.
std::string TapeDisplayText(double value, Decimals decimals,
                            const Locale& forms = Locale::UnitedStates());

// A tape or result text read as a number in the forms, rounded to the nearest
// 32-bit float (thousands separators and a sign before or after the digits
// allowed). Throws CalcError when the text is no number or rounds beyond the
// float range (a text a little past the largest float rounds to it).
float ReadTapeNumber(std::string_view text, const Locale& forms = Locale::UnitedStates());

// The message shown, titled "Input Error", when an entry cannot be evaluated.
extern const std::string_view kInputErrorTitle;
extern const std::string_view kInputErrorText;
// That message with its sample numbers in the user's forms ("10,50" where the
// decimal sign is a comma); kInputErrorText in the United States forms.
std::string InputErrorText(const Locale& forms);

// A help text with every `sample`, a number in the United States forms
// ("0.10"), written in the user's forms instead ("0,10").
std::string WithSampleInForms(std::string_view text, std::string_view sample, const Locale& forms);

}  // namespace quorvex::tape
