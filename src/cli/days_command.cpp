/*
 * Runs the days command. It checks the two positional words in the line's forms, converts them
 * into the United States forms and passes them to datecalc::CalculateDates. That function works
 * out either the days between two dates or the date a number of days away. Its result line is
 * printed back in the line's forms.
 */
#include "cli/days_command.h"

#include <optional>
#include <string_view>

#include "cli/command_line.h"
#include "core/dates.h"
#include "core/number_text.h"
#include "core/quoted_text.h"
#include "datecalc/date_calc.h"

namespace quorvex::cli {

std::string DaysUsage() {
    return "usage: quorvex-calc days FROM TO\n"
           "\n"
           "With two dates, prints the days from FROM to TO (negative when TO is\n"
           "earlier). With a number of days as TO, prints the date that many days\n"
           "after FROM (before it when the number is negative).\n"
           "\n"
           "Dates are read as the date window reads them: 4/18/1997, 1997-04-18,\n"
           "Apr 18, 1997, 18-Apr-97 and the like; two-digit years 00-29 are\n"
           "2000-2029 and 30-99 are 1930-1999.\n"
           "\n"
           "examples: quorvex-calc days 4/18/1997 5/1/1997      prints 13\n"
           "          quorvex-calc days 4/18/1997 +30           prints 18-May-1997 (Sunday)\n";
}

std::string DaysCommand(std::span<const std::string> args, const LineForms& forms) {
    // The command takes no options, only the two positional words.
    const Arguments line(args, {});
    // A third positional word is refused.
    line.RefuseWordsPast(2);
    const std::vector<std::string>& words = line.Positionals();
    if (words.size() < 2)
        throw UsageError("Give a date, then a second date or a number of days.");
    // Read here in the line's forms, then handed on in the United States forms
    // the date calculator reads. A number of days comes before a date, as the
    // date window reads it.
    if (!IsDateText(words[0], forms.locale))
        throw UsageError(QuotedText(words[0]) + " is not a date.");
    // The number test comes first, so a word that reads both as a number and as a date counts as a
    // number of days.
    const bool count = IsNumberText(words[1], forms.locale);
    if (!count && !IsDateText(words[1], forms.locale))
        throw UsageError(QuotedText(words[1]) + " is neither a date nor a number of days.");
    // The second argument is converted as a number or as a date according to `count`, so the
    // calculator sees the same kind of word the check above chose.
    const std::optional<datecalc::DateResult> result = datecalc::CalculateDates(
        UnitedStatesDate(words[0], forms.locale), count ? UnitedStatesNumber(words[1], forms.locale)
                                                        : UnitedStatesDate(words[1], forms.locale));
    // A missing result is reported against the second word, since the first has already passed as
    // a date.
    if (!result)
        throw UsageError(QuotedText(words[1]) + " is neither a date nor a number of days.");
    // The result line is formatted in the line's forms and ended with a line break.
    return datecalc::ResultLine(*result, forms.locale) + "\n";
}

}  // namespace quorvex::cli
