#pragma once
// Reading a command's arguments: options named "--name" with a value after them
// ("--rate 12" or "--rate=12") and the positional words between them. Only an
// argument that starts with "--" is an option, so "-100" (a number of days
// before a date, a negative rate) stays a positional word. "--help" and "-h"
// are the calculator's own: it looks for them before a command reads its line.
//
// A problem with the command line throws UsageError, whose description names the
// option; the caller adds the program and command names in front.

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/locale.h"
#include "core/quoted_text.h"

namespace quorvex::cli {

// A command line the program cannot read: an unknown command or option, a
// missing or unreadable value. The calculator exits with kUsageStatus for it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command that read its line but cannot give its answer for a reason of its
// own, such as a file that cannot be read. Failures of a computation throw
// CalcError; the calculator exits with kFailureStatus for either.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether an argument asks for the usage text.
bool IsHelpWord(std::string_view arg);

class Arguments {
public:
    // Reads `args` for a command that takes the options named in `options`
    // ("--rate", ...). Throws UsageError for an option not listed, an option
    // given twice, and an option without a value (at the end, or followed by
    // another option).
    Arguments(std::span<const std::string> args, std::span<const std::string_view> options);

    // The value of an option, when given.
    std::optional<std::string> Value(std::string_view option) const;
    const std::vector<std::string>& Positionals() const { return positionals_; }
    // Throws UsageError when there are more positional words than `most`.
    void RefuseWordsPast(std::size_t most) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> positionals_;
};

// The number the whole value reads as, in the forms the windows read in `forms`
// ("10,000", "$1,200.50", "1.5E3" in the United States forms), with grouping
// separators only between groups of the locale's sizes: "1,5" is refused
// rather than read as 15. Throws UsageError
// `--rate: "abc" is not a number.`
double NumberOption(std::string_view option, std::string_view value, const Locale& forms);

// As NumberOption, and refuses a figure below zero: the fields these values
// stand for take no minus sign.
double FigureOption(std::string_view option, std::string_view value, const Locale& forms);

// A number text of the command line, read in `forms`, as the United States
// forms write it, for the computations that read a window's fields in those
// forms ("1.234,5" in German forms is "1,234.5"); under the United States forms
// the text as it is. Checked with NumberOption first.
std::string UnitedStatesNumber(std::string_view value, const Locale& forms);

// A date text of the command line, read in `forms`, as the United States forms
// write its calendar day ("13.12.2026" in German forms is "12/13/2026"); under
// the United States forms, and a blank text in any, the text as it is, for the
// computation to read or refuse in its own words. Under other forms a text
// that is no date in them throws CalcError ("\"3/31/2026\" is not a date."):
// it must not be read as a United States date instead.
std::string UnitedStatesDate(std::string_view value, const Locale& forms);

// The characters a terminal shows for a UTF-8 text, for lining up columns:
// "1 234,50 €" with its narrow no-break space and euro sign is 10 wide.
std::size_t ShownWidth(std::string_view text);

// Whether two words are the same, any letter case.
bool SameWord(std::string_view a, std::string_view b);

// The words of `choices` joined with `separator`, for messages and usage texts.
template <typename T>
std::string ChoiceWords(std::span<const std::pair<std::string_view, T>> choices,
                        std::string_view separator = ", ") {
    std::string words;
    for (const auto& choice : choices) {
        if (!words.empty())
            words += separator;
        words += choice.first;
    }
    return words;
}

// One of a fixed set of words, any letter case. Throws UsageError
// `--terms: "weekly" is not one of annual, quarterly, monthly, daily.`
template <typename T>
T ChoiceOption(std::string_view option, std::string_view value,
               std::span<const std::pair<std::string_view, T>> choices) {
    for (const auto& choice : choices) {
        if (SameWord(choice.first, value))
            return choice.second;
    }
    throw UsageError(std::string(option) + ": " + QuotedText(value) + " is not one of " +
                     ChoiceWords(choices) + ".");
}

// --format: how a table is printed, as the window shows its lines (table, the
// default) or as comma-separated values as its export saves them (csv).
inline constexpr std::string_view kFormatOption = "--format";
enum class OutputFormat { Table, Csv };
OutputFormat ReadFormatOption(const Arguments& line);

}  // namespace quorvex::cli
