/*
 * Answers questions about dated cash flows: their totals, the annualised rate at which they
 * balance, and their present value at a typed rate, each written as a line of text.
 * AnswerDatedQuestion drives the rest. It reads the rows into flows, then calls TotalsOf, then
 * AnnualisedReturn with ReturnLine, then DatedPresentValue with PresentValueLine, as the question
 * asks. AnnualisedReturn first rules out flow sets that no rate can balance and gives one of the
 * reason texts for them. Otherwise it merges flows by day, hands them as runs to the cashflow root
 * search and orders the roots that come back.
 */
#include "dated/dated_analysis.h"

#include <algorithm>
#include <cmath>

#include "cashflow/rates_of_return.h"
#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::dated {

// These are the sentences AnnualisedReturn puts in noRateReason; AnswerDatedQuestion also throws
// kNoFlowsText when no row gives a flow.
const std::string_view kNoFlowsText = "There are no dated amounts to work on.";
const std::string_view kOneSignText =
    "No rate fits: every amount has the same sign. Enter money put in as a negative amount and "
    "money taken out (or the value today) as a positive one.";
const std::string_view kOneDayText =
    "No rate fits: every amount falls on the same day, where no rate changes their sum.";
const std::string_view kEveryRateText = "Every rate fits: the amounts of each day sum to zero.";
const std::string_view kAllZeroText = "No rate fits: every amount is zero.";
const std::string_view kNeverBalanceText =
    "No rate fits: at every rate above -100% a year the flows keep the same sign, so they never "
    "balance.";
const std::string_view kBeyondFiguresText =
    "No rate can be shown: the rate that balances these flows lies beyond the range of figures.";

namespace {

// The actual/365 basis: a year of the rate is 365 days.
constexpr double kDaysPerYear = 365.0;

struct DaySum {
    DateValue date;
    Currency amount;
};

// The flows in date order, those of one day added up; days whose flows sum
// to zero are left out.
std::vector<DaySum> DaySums(const std::vector<DatedFlow>& flows) {
    // Sorting a copy leaves the caller's flows in row order, and stable_sort keeps the flows of
    // one day in row order.
    std::vector<DatedFlow> sorted = flows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DatedFlow& a, const DatedFlow& b) { return a.date < b.date; });
    std::vector<DaySum> days;
    for (const DatedFlow& flow : sorted) {
        // After sorting, the flows of one date sit next to each other, so adding to the last day
        // merges them: -1000 and +400 on 3/1 become one day of -600.
        if (!days.empty() && days.back().date == flow.date)
            days.back().amount += flow.amount;
        else
            days.push_back({flow.date, flow.amount});
    }
    // A day that nets to zero adds nothing at any rate, and dropping it keeps it from counting as
    // a sign change.
    std::erase_if(days, [](const DaySum& day) { return day.amount == Currency(); });
    return days;
}

// Counts sign flips between successive days, and every amount here is nonzero: -1000, +300, +800
// give 1; -100, +230, -132 give 2.
int SignChanges(const std::vector<DaySum>& days) {
    int changes = 0;
    for (std::size_t i = 1; i < days.size(); ++i)
        changes += (days[i].amount < Currency()) != (days[i - 1].amount < Currency()) ? 1 : 0;
    return changes;
}

std::string Money(Currency value, const Locale& forms) {
    return FormatValue(value, "Currency", forms);
}

}  // namespace

DatedTotals TotalsOf(const std::vector<DatedFlow>& flows) {
    DatedTotals totals;
    for (const DatedFlow& flow : flows) {
        // Negative amounts go into paidIn with their sign turned, so -1000 and +1074.20 give
        // paidIn 1000, paidOut 1074.20 and net 74.20.
        if (flow.amount < Currency())
            totals.paidIn -= flow.amount;
        else
            totals.paidOut += flow.amount;
    }
    totals.net = totals.paidOut - totals.paidIn;
    return totals;
}

