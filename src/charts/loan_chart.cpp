/*
 * Builds the loan chart from amortization schedule items. LoanSeriesBuilder gathers, in item
 * order, each payment's figures, each sub-total as a calendar year's sums, and the first payment
 * of each later term. LoanChart moves that series into one shared, read-only holder and makes the
 * balance panel over the year-bar panel from it. The balance panel's cursor function keeps a
 * pointer to the holder, so the series outlives LoanChart's return, and PaymentText writes each
 * cursor line from it.
 */
#include "charts/loan_chart.h"

#include <algorithm>
#include <memory>
#include <variant>

#include "charts/axis_ticks.h"
#include "core/date_format.h"
#include "core/format_value.h"

namespace quorvex::charts {

namespace {

// Labelled grid lines an axis aims at: enough to read a value, few enough to
// leave the labels apart on a small window.
constexpr int kMostTicks = 8;
// The bar panel is the lower, smaller one.
constexpr int kMostBarTicks = 5;
// The years the bar axis labels at most; the others keep their bar unlabelled.
constexpr int kMostYearLabels = 12;

std::string Money(double value, const Locale& forms) {
    return FormatValue(value, "Currency", forms);
}

// The series is shared with the cursor's text, which outlives the call.
struct SharedSeries {
    LoanSeries series;
    Locale forms;
};

Panel BalancePanel(const std::shared_ptr<const SharedSeries>& shared) {
    const Locale& forms = shared->forms;
    Panel panel;
    panel.title = "Balance after each payment";
    const std::vector<LoanPayment>& payments = shared->series.payments;
    Line balance{"Balance", {}};
    balance.points.reserve(payments.size());
    // Both extremes start at zero, so the axis always takes in zero: balances from 40,000 down to
    // 150 give an axis from 0 up, and a negative balance stretches it below zero.
    double highest = 0;
    double lowest = 0;
    for (const LoanPayment& payment : payments) {
        balance.points.push_back({payment.date, payment.balance});
        highest = std::max(highest, payment.balance);
        lowest = std::min(lowest, payment.balance);
    }
    // front() and back() need a payment; LoanChart returns before building panels when there is
    // none.
    panel.x = YearAxis("Payment date", payments.front().date, payments.back().date, kMostTicks);
    panel.y = RoundAxis("Balance", lowest, highest, kMostTicks, MoneyTicks(forms));
    panel.lines.push_back(std::move(balance));
    for (const TermChange& change : shared->series.changes)
        panel.crossings.push_back({change.date, 0, change.rateText + "%"});
    // The lambda copies the shared pointer, keeping the series alive as long as any copy of
    // cursorText; an index past the payments gives empty text.
    panel.cursorText = [shared](std::size_t i) {
        const std::vector<LoanPayment>& shown = shared->series.payments;
        return i < shown.size() ? PaymentText(shown[i], shared->forms) : std::string();
    };
    return panel;
}

Panel YearPanel(const LoanSeries& series, const Locale& forms) {
    Panel panel;
    panel.title = "Interest and principal paid each year";
    StackedBars bars{{"Interest", "Principal"}, {{}, {}}};
    double highest = 0;
    double lowest = 0;
    for (const LoanYear& year : series.years) {
        bars.values[0].push_back(year.interest);
        bars.values[1].push_back(year.principal);
        // Stacked bars pile the positive parts up and the negative parts down.
        highest = std::max(highest, std::max(year.interest, 0.0) + std::max(year.principal, 0.0));
        lowest = std::min(lowest, std::min(year.interest, 0.0) + std::min(year.principal, 0.0));
    }
    const auto count = static_cast<int>(series.years.size());
    panel.x.title = "Year";
    // Bar i stands at x = i, so half a bar of room on each side keeps the first and last bars
    // whole.
    panel.x.min = -0.5;
    panel.x.max = count - 0.5;
    // Labels every n-th year, n rounded up: 30 years give n = 3 and 10 labels, at bars 0, 3, ...,
    // 27; 12 years or fewer label each bar.
    const int every = std::max(1, (count + kMostYearLabels - 1) / kMostYearLabels);
    for (int i = 0; i < count; i += every)
        panel.x.ticks.push_back({double(i), std::to_string(series.years[std::size_t(i)].year)});
    panel.y = RoundAxis("Paid in the year", lowest, highest, kMostBarTicks, MoneyTicks(forms));
    panel.bars = std::move(bars);
    return panel;
}

}  // namespace

void LoanSeriesBuilder::Add(const amortization::ScheduleItem& item) {
    if (const auto* start = std::get_if<amortization::TermStart>(&item)) {
        // Only a term numbered above 0 arms the mark; a later TermStart that comes before any row
        // replaces the pending one.
        termStarting_ = start->term > 0;
        pendingTerm_ = *start;
    } else if (const auto* row = std::get_if<amortization::ScheduleRow>(&item)) {
        series_.payments.push_back(
            {row->number, row->date, row->interest, row->principal, row->balance});
        // The first row after an armed TermStart records the change at that row's number and date,
        // then disarms, so each term is marked once.
        if (termStarting_) {
            series_.changes.push_back(
                {pendingTerm_.term, row->number, row->date, pendingTerm_.rateText});
            termStarting_ = false;
        }
    } else if (const auto* total = std::get_if<amortization::SubTotal>(&item)) {
        // A sub-total closes the calendar year of the payment before it.
        const int year = series_.payments.empty() ? 0 : YearOf(series_.payments.back().date);
        series_.years.push_back({year, total->interest, total->principal});
    }
}

Picture LoanChart(LoanSeries series, const Locale& forms) {
    Picture picture;
    picture.title = "Loan balance and yearly payments";
    // With no payments, the picture keeps its title and has no panels.
    if (series.payments.empty())
        return picture;
    const auto shared =
        std::make_shared<const SharedSeries>(SharedSeries{std::move(series), forms});
    picture.panels.push_back(BalancePanel(shared));
    picture.panels.push_back(YearPanel(shared->series, forms));
    return picture;
}

std::string PaymentText(const LoanPayment& payment, const Locale& forms) {
    return "Payment " + std::to_string(payment.number) + ", " +
           FormatDate(payment.date, "dd-mmm-yyyy", forms) + ": interest " +
           Money(payment.interest, forms) + ", principal " + Money(payment.principal, forms) +
           ", balance " + Money(payment.balance, forms);
}

}  // namespace quorvex::charts
