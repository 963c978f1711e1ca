/*
 * Holds the reading rules that commands share. Arguments splits a command's words into options and
 * positional words by the "--" prefix alone. Number options are checked for thousands grouping
 * before they are read in the line's forms. Number and date texts can then be rewritten in the
 * United States forms for computations that read those. The file also measures UTF-8 display
 * width, matches words in any case and reads --format.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/quoted_text.h"

namespace quorvex::cli {

namespace {

bool IsOptionWord(std::string_view arg) {
    return arg.starts_with("--");
}

}  // namespace

bool IsHelpWord(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// Options may come in any order. For example, {"--rate=12", "5", "--pv", "100"} gives --rate "12",
// --pv "100" and the positional word "5". "--rate -5" takes "-5" as the value, "--rate --pv" needs
// a value, and "--rate=" gives an empty value.
Arguments::Arguments(std::span<const std::string> args, std::span<const std::string_view> options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!IsOptionWord(arg)) {
            positionals_.emplace_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // Only the part before "=" is checked against the command's list.
        if (std::find(options.begin(), options.end(), name) == options.end())
            throw UsageError("Unknown option " + ShownText(name) + ".");
        // The map's transparent comparator lets a string_view look up a key without building a
        // string.
        if (values_.contains(name))
            throw UsageError(std::string(name) + " is given twice.");
        std::string value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !IsOptionWord(args[i + 1])) {
            value = args[++i];
        } else {
            throw UsageError(std::string(name) + " needs a value.");
        }
        values_.emplace(name, std::move(value));
    }
}

std::optional<std::string> Arguments::Value(std::string_view option) const {
    const auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void Arguments::RefuseWordsPast(std::size_t most) const {
    // With `most` of 2 and three positional words, the message names the third word,
    // positionals_[2].
    if (positionals_.size() > most)
        throw UsageError(QuotedText(positionals_[most]) + " is more than the command takes.");
}

double NumberOption(std::string_view option, std::string_view value, const Locale& forms) {
    // A separator that does not group by the locale's sizes ("1,5" where commas
    // group thousands) is more likely a decimal sign than a slip: reading it as
    // 15 would answer another question.
    if (!HasThousandsGroups(value, forms)) {
        // The message shows an example in the line's own forms. In the United States forms, "1,5"
        // is refused with "group digits by thousands (1,000.50) or write no commas."; other forms
        // quote their separator instead.
        const bool unitedStates = forms == Locale::UnitedStates();
        const std::string example = "1" + forms.groupSeparator + "000" + forms.decimalSign + "50";
        const std::string separators =
            unitedStates ? std::string("commas") : QuotedText(forms.groupSeparator);
        throw UsageError(std::string(option) + ": " + QuotedText(value) +
                         " is not a number; group digits by thousands (" + example +
                         ") or write no " + separators + ".");
    }
    try {
        return NumberFromText(value, forms);
    } catch (const CalcError& error) {
        // The reader's own message gets the option name in front and becomes a usage error.
        throw UsageError(std::string(option) + ": " + error.what());
    }
}

double FigureOption(std::string_view option, std::string_view value, const Locale& forms) {
    const double figure = NumberOption(option, value, forms);
    // Zero is accepted; only a value below zero is refused.
    if (figure < 0)
        throw UsageError(std::string(option) + ": " + QuotedText(value) +
                         " is below zero; enter the figure without a sign.");
    return figure;
}

std::string UnitedStatesNumber(std::string_view value, const Locale& forms) {
    if (forms == Locale::UnitedStates())
        return std::string(value);
    return NumberTextInForms(value, forms, Locale::UnitedStates());
}

std::string UnitedStatesDate(std::string_view value, const Locale& forms) {
    // An empty text, or one of only spaces and tabs, counts as blank here.
    if (forms == Locale::UnitedStates() || value.find_first_not_of(" \t") == std::string_view::npos)
        return std::string(value);
    // DateFromText throws for a text that is no date.
    return FormatValue(CalendarDay(DateFromText(value, forms)), "m/d/yyyy", Locale::UnitedStates());
}

std::size_t ShownWidth(std::string_view text) {
    // Every byte but those that continue a character (10xxxxxx) starts one.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Each character is counted once, whatever its byte length: the three bytes of "€" start
        // with one lead byte, so it counts as 1.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool SameWord(std::string_view a, std::string_view b) {
    return EqualsIgnoringCase(a, b);
}

OutputFormat ReadFormatOption(const Arguments& line) {
    static constexpr std::array<std::pair<std::string_view, OutputFormat>, 2> kFormats = {{
        {"table", OutputFormat::Table},
        {"csv", OutputFormat::Csv},
    }};
    const auto chosen = line.Value(kFormatOption);
    // An absent --format means Table; the word itself matches in any letter case, so "CSV" reads
    // as Csv.
    return chosen ? ChoiceOption<OutputFormat>(kFormatOption, *chosen, kFormats)
                  : OutputFormat::Table;
}

}  // namespace quorvex::cli