DatedReturn AnnualisedReturn(const std::vector<DatedFlow>& flows) {
    DatedReturn result;
    const bool anyIn = std::any_of(flows.begin(), flows.end(),
                                   [](const DatedFlow& f) { return f.amount < Currency(); });
    const bool anyOut = std::any_of(flows.begin(), flows.end(),
                                    [](const DatedFlow& f) { return f.amount > Currency(); });
    // These checks run on the raw flows, before merging: no flows, all zero, or one sign only each
    // give their own reason.
    if (!anyIn && !anyOut) {
        result.noRateReason = flows.empty() ? kNoFlowsText : kAllZeroText;
        return result;
    }
    if (!anyIn || !anyOut) {
        result.noRateReason = kOneSignText;
        return result;
    }
    const std::vector<DaySum> days = DaySums(flows);
    if (days.size() < 2) {
        // Every day's flows sum to zero, or only one day's do not.
        const bool oneDay = std::all_of(flows.begin(), flows.end(), [&](const DatedFlow& f) {
            return f.date == flows.front().date;
        });
        // No days left means every day nets to zero, so any rate balances. With one day left,
        // flows on a single date keep the same sum at any rate, while flows spread over dates
        // leave one nonzero day, which never balances.
        if (days.empty())
            result.noRateReason = kEveryRateText;
        else
            result.noRateReason = oneDay ? kOneDayText : kNeverBalanceText;
        return result;
    }
    // Times in years from the first day; one flow at time t is the run
    // {amount, t - 1, 1}.
    std::vector<cashflow::FlowRun> runs;
    runs.reserve(days.size());
    Currency sum;
    const DateValue first = days.front().date;
    for (const DaySum& day : days) {
        // Example: a day 730 days after the first has t = 730 / 365 = 2 and gives the run {amount,
        // 1, 1}; the first day gives {amount, -1, 1}.
        runs.push_back({day.amount.ToDouble(), (day.date - first) / kDaysPerYear - 1, 1});
        sum += day.amount;
    }
    const int changes = SignChanges(days);
    result.rates = cashflow::RatesOfFlowRuns(runs, sum.ToDouble(), changes);
    // Orders the rates by distance from zero, and on a tie the larger first, so 0.05 comes before
    // -0.05 and becomes ReturnLine's headline.
    std::sort(result.rates.begin(), result.rates.end(), [](double a, double b) {
        return std::fabs(a) != std::fabs(b) ? std::fabs(a) < std::fabs(b) : a > b;
    });
    // An empty result with exactly one sign change is reported as a rate beyond the figures, and
    // with more changes as flows that never balance.
    if (result.rates.empty())
        result.noRateReason = changes == 1 ? kBeyondFiguresText : kNeverBalanceText;
    return result;
}

Currency DatedPresentValue(const std::vector<DatedFlow>& flows, double annualRate,
                           DateValue onDate) {
    // The negated test also refuses NaN, which fails every comparison.
    if (!(annualRate > -1.0) || !std::isfinite(annualRate))
        throw CalcError("The rate must be above -100% a year.");
    // Each amount is multiplied by exp(-years * log1p(r)), which is (1 + r)^-years, and summed in
    // long double. Example: 1080 due 365 days after onDate at 0.08 gives 1000. Flows before onDate
    // have negative years, so they are grown.
    const double logGrowth = std::log1p(annualRate);
    long double sum = 0;
    for (const DatedFlow& flow : flows) {
        const double years = (flow.date - onDate) / kDaysPerYear;
        sum += static_cast<long double>(flow.amount.ToDouble()) *
               std::exp(-static_cast<long double>(years) * logGrowth);
    }
    return Currency::FromDouble(static_cast<double>(sum));
}

