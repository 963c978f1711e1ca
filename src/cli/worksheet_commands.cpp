/*
 * Runs the Irregular Cash Flow analyses and the NPV profile over a saved worksheet file.
 * WorksheetCommand builds its Arguments from the options its analysis accepts. It then reads the
 * period options, the rate when the analysis takes one, the file, and for payback the output
 * format, before handing the rows in the locale's forms to cashflow::RunAnalysis. Any failure in
 * the result becomes an exception; otherwise the output is a result line, a payback table as text,
 * or CSV. npv-profile either prints the profile's rates and points or, with --chart, checks the
 * line and hands it to the chart program, whose half, NpvProfileChart, builds the same profile
 * through ProfileOf.
 */
#include "cli/worksheet_commands.h"

#include <array>
#include <vector>

#include "cashflow/internal_rate.h"
#include "cashflow/payback_csv.h"
#include "cashflow/worksheet.h"
#include "cashflow/worksheet_file.h"
#include "charts/cashflow_charts.h"
#include "cli/command_line.h"
#include "cli/period_options.h"
#include "core/calc_error.h"
#include "core/format_value.h"

namespace quorvex::cli {

namespace {

using cashflow::Analysis;

constexpr std::string_view kRateOption = "--rate";
// The payback table also takes --format, listed last so the others are a prefix.
constexpr std::array<std::string_view, 4> kPaybackOptions = {kRateOption, kTermsOption, kDaysOption,
                                                             kFormatOption};
// A view of the first three payback options: --rate and the two period options. Options drops
// --rate from it with subspan(1), so the order of kPaybackOptions matters.
constexpr std::span<const std::string_view> kRateAndPeriodOptions =
    std::span(kPaybackOptions).first(3);

// What the usage text and the option list of one analysis need. takesRate adds the required
// --rate, and takesPeriods adds the period options.
struct AnalysisInfo {
    std::string_view name;
    std::string_view summary;
    bool takesRate;
    bool takesPeriods;
};

// Payback falls out of the switch to the final return, so every path returns a value, including a
// value outside the listed cases.
AnalysisInfo Info(Analysis analysis) {
    switch (analysis) {
        case Analysis::Irr:
            return {"irr", "Prints the internal rate of return of the worksheet's flows.", false,
                    true};
        case Analysis::Npv:
            return {"npv", "Prints the worksheet's flows discounted to period 0.", true, true};
        case Analysis::Fv:
            return {"fv", "Prints the worksheet's flows carried forward to its last period.", true,
                    true};
        case Analysis::Total:
            return {"total", "Prints the sum of the worksheet's flows, undiscounted.", false,
                    false};
        case Analysis::Payback:
            break;
    }
    return {"payback",
            "Prints the payback table: the flows' cumulative value discounted to period 0\n"
            "after each period.",
            true, true};
}

// Payback takes all four options, npv and fv take the rate and period options, and irr takes only
// the period options; total, taking neither, gets an empty list.
std::span<const std::string_view> Options(Analysis analysis, const AnalysisInfo& info) {
    if (analysis == Analysis::Payback)
        return kPaybackOptions;
    if (info.takesRate)
        return kRateAndPeriodOptions;
    if (info.takesPeriods)
        return kRateAndPeriodOptions.subspan(1);
    return {};
}

// The file named by the one positional word, read whole.
std::vector<cashflow::WorksheetRow> ReadFileRows(const Arguments& line) {
    // The one word allowed is the worksheet's path.
    line.RefuseWordsPast(1);
    if (line.Positionals().empty())
        throw UsageError("Name the worksheet file to read.");
    const std::string& path = line.Positionals()[0];
    const cashflow::WorksheetFileRead read = cashflow::ReadWorksheetFile(path);
    // An unreadable file is a Failure carrying cashflow's text for the path and error, not a
    // UsageError.
    if (!read.ok)
        throw Failure(cashflow::WorksheetReadFailureText(path, read.error));
    return read.rows;
}

// The worksheet's rate per period, read as the panel reads its rate field.
double RatePerPeriod(const Arguments& line, int periodsPerYear, const Locale& forms) {
    // Required whenever this is called; ProfileOf calls it only when --rate is present.
    const auto rate = line.Value(kRateOption);
    if (!rate)
        throw UsageError(std::string(kRateOption) + " is needed: the annual rate to discount at.");
    FigureOption(kRateOption, *rate, forms);
    // Converted to United States form before cashflow turns the annual rate into a rate per period
    // for periodsPerYear.
    return cashflow::WorksheetRatePerPeriod(UnitedStatesNumber(*rate, forms), periodsPerYear);
}

// The profile's options: the rate and period options plus --chart, which NpvProfileCommand checks
// for first.
constexpr std::array<std::string_view, 4> kProfileOptions = {kRateOption, kTermsOption, kDaysOption,
                                                             kChartOption};

// The profile of the line's worksheet, its rate marked when --rate is given.
charts::NpvProfile ProfileOf(const Arguments& line, const Locale& forms) {
    // The period options are read first, since the rate per period depends on periodsPerYear.
    const PeriodChoice period = ReadPeriodOptions(line);
    std::optional<double> rate;
    if (line.Value(kRateOption))
        rate = RatePerPeriod(line, period.periodsPerYear, forms);
    const std::vector<cashflow::WorksheetRow> rows = ReadFileRows(line);
    // With no --rate the optional stays empty and no worksheet rate is marked.
    return charts::BuildNpvProfile(cashflow::ReadWorksheet(rows), period.periodsPerYear, rate);
}

// Pads with spaces up to `width` shown characters, measured by ShownWidth rather than bytes: on
// the left when `right`, else on the right. Padded("NPV", 20, true) gives 17 spaces then "NPV",
// and text already as wide or wider is returned unchanged.
std::string Padded(std::string text, std::size_t width, bool right) {
    const std::size_t shown = ShownWidth(text);
    if (shown < width)
        text.insert(right ? 0 : text.size(), width - shown, ' ');
    return text;
}

}  // namespace

// For total this gives only "usage: quorvex-calc total FILE", the summary and the FILE line. For
// irr it gives "FILE [options]" with the period options but no --rate line.
std::string WorksheetUsage(Analysis analysis) {
    const AnalysisInfo info = Info(analysis);
    std::string usage = "usage: quorvex-calc " + std::string(info.name) + " FILE";
    if (info.takesRate)
        usage += " --rate PERCENT";
    if (info.takesPeriods)
        usage += " [options]";
    usage += "\n\n" + std::string(info.summary) +
             "\nFILE is a worksheet saved from the Irregular Cash Flow panel (.cal).\n";
    // The option block appears only for analyses that take the period options; the --rate line and
    // payback's --format lines are added inside it.
    if (info.takesPeriods) {
        usage += "\n";
        if (info.takesRate)
            usage += "  --rate PERCENT    the annual rate to discount at: 10 is 10 %\n";
        usage += kPeriodOptionsUsage;
        if (analysis == Analysis::Payback)
            usage +=
                "  --format table|csv\n"
                "                    the table as the window shows it (table), or\n"
                "                    comma-separated values as its export saves them (csv)\n";
    }
    return usage;
}

std::string WorksheetCommand(Analysis analysis, std::span<const std::string> args,
                             const LineForms& forms) {
    const AnalysisInfo info = Info(analysis);
    const Arguments line(args, Options(analysis, info));
    const PeriodChoice period = ReadPeriodOptions(line);
    // The rate is read before the file, as the panel reads its fields first.
    const double rate =
        info.takesRate ? RatePerPeriod(line, period.periodsPerYear, forms.locale) : 0;
    const std::vector<cashflow::WorksheetRow> rows = ReadFileRows(line);
    // The payback table's format is read before anything is worked out.
    const OutputFormat format =
        analysis == Analysis::Payback ? ReadFormatOption(line) : OutputFormat::Table;

    // The file's cells are read in the forms the answer is written in.
    const std::vector<cashflow::WorksheetRow> shownRows =
        cashflow::RowsInUserForms(rows, forms.locale);
    const cashflow::AnalysisResult result = cashflow::RunAnalysis(
        analysis, {shownRows, rate, period.term, period.periodsPerYear, forms.locale});
    // Where the window shows a failure and then the zero answer, the command
    // fails: a script gets no figure that was not worked out.
    if (result.failure)
        throw CalcError(*result.failure);
    if (result.needBothSigns)
        throw Failure(std::string(cashflow::kNeedBothSignsText));
    // Only the payback analysis fills a table; its format, read earlier, picks the CSV or the
    // padded text.
    if (result.payback) {
        return format == OutputFormat::Csv ? cashflow::PaybackCsvText(*result.payback)
                                           : PaybackTableText(*result.payback);
    }
    // A result with no line prints just the line break.
    return result.line.value_or(std::string()) + "\n";
}

std::string NpvProfileUsage() {
    return "usage: quorvex-calc npv-profile FILE [--rate PERCENT] [options]\n"
           "\n"
           "Prints the worksheet's net present value against the annual rate, over a\n"
           "range that shows every rate of return its flows have: first each rate of\n"
           "return (and the worksheet's rate), then a line per point of the curve.\n"
           "FILE is a worksheet saved from the Irregular Cash Flow panel (.cal).\n"
           "\n"
           "  --rate PERCENT    the worksheet's annual rate, marked on the curve\n" +
           std::string(kPeriodOptionsUsage) +
           "  --chart FILE      instead of the lines, the chart as FILE.svg or FILE.png\n";
}

std::string NpvProfileCommand(std::span<const std::string> args, const LineForms& forms) {
    const Arguments line(args, kProfileOptions);
    if (const auto chart = line.Value(kChartOption)) {
        // The chart program computes the profile; the line is checked here.
        CheckChartPath(*chart);
        const PeriodChoice period = ReadPeriodOptions(line);
        if (line.Value(kRateOption))
            RatePerPeriod(line, period.periodsPerYear, forms.locale);
        // The file must be named here, but it is read only by the chart program.
        line.RefuseWordsPast(1);
        if (line.Positionals().empty())
            throw UsageError("Name the worksheet file to read.");
        // The unchanged arguments go to the chart program, and its returned text is this command's
        // output.
        return RunChartProgram(kNpvProfileCommand, args, forms);
    }
    const Locale& locale = forms.locale;
    const charts::NpvProfile profile = ProfileOf(line, locale);
    std::string text;
    // The profile keeps rates in percent, so a rate of 12.5 becomes 0.125 before the Percent
    // format.
    for (const double rate : profile.ratesOfReturn)
        text += "IRR " + FormatValue(rate / 100, "Percent", locale) + "\n";
    if (profile.worksheetRate)
        text += "Rate " + FormatValue(*profile.worksheetRate / 100, "Percent", locale) + "\n";
    // The heading uses the same column widths, 12 and 20, as the point lines below, so each
    // heading ends over its column.
    text += Padded("Rate", 12, true) + Padded("NPV", 20, true) + "\n";
    for (const charts::Point& point : profile.points)
        text += Padded(FormatValue(point.x / 100, "0.0000%", locale), 12, true) +
                Padded(FormatValue(point.y, "Currency", locale), 20, true) + "\n";
    return text;
}

// Unlike NpvProfileCommand, --chart is required here, since this half exists only to write the
// chart.
ChartRequest NpvProfileChart(std::span<const std::string> args, const LineForms& forms) {
    const Arguments line(args, kProfileOptions);
    const auto path = line.Value(kChartOption);
    if (!path)
        throw UsageError(std::string(kChartOption) + " is needed: the chart file to write.");
    CheckChartPath(*path);
    return {charts::NpvProfileChart(ProfileOf(line, forms.locale)), *path};
}

std::string PaybackTableText(const cashflow::PaybackTable& table) {
    // The value heading carries its own leading spaces to stand over the values.
    const std::size_t valueWidth = ShownWidth(table.valueHeading);
    std::string text = Padded(table.periodHeading, 8, false) + table.valueHeading + "\n";
    for (const cashflow::PaybackLine& line : table.lines)
        text += Padded(line.period, 8, false) + Padded(line.cumulative, valueWidth, true) + "\n";
    return text;
}

}  // namespace quorvex::cli
