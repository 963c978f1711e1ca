#include "tape/tape_entry.h"

#include <cmath>
#include <optional>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::tape {

const std::string_view kInputErrorTitle = "Input Error";
const std::string_view kInputErrorText =
    "Invalid Input.  Sample of input formats:\r\n"
    "\r\n"
    "1000 or +1000 or 1000+\r\n"
    "\tadds 1000 to result\r\n"
    "\r\n"
    "-100 or 100-\r\n"
    "\tdeducts 100 from result\r\n"
    "\r\n"
    "/50 or 50/\r\n"
    "\tdivides result by 50\r\n"
    "\r\n"
    "*10.50 or 10.50* or x10.50 or 10.50x\r\n"
    "\tmultiplies result times 10.50\r\n"
    "\r\n"
    "10%\tmultiplies result times 10%\r\n"
    "\r\n"
    "R or r\tcalculates the square root of the result.\r\n"
    "\r\n"
    "^\traises a number to the power of the exponent.";

std::string WithSampleInForms(std::string_view text, std::string_view sample, const Locale& forms) {
    std::string written(text);
    const std::string shown = NumberTextInForms(sample, Locale::UnitedStates(), forms);
    for (std::size_t at = written.find(sample); at != std::string::npos;
         at = written.find(sample, at + shown.size())) {
        written.replace(at, sample.size(), shown);
    }
    return written;
}

std::string InputErrorText(const Locale& forms) {
    return WithSampleInForms(kInputErrorText, "10.50", forms);
}

namespace {

enum class Operation { Add, Subtract, Multiply, Divide, Power, SquareRoot };

struct Step {
    Operation operation;
    float operand = 0;
    std::string_view prefix;
};

// The nearest float, where there is a finite one. A value a little past the
// largest float still rounds to it: the result text of a value at the limit,
// whose last shown digit is rounded up, must read back as that value.
float ToFloat(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) {
        throw CalcError("Overflow.");
    }
    return single;
}

// Splits an entry into its operation and operand. An entry that names no
// operation (a letter, a blank or "=" in front) is refused like any other
// unreadable entry rather than silently repeating the last result.
Step ParseEntry(const std::string& entry, const Locale& forms) {
    if (entry == "r" || entry == "R")
        return {Operation::SquareRoot, 0, ""};
    if (entry.back() == '%') {
        const float percent =
            ReadTapeNumber(std::string_view(entry).substr(0, entry.size() - 1), forms);
        return {Operation::Multiply, percent / 100.0f, "*"};
    }
    if (IsDigit(entry.front()))
        return {Operation::Add, ReadTapeNumber(entry, forms), "+"};
    // The locale's own minus sign (U+2212 in some) deducts as "-" does.
    if (forms.minusSign != "-" && !forms.minusSign.empty() && entry.starts_with(forms.minusSign)) {
        return {Operation::Subtract,
                ReadTapeNumber(std::string_view(entry).substr(forms.minusSign.size()), forms), ""};
    }

    std::optional<Operation> operation;
    switch (entry.front()) {
        case '+':
            operation = Operation::Add;
            break;
        case '-':
            operation = Operation::Subtract;
            break;
        case '*':
        case 'x':
        case 'X':
            operation = Operation::Multiply;
            break;
        case '/':
        case ':':
            operation = Operation::Divide;
            break;
        case '^':
            operation = Operation::Power;
            break;
        case 'R':
            operation = Operation::SquareRoot;
            break;
        default:
            throw CalcError("The entry names no operation.");
    }
    // The rest must read as a number even where the operation ignores it ('R5').
    return {*operation, ReadTapeNumber(std::string_view(entry).substr(1), forms), ""};
}

double Apply(Operation operation, float current, float operand) {
    switch (operation) {
        case Operation::Add:
            return ToFloat(double(current) + double(operand));
        case Operation::Subtract:
            return ToFloat(double(current) - double(operand));
        case Operation::Multiply:
            return ToFloat(double(current) * double(operand));
        case Operation::Divide:
            if (operand == 0)
                throw CalcError("Division by zero.");
            return ToFloat(double(current) / double(operand));
        case Operation::Power:
            return ToFloat(std::pow(double(current), double(operand)));
        case Operation::SquareRoot:
            if (current < 0)
                throw CalcError("Square root of a negative number.");
            // Left in double: the root is not rounded to a float.
            return std::sqrt(double(current));
    }
    return 0;
}

}  // namespace

float ReadTapeNumber(std::string_view text, const Locale& forms) {
    return ToFloat(NumberFromText(text, forms));
}

std::string TapeDisplayText(double value, Decimals decimals, const Locale& forms) {
    return decimals == Decimals::Two ? FormatValue(value, "Standard", forms)
                                     : PlainText(value, forms);
}

TapeEvaluation EvaluateTapeEntry(const TapeInput& input, const Locale& forms) {
    TapeEvaluation result;
    result.entry = input.entry;
    try {
        const float current =
            input.resultText.empty() ? 0.0f : ReadTapeNumber(input.resultText, forms);
        if (input.entry.empty())
            return result;

        if (result.entry.starts_with(forms.decimalSign))
            result.entry = "0" + result.entry;

        const Step step = ParseEntry(result.entry, forms);
        double value = Apply(step.operation, current, step.operand);
        // Cut downwards to five decimals: a floor, so -1/3 becomes -0.33334.
        value = std::floor(value * 100000.0) / 100000.0;
        if (value == 0)
            value = 0;  // no "-0" on the tape

        result.resultText = TapeDisplayText(value, input.decimals, forms);
        result.lastValue = static_cast<float>(value);
        result.lastResult = NumberFromText(result.resultText, forms);
        result.tapeLine = input.resultText.empty()
                              ? result.entry
                              : std::string(step.prefix) + result.entry + "=" + result.resultText;
        result.outcome = TapeEvaluation::Outcome::Done;
    } catch (const CalcError&) {
        result.outcome = TapeEvaluation::Outcome::Failed;
    }
    return result;
}

}  // namespace quorvex::tape
