/*
 * Prints, exports or charts a loan's amortization schedule. CheckedLoan gets the loan from a saved
 * file (--loan) or from the figure options, solves the payment when it is missing, runs the table
 * view's input check and refuses a payment that never reduces the balance. A single LoanState then
 * goes through GenerateSchedule, whose items feed a table writer, a CSV writer or a chart series
 * builder. With --chart, ScheduleCommand checks the path and the loan, then hands the line to the
 * chart program; ScheduleChart builds the chart from the same checked loan.
 */
#include "cli/schedule_command.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "amortization/loan.h"
#include "amortization/loan_file.h"
#include "amortization/loan_solver.h"
#include "amortization/schedule.h"
#include "amortization/schedule_csv.h"
#include "charts/loan_chart.h"
#include "cli/command_line.h"
#include "core/annuity.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/quoted_text.h"

namespace quorvex::cli {

namespace {

constexpr std::string_view kPrincipalOption = "--principal";
constexpr std::string_view kRateOption = "--rate";
constexpr std::string_view kPaymentsOption = "--payments";
constexpr std::string_view kFirstOption = "--first";
constexpr std::string_view kPaymentOption = "--payment";
constexpr std::string_view kTermOption = "--terms";
constexpr std::string_view kDueOption = "--due";
constexpr std::string_view kLoanOption = "--loan";
// Arguments refuses any option missing from this list, so a new option must be added here.
constexpr std::array<std::string_view, 10> kOptions = {
    kPrincipalOption, kRateOption, kPaymentsOption, kFirstOption, kPaymentOption,
    kTermOption,      kDueOption,  kFormatOption,   kLoanOption,  kChartOption};
// The options a loan file takes the place of.
constexpr std::array<std::string_view, 7> kLoanFigureOptions = {
    kPrincipalOption, kRateOption, kPaymentsOption, kFirstOption,
    kPaymentOption,   kTermOption, kDueOption};

// These words are matched by ChoiceOption; a word not in the table throws UsageError.
constexpr std::array<std::pair<std::string_view, amortization::TermKind>, 4> kTermKinds = {{
    {"monthly", amortization::TermKind::Monthly},
    {"quarterly", amortization::TermKind::Quarterly},
    {"annual", amortization::TermKind::Annual},
    {"biweekly", amortization::TermKind::BiWeekly},
}};
constexpr std::array<std::pair<std::string_view, amortization::Timing>, 2> kTimings = {{
    {"end", amortization::Timing::EndOfPeriod},
    {"beginning", amortization::Timing::BeginningOfPeriod},
}};

// Column widths: No fits 100,000 payments, Date the final " Sub-Total".
constexpr std::array<std::size_t, amortization::kViewColumns> kColumnWidths = {6,  10, 14,
                                                                               14, 14, 14};

// The error names the missing option and points to the help text.
std::string RequiredValue(const Arguments& line, std::string_view option) {
    const auto value = line.Value(option);
    if (!value)
        throw UsageError(std::string(option) + " is needed; see quorvex-calc schedule --help.");
    return *value;
}

// The loan as the window's fields and options would hold it in the United
// States forms, every figure checked in the line's forms first so that a
// figure that is no number is named.
amortization::Loan ReadLoan(const Arguments& line, const Locale& forms) {
    amortization::Loan loan;
    amortization::LoanInput& fields = loan.fields;
    // All four required options are fetched first, so a missing option is reported before any
    // malformed figure.
    fields.principal = RequiredValue(line, kPrincipalOption);
    fields.rate = RequiredValue(line, kRateOption);
    fields.payments = RequiredValue(line, kPaymentsOption);
    fields.firstPaymentDate = RequiredValue(line, kFirstOption);
    // The results are discarded; each call only throws UsageError naming the option whose text is
    // not a number in the line's forms.
    FigureOption(kPrincipalOption, fields.principal, forms);
    FigureOption(kRateOption, fields.rate, forms);
    FigureOption(kPaymentsOption, fields.payments, forms);
    if (!IsDateText(fields.firstPaymentDate, forms))
        throw UsageError(std::string(kFirstOption) + ": " + QuotedText(fields.firstPaymentDate) +
                         " is not a date.");
    if (const auto payment = line.Value(kPaymentOption)) {
        FigureOption(kPaymentOption, *payment, forms);
        // A given payment is converted at once. When it is left out, fields.payment stays empty,
        // which CheckedLoan takes as the sign to solve it.
        fields.payment = UnitedStatesNumber(*payment, forms);
    }
    // The conversion to the United States forms happens only after every figure has passed its
    // check, since the window's code reads these fields in those forms.
    fields.principal = UnitedStatesNumber(fields.principal, forms);
    fields.rate = UnitedStatesNumber(fields.rate, forms);
    fields.payments = UnitedStatesNumber(fields.payments, forms);
    fields.firstPaymentDate = UnitedStatesDate(fields.firstPaymentDate, forms);
    // An absent --terms or --due leaves the Loan's own default.
    if (const auto term = line.Value(kTermOption))
        loan.termKind = ChoiceOption<amortization::TermKind>(kTermOption, *term, kTermKinds);
    if (const auto due = line.Value(kDueOption))
        loan.timing = ChoiceOption<amortization::Timing>(kDueOption, *due, kTimings);
    return loan;
}

// The loan saved from the window, read by the window's own reader.
amortization::Loan LoanFromFile(const Arguments& line, const std::string& path) {
    // The options are checked in list order, so the first one present is the one named in the
    // error.
    for (const std::string_view option : kLoanFigureOptions) {
        if (line.Value(option))
            throw UsageError(std::string(kLoanOption) +
                             " takes the loan from the file; leave out " + std::string(option) +
                             ".");
    }
    const amortization::LoanFileRead read = amortization::ReadLoanFile(path);
    // LoanReadFailureText turns the reader's error code into the message shown.
    if (!read.ok)
        throw Failure(amortization::LoanReadFailureText(path, read.error));
    return read.file.loan;
}

// The loan of a saved file with --loan, else of the figure options.
amortization::Loan LoanOfLine(const Arguments& line, const Locale& forms) {
    const std::optional<std::string> loanFile = line.Value(kLoanOption);
    return loanFile ? LoanFromFile(line, *loanFile) : ReadLoan(line, forms);
}

// The payment the window's Calc button finds for the loan, written into it.
void SolvePayment(amortization::LoanState& state, amortization::Loan& loan) {
    // This runs the window's Calc button for the payment, on the same state the schedule is later
    // generated from.
    const amortization::CalcOutcome outcome =
        amortization::RunCalcCommand(amortization::CalcButton::Payment, state, loan);
    if (!outcome.paymentText) {
        // The window's message for a step that fails to compute is a bare "Error".
        if (!outcome.message || outcome.message->text == amortization::kCalcFailedText)
            throw Failure("The payment cannot be computed from these figures.");
        // Any other message from the window is passed through as it stands.
        throw Failure(outcome.message->text);
    }
    // The solved payment is stored as the text the window would show, so the check and the
    // schedule read it like a typed payment.
    loan.fields.payment = *outcome.paymentText;
}

// A payment that never reduces the balance would print a table that only
// grows and call it a schedule. At one rate the first row that bears interest
// tells: when its interest, rounded to cents as the schedule rounds it, takes
// the whole payment, no later row does better.
void RefuseLoanNeverPaidOff(const amortization::LoanState& state, const amortization::Loan& loan) {
    // The payment is rounded half up to cents: 123.456 gives floor(12346.1) / 100 = 123.46, and
    // 123.454 gives floor(12345.9) / 100 = 123.45.
    const double payment = std::floor(100 * (NumberFromText(loan.fields.payment) + 0.005)) / 100;
    double balance = NumberFromText(loan.fields.principal);
    // A first payment at the beginning of its period bears no interest.
    if (loan.timing == amortization::Timing::BeginningOfPeriod)
        balance -= payment;
    // A first payment that covers the whole balance leaves nothing to bear interest, so there is
    // nothing to refuse.
    if (balance <= 0)
        return;
    // For example, with a period rate of 0.01 and a balance of 10000, the interest is 100.00. A
    // payment of 100.00 is refused, while 100.01 passes.
    const double interest = NumberFromText(FormatValue(state.PeriodRate * balance, "Standard"));
    if (payment <= interest)
        throw Failure(std::string(kNeverPaidOffText));
}

std::string TableText(amortization::LoanState& state, const amortization::Loan& loan,
                      const Locale& forms) {
    // The headings go through the same ViewLine padding as the rows, so they line up with the
    // columns below.
    amortization::ViewLine headings;
    for (std::size_t i = 0; i < headings.size(); ++i)
        headings[i] = amortization::kViewHeadings[i];
    std::string text = ScheduleTableLine(headings) + "\n";
    amortization::ViewLineWriter lines(forms);
    // LineFor may give no cells for an item; such items print no line.
    amortization::GenerateSchedule(state, loan, amortization::LastPaymentRule::Magnitude,
                                   [&](const amortization::ScheduleItem& item) {
                                       if (const auto cells = lines.LineFor(item))
                                           text += ScheduleTableLine(*cells) + "\n";
                                   });
    return text;
}

// The CSV is written from the loan as read, in the United States forms; only the table converts it
// into the line's forms.
std::string CsvText(amortization::LoanState& state, const amortization::Loan& loan) {
    amortization::ScheduleCsvWriter csv;
    amortization::GenerateSchedule(
        state, loan, amortization::LastPaymentRule::Magnitude,
        [&csv](const amortization::ScheduleItem& item) { csv.Add(item); });
    return csv.Text();
}

// The loan of the line, its payment found when not given, checked as View
// checks it; `state` is the window's state for its whole run, fresh.
amortization::Loan CheckedLoan(const Arguments& line, amortization::LoanState& state,
                               const Locale& forms) {
    // The order matters: the payment is solved before the check, and the never-paid-off test runs
    // last, on the checked loan and the state both earlier steps used.
    amortization::Loan loan = LoanOfLine(line, forms);
    if (loan.fields.payment.empty())
        SolvePayment(state, loan);
    const amortization::ScheduleCheck check = amortization::CheckScheduleInput(state, loan);
    if (!check.Passed())
        throw Failure(check.message->text);
    RefuseLoanNeverPaidOff(state, loan);
    return loan;
}

}  // namespace

std::string ScheduleUsage() {
    return "usage: quorvex-calc schedule --principal AMOUNT --rate PERCENT --payments N\n"
           "                             --first DATE [options]\n"
           "       quorvex-calc schedule --loan FILE.qloan [--format table|csv]\n"
           "\n"
           "Prints the amortization schedule of a loan: a line for each payment with\n"
           "its date, interest, principal part and the balance after it, and a\n"
           "sub-total at each change of year, as the Amortization Table view shows.\n"
           "\n"
           "  --principal AMOUNT  the amount borrowed\n"
           "  --rate PERCENT      the annual interest rate: 8.5 is 8.5 %\n"
           "  --payments N        the number of payments\n"
           "  --first DATE        the date of the first payment, as 1/1/2027\n"
           "  --payment AMOUNT    the payment; found from the other figures when left out\n"
           "  --terms monthly|quarterly|annual|biweekly\n"
           "                      the length of a period (monthly)\n"
           "  --due end|beginning\n"
           "                      when each payment falls in its period (end)\n"
           "  --format table|csv  the table view's lines (table), or comma-separated\n"
           "                      values as its Export saves them (csv)\n"
           "  --loan FILE         the loan saved by the Amortization Tables window's\n"
           "                      Save Loan As, subsequent terms included, in place of\n"
           "                      the options above\n"
           "  --chart FILE        instead of the lines, a chart of the balance and of\n"
           "                      each year's interest and principal, as FILE.svg or\n"
           "                      FILE.png\n";
}

std::string ScheduleCommand(std::span<const std::string> args, const LineForms& forms) {
    const Arguments line(args, kOptions);
    // The command takes no positional words; everything comes from options.
    line.RefuseWordsPast(0);
    // The format is read before the --chart branch, so a bad --format value fails even when a
    // chart is asked for.
    const OutputFormat format = ReadFormatOption(line);
    if (const auto chart = line.Value(kChartOption)) {
        // The chart program computes the schedule; the line is checked here.
        CheckChartPath(*chart);
        // The loan is read only for its errors, so a bad line fails here rather than in the chart
        // program. The result is discarded, and the original args are handed on.
        LoanOfLine(line, forms.locale);
        return RunChartProgram("schedule", args, forms);
    }
    amortization::LoanState state;
    const amortization::Loan loan = CheckedLoan(line, state, forms.locale);
    // The CSV ignores the locale. The table converts the loan into the line's forms before
    // writing.
    return format == OutputFormat::Csv
               ? CsvText(state, loan)
               : TableText(state, amortization::LoanInForms(loan, forms.locale), forms.locale);
}

// This builds the chart from the same checked loan as the text output. --chart is required here,
// while --format is accepted and has no effect.
ChartRequest ScheduleChart(std::span<const std::string> args, const LineForms& forms) {
    const Arguments line(args, kOptions);
    line.RefuseWordsPast(0);
    const auto path = line.Value(kChartOption);
    if (!path)
        throw UsageError(std::string(kChartOption) + " is needed: the chart file to write.");
    CheckChartPath(*path);
    amortization::LoanState state;
    const amortization::Loan loan = CheckedLoan(line, state, forms.locale);
    charts::LoanSeriesBuilder series;
    amortization::GenerateSchedule(
        state, loan, amortization::LastPaymentRule::Magnitude,
        [&series](const amortization::ScheduleItem& item) { series.Add(item); });
    // The series is taken out of the builder and charted in the line's forms, together with the
    // path to write.
    return {charts::LoanChart(series.Take(), forms.locale), *path};
}

// Columns are joined by two spaces and padded to kColumnWidths by their shown width. The first two
// columns are padded on the right, the amounts on the left. A cell wider than its column is not
// cut, so it pushes the rest of the line over; for example, "12" in the width-6 No column becomes
// "12" and four spaces.
std::string ScheduleTableLine(const amortization::ViewLine& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += "  ";
        const std::size_t shown = ShownWidth(cells[i]);
        const std::size_t pad = shown < kColumnWidths[i] ? kColumnWidths[i] - shown : 0;
        // The amounts line up on their right edge, as in the table view.
        const bool amount = i >= 2;
        if (amount)
            text.append(pad, ' ');
        text += cells[i];
        if (!amount)
            text.append(pad, ' ');
    }
    // Trailing padding is trimmed, which mostly affects lines whose last cells are empty.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace quorvex::cli
