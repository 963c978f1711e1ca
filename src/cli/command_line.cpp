#include "cli/command_line.h"

#include <algorithm>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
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

Arguments::Arguments(std::span<const std::string> args, std::span<const std::string_view> options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!IsOptionWord(arg)) {
            positionals_.emplace_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (std::find(options.begin(), options.end(), name) == options.end())
            throw UsageError("Unknown option " + ShownText(name) + ".");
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
    if (positionals_.size() > most)
        throw UsageError(QuotedText(positionals_[most]) + " is more than the command takes.");
}

double NumberOption(std::string_view option, std::string_view value) {
    // A comma that does not group thousands ("1,5") is more likely a decimal
    // comma than a slip: reading it as 15 would answer another question.
    if (!HasThousandsGroups(value))
        throw UsageError(std::string(option) + ": " + QuotedText(value) +
                         " is not a number; group digits by thousands (1,000.50) or write no "
                         "commas.");
    try {
        return NumberFromText(value);
    } catch (const CalcError& error) {
        throw UsageError(std::string(option) + ": " + error.what());
    }
}

double FigureOption(std::string_view option, std::string_view value) {
    const double figure = NumberOption(option, value);
    if (figure < 0)
        throw UsageError(std::string(option) + ": " + QuotedText(value) +
                         " is below zero; enter the figure without a sign.");
    return figure;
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
    return chosen ? ChoiceOption<OutputFormat>(kFormatOption, *chosen, kFormats)
                  : OutputFormat::Table;
}

}  // namespace quorvex::cli
