/*
 * Handles --locale. TakeLocaleOption strips the option and its value out of the raw argument list,
 * wherever they stand, before any command parses the line. FormsOf then turns the value into a
 * Locale through the C library's installed locales. "system" takes the names from the environment
 * for numbers, money and dates; any other value is passed through SameLocaleNames. Without the
 * option the United States forms are kept and no words are recorded.
 */
#include "cli/locale_option.h"

#include <iterator>
#include <optional>

#include "cli/c_library_forms.h"
#include "cli/command_line.h"
#include "core/quoted_text.h"

namespace quorvex::cli {

namespace {

constexpr std::string_view kSystemWord = "system";

// How to see the locales there are and make one, after a name that is none.
constexpr std::string_view kLocalesHint =
    "; locale -a lists those that are, and localedef makes one "
    "(localedef -i de_DE -f UTF-8 de_DE.UTF-8).";

Locale FormsOf(std::string_view value) {
    std::string missing;
    // The "system" word is handled apart because its three names may differ and each comes from
    // its own environment variable.
    if (SameWord(value, kSystemWord)) {
        LocaleNames from;
        const LocaleNames names = EnvironmentLocaleNames(&from);
        if (const auto forms = CLibraryForms(names, &missing))
            return *forms;
        // This picks the variable to name in the error by comparing the failing name with numbers
        // first, then money, else dates. When two categories share the missing name, the numbers
        // variable is the one named.
        const std::string& variable = missing == names.numbers ? from.numbers
                                      : missing == names.money ? from.money
                                                               : from.dates;
        throw UsageError(std::string(kLocaleOption) + " system: " + variable + " names " +
                         QuotedText(missing) + ", no locale installed on this machine" +
                         std::string(kLocalesHint));
    }
    if (const auto forms = CLibraryForms(SameLocaleNames(value), &missing))
        return *forms;
    throw UsageError(std::string(kLocaleOption) + ": " + QuotedText(value) +
                     " is no locale installed on this machine" + std::string(kLocalesHint));
}

}  // namespace

const std::string_view kLocaleOptionUsage =
    "  --locale system|NAME\n"
    "                    read and print numbers, money and dates in the forms of\n"
    "                    the desktop's locale (system) or of a locale installed\n"
    "                    on this machine (de_DE, fr_FR.UTF-8); without it, in\n"
    "                    the United States forms on every machine. Files are\n"
    "                    read in the United States forms either way.\n";

LineForms TakeLocaleOption(std::vector<std::string>& args) {
    LineForms forms;
    std::optional<std::string> value;
    for (auto arg = args.begin(); arg != args.end();) {
        const std::string_view word = *arg;
        // Words that are neither exactly "--locale" nor "--locale=..." are left in place.
        // "--localex" is kept, while "--locale=de_DE" is taken.
        if (!word.starts_with(kLocaleOption) ||
            (word.size() > kLocaleOption.size() && word[kLocaleOption.size()] != '=')) {
            ++arg;
            continue;
        }
        // A second --locale anywhere on the line is refused, even with the same value.
        if (value)
            throw UsageError(std::string(kLocaleOption) + " is given twice.");
        auto end = std::next(arg);
        // The value comes either after "=" or from the next word. "--locale=" gives an empty
        // value, which FormsOf then rejects as not installed.
        if (word.size() > kLocaleOption.size()) {
            value = std::string(word.substr(kLocaleOption.size() + 1));
        } else if (end != args.end() && !end->starts_with("--")) {
            value = *end;
            ++end;
        } else {
            throw UsageError(std::string(kLocaleOption) + " needs a value.");
        }
        // The option and its value are erased. erase returns the word after them, so the scan
        // continues without skipping anything.
        arg = args.erase(arg, end);
    }
    if (!value)
        return forms;
    forms.locale = FormsOf(*value);
    // The value is kept as given, so the chart program can be handed the same option words.
    forms.words = {std::string(kLocaleOption), *value};
    return forms;
}

}  // namespace quorvex::cli