// Dereferences the result of min_element, so the flows must not be empty.
DateValue EarliestDate(const std::vector<DatedFlow>& flows) {
    return std::min_element(flows.begin(), flows.end(),
                            [](const DatedFlow& a, const DatedFlow& b) { return a.date < b.date; })
        ->date;
}

std::string RateFigure(double annualRate, const Locale& forms) {
    // Magnitudes below 1e13, which is 10^15 %, use the Percent format. Larger ones, and a NaN,
    // which fails the test, are written as PlainText of the percent with a sign appended.
    if (std::fabs(annualRate) < 1e13)
        return FormatValue(annualRate, "Percent", forms);
    return PlainText(annualRate * 100, forms) + "%";
}

std::string ReturnLine(const DatedReturn& result, const Locale& forms) {
    if (result.rates.empty())
        return result.noRateReason;
    std::string line =
        "Annualised return = " + RateFigure(result.rates.front(), forms) + " per year";
    // The rates after the first are joined with ", " and with " and " before the last one: three
    // rates give "(B and C also fit)", two give "(B also fits)".
    if (result.rates.size() > 1) {
        std::string others;
        for (std::size_t i = 1; i < result.rates.size(); ++i) {
            if (i > 1)
                others += i + 1 == result.rates.size() ? " and " : ", ";
            others += RateFigure(result.rates[i], forms);
        }
        line += " (" + others + (result.rates.size() == 2 ? " also fits)" : " also fit)");
    }
    return line;
}

std::string PresentValueLine(double annualRate, DateValue onDate, Currency value,
                             const Locale& forms) {
    return "Net present value at " + RateFigure(annualRate, forms) + " per year on " +
           ShortDateText(onDate, forms) + " = " + Money(value, forms);
}

std::vector<std::string> TotalsLines(const DatedTotals& totals, const Locale& forms) {
    return {"Paid in = " + Money(totals.paidIn, forms),
            "Paid out = " + Money(totals.paidOut, forms), "Net = " + Money(totals.net, forms)};
}

double AnnualRateFromText(std::string_view text, const Locale& forms) {
    const double percent = NumberFromText(Trimmed(text, kWhiteSpace), forms);
    const double rate = percent / 100;
    if (!(rate > -1.0))
        throw CalcError("The rate must be above -100% a year.");
    return rate;
}

DatedAnswers AnswerDatedQuestion(const DatedQuestion& question) {
    const Locale& forms = question.forms;
    // Rows in the message count from 1, so problem index 2 reads "Row 3: ...".
    const RowsRead read = ReadDatedRows(question.rows, forms);
    if (read.problem)
        throw CalcError("Row " + std::to_string(read.problem->index + 1) + ": " +
                        read.problem->text);
    // From here on the flows are not empty, which EarliestDate below needs.
    if (read.flows.empty())
        throw CalcError(std::string(kNoFlowsText));
    DatedAnswers answers;
    answers.totals = TotalsOf(read.flows);
    if (question.wantReturn) {
        answers.annualisedReturn = AnnualisedReturn(read.flows);
        answers.lines.push_back(ReturnLine(*answers.annualisedReturn, forms));
    }
    // A present value is worked out only when a rate is typed; a blank date discounts to the
    // earliest flow's day.
    if (!Trimmed(question.rateText, kWhiteSpace).empty()) {
        const double rate = AnnualRateFromText(question.rateText, forms);
        const std::string_view dateText = Trimmed(question.dateText, kWhiteSpace);
        DateValue onDate = EarliestDate(read.flows);
        if (!dateText.empty())
            onDate = CalendarDay(DateFromText(dateText, forms));
        answers.presentValue = DatedPresentValue(read.flows, rate, onDate);
        answers.lines.push_back(PresentValueLine(rate, onDate, *answers.presentValue, forms));
    }
    // The totals are always the last three lines.
    for (std::string& line : TotalsLines(answers.totals, forms))
        answers.lines.push_back(std::move(line));
    return answers;
}

}  // namespace quorvex::dated
