/*
 * Runs the xirr and xnpv commands. Each parses its line with its own slice of kOptions and reads
 * the CSV file through ReadRows, which converts the rows into the line's forms. It then hands the
 * rows to dated::AnswerDatedQuestion, together with the rate text, the date text, a flag (true for
 * xirr, false for xnpv) and the locale. The answer lines come back joined, each ending in a line
 * break. xirr fails when no rate fits; xnpv needs --rate.
 */
#include "cli/dated_commands.h"

#include <array>
#include <cmath>
#include <string_view>

#include "cli/command_line.h"
#include "core/calc_error.h"
#include "core/quoted_text.h"
#include "core/safe_file.h"
#include "dated/dated_analysis.h"
#include "dated/dated_csv.h"
#include "dated/dated_flows.h"

namespace quorvex::cli {

namespace {

constexpr std::string_view kDateColumnOption = "--date-column";
constexpr std::string_view kAmountColumnOption = "--amount-column";
constexpr std::string_view kRateOption = "--rate";
constexpr std::string_view kOnOption = "--on";
// The order matters. XirrCommand takes only first(2), so the two column options must stay first;
// moving --rate or --on ahead of them would let xirr accept them.
constexpr std::array<std::string_view, 4> kOptions = {kDateColumnOption, kAmountColumnOption,
                                                      kRateOption, kOnOption};

// This is the shared tail of both usage texts. XnpvUsage appends its --rate and --on lines after
// it, so they print below the column options.
constexpr std::string_view kFileUsage =
    "FILE is a CSV file of dates and amounts, such as the Dated Cash Flows window\n"
    "saves (date,amount with ISO dates); a header line, semicolons, quoted fields\n"
    "and the program's date forms are read too. A negative amount is money put in,\n"
    "a positive one money taken out (or the value today).\n"
    "\n"
    "  --date-column N   the column of the dates, from 1 (found when not given)\n"
    "  --amount-column N the column of the amounts, from 1 (found when not given)\n";

// A column number from 1, as an index from 0.
std::optional<int> ColumnOption(const Arguments& line, std::string_view option,
                                const Locale& forms) {
    const auto value = line.Value(option);
    if (!value)
        return std::nullopt;
    // The value is read as a number in the line's forms, so a malformed number gets NumberOption's
    // own UsageError before the range check.
    const double number = NumberOption(option, *value, forms);
    // Only whole numbers from 1 to 10000 pass. "3" gives index 2, while "0", "2.5" and "10001"
    // throw. The ceiling also keeps the cast to int in range.
    if (number < 1 || number > 10000 || number != std::floor(number))
        throw UsageError(std::string(option) + ": \"" + *value +
                         "\" is not a column number (1, 2, 3 ...).");
    return static_cast<int>(number) - 1;
}

// The rows of the file named by the one positional word, from the columns
// the options give (or the ones the file shows). The file is read in the
// United States forms; its rows come back in the line's forms, which the
// question reads them in.
std::vector<dated::DatedRow> ReadRows(const Arguments& line, const Locale& forms) {
    // The positional words are checked before any option value is read or the file is opened.
    line.RefuseWordsPast(1);
    if (line.Positionals().empty())
        throw UsageError("Name the CSV file to read.");
    // Both column options are parsed before the file is read, so a bad column number fails without
    // touching the disk.
    const std::optional<int> dateColumn = ColumnOption(line, kDateColumnOption, forms);
    const std::optional<int> amountColumn = ColumnOption(line, kAmountColumnOption, forms);
    const std::string& path = line.Positionals()[0];
    const FileContents file = dated::ReadDatedCsvFile(path);
    // When the file is missing there is no error text to show, so a fixed "No such file or
    // directory" takes its place. A file that exists but fails to read shows file.error.
    if (!file.ok || !file.found)
        throw Failure("The dated flows could not be read from " + ShownPath(path) + ": " +
                      (file.found ? file.error : std::string("No such file or directory")) + ".");
    std::optional<dated::CsvColumns> columns;
    // Only when a column is given are the columns guessed from the split file, to fill the one
    // left out. For example, --amount-column 3 with a guess of date 0 gives {0, 2}. With neither
    // option, columns stays empty and ReadDatedCsv picks the columns itself.
    if (dateColumn || amountColumn) {
        const dated::CsvColumns found = dated::GuessColumns(dated::SplitCsv(file.text));
        columns =
            dated::CsvColumns{dateColumn.value_or(found.date), amountColumn.value_or(found.amount)};
    }
    const dated::CsvImport read = dated::ReadDatedCsv(file.text, columns);
    if (!read.ok())
        throw Failure(ShownPath(path) + ": " + read.problem);
    // The flows are read in the United States forms and handed back in the line's forms, the forms
    // the question reads its rows in.
    return dated::RowsOf(read.flows, forms);
}

// Every line gets its own break, the last one too; an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace

std::string XirrUsage() {
    return "usage: quorvex-calc xirr FILE [options]\n"
           "\n"
           "Prints the annualised return of dated cash flows (actual/365), every rate\n"
           "that fits named, then the totals paid in, paid out and net.\n" +
           std::string(kFileUsage);
}

std::string XnpvUsage() {
    return "usage: quorvex-calc xnpv FILE --rate PERCENT [options]\n"
           "\n"
           "Prints the net present value of dated cash flows at an annual rate\n"
           "(actual/365), discounted to the earliest date or the --on date, then the\n"
           "totals paid in, paid out and net.\n" +
           std::string(kFileUsage) +
           "  --rate PERCENT    the annual rate to discount at: 8 is 8 %\n"
           "  --on DATE         the date to discount to (the earliest date when not given)\n";
}

std::string XirrCommand(std::span<const std::string> args, const LineForms& forms) {
    // Only the two column options are accepted here. --rate and --on are refused on an xirr line.
    const Arguments line(args, std::span(kOptions).first(2));
    const dated::DatedAnswers answers =
        dated::AnswerDatedQuestion({ReadRows(line, forms.locale), "", "", true, forms.locale});
    // A script gets no line that reads like a rate when none fits.
    if (answers.annualisedReturn->rates.empty())
        throw Failure(answers.annualisedReturn->noRateReason);
    return Lines(answers.lines);
}

std::string XnpvCommand(std::span<const std::string> args, const LineForms& forms) {
    const Arguments line(args, kOptions);
    // The rate is required before the file is read, so a line without --rate fails without opening
    // the file.
    const auto rate = line.Value(kRateOption);
    if (!rate)
        throw UsageError(std::string(kRateOption) + " is needed: the annual rate to discount at.");
    // The parsed number is discarded. The call only throws for a rate that is not a number, and
    // the rate is handed on as the text given.
    NumberOption(kRateOption, *rate, forms.locale);
    // The date is checked here; the question reads it, and the rate, in the
    // line's forms.
    const std::string on = line.Value(kOnOption).value_or("");
    // The result is discarded; the call only checks the --on text, which goes on unconverted.
    UnitedStatesDate(on, forms.locale);
    return Lines(
        dated::AnswerDatedQuestion({ReadRows(line, forms.locale), *rate, on, false, forms.locale})
            .lines);
}

}  // namespace quorvex::cli
