// The loan solver and the schedule generator over any field texts.
//
// Input: a choice byte (bits 0-1 the term, 3 - bits 0-1 being bi-weekly, bit 2
// payments at the beginning of the period, bit 3 the printed report's last-
// payment rule), then one field a line: the first payment date, principal,
// annual rate, number of payments and payment, then each subsequent term's
// number of payments, rate and payment.
//
// Properties: every Calc command answers with texts or a message and never
// throws; a payment solved for a single term leaves a residual within the
// roundings of the payment to cents; generation never hangs: it makes at most
// 100,000 payments, numbered on from 1, and refuses a longer schedule before
// its first item; every line the table view shows for an item is written or
// refused with CalcError; with payments at the end of each period, whole
// numbers of payments and the view's last-payment rule, the balance after the
// last payment is the residual the Calc commands show, within the roundings of
// the payments and the interest to cents (and what a last payment absorbs).

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "amortization/loan.h"
#include "amortization/loan_solver.h"
#include "amortization/schedule.h"
#include "amortization/schedule_text.h"
#include "core/calc_error.h"
#include "core/number_text.h"
#include "fuzz_support.h"

using namespace quorvex;
using namespace quorvex::amortization;
using namespace quorvex::fuzz;

namespace {

// Lines of the table view written per input: enough to reach every kind of
// line, few enough that a long schedule stays quick.
constexpr std::size_t kViewLinesWritten = 2000;

constexpr int kFieldCount = 5 + 3 * kSubsequentTermRows;

Loan LoanOf(const Choice& input) {
    const auto fields = Fields(input.rest, kFieldCount);
    Loan loan;
    loan.fields = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    for (int row = 0; row < kSubsequentTermRows; ++row) {
        const std::size_t at = 5 + 3 * static_cast<std::size_t>(row);
        loan.terms[static_cast<std::size_t>(row)] = {fields[at], fields[at + 1], fields[at + 2]};
    }
    loan.termKind = static_cast<TermKind>(input.choice & 3);
    loan.timing = input.choice & 4 ? Timing::BeginningOfPeriod : Timing::EndOfPeriod;
    return loan;
}

std::string Describe(const Loan& loan) {
    std::string text = Quoted(loan.fields.firstPaymentDate) + " " + Quoted(loan.fields.principal) +
                       " " + Quoted(loan.fields.rate) + " " + Quoted(loan.fields.payments) + " " +
                       Quoted(loan.fields.payment);
    for (const SubsequentTerm& term : loan.terms) {
        text += " [" + term.payments + " " + term.rate + " " + term.payment + "]";
    }
    return text;
}

bool IsWhole(double count) {
    return std::isfinite(count) && count == std::floor(count);
}

bool HasUsedTerms(const Loan& loan) {
    for (const SubsequentTerm& term : loan.terms) {
        if (FigureValue(term.payments) > 0) {
            return true;
        }
    }
    return false;
}

// After a payment solve the residual is what rounding the payment to cents
// left: at most half a cent a payment, grown with interest.
void CheckPaymentSolve(const Loan& loan, const CalcOutcome& out, const LoanState& state) {
    if (!out.paymentText || !out.residualText || out.message || HasUsedTerms(loan)) {
        return;
    }
    const double count = FigureValue(loan.fields.payments);
    const double rate = state.PeriodRate;
    if (!IsWhole(count) || count < 1 || !(rate > -1)) {
        return;
    }
    const long double periods = count;
    const long double logGrowth = std::log1p(static_cast<long double>(rate));
    const long double growth = std::exp(periods * logGrowth);
    const long double annuity = AnnuityFactor(logGrowth, periods);
    const long double principal = std::fabs(NumberFromText(loan.fields.principal));
    const long double payment = std::fabs(NumberFromText(*out.paymentText));
    const long double tolerance = 0.005L * std::fabs(annuity) * (1 + std::fabs(rate)) + 0.005L +
                                  1e-9L * (principal * growth + payment * std::fabs(annuity));
    if (!std::isfinite(static_cast<double>(tolerance))) {
        return;
    }
    const double residual = NumberFromText(*out.residualText);
    Require(std::fabs(residual) <= tolerance, "a payment solved leaves no residual",
            Describe(loan) + ": payment " + *out.paymentText + ", residual " + *out.residualText);
}

void RunCalcCommands(const Loan& loan) {
    for (const CalcButton button : kCalcButtons) {
        LoanState state;
        const CalcOutcome out = RunCalcCommand(button, state, loan);
        if (button == CalcButton::Payment) {
            CheckPaymentSolve(loan, out, state);
        }
    }
}

// The rate per period of a term's rows, as the generator set it up.
double TermRate(const Loan& loan, int term) {
    const std::string& rate =
        term == 0 ? loan.fields.rate : loan.terms[static_cast<std::size_t>(term - 1)].rate;
    return PeriodRateFromAnnual(NumberFromText(rate), loan.termKind);
}

// Whether the schedule runs the way the residual counts: payments at the ends
// of periods, whole numbers of them, a last payment absorbing only a small
// remainder.
bool RunsAsTheResidual(const Loan& loan, LastPaymentRule rule) {
    if (loan.timing != Timing::EndOfPeriod || rule != LastPaymentRule::Magnitude) {
        return false;
    }
    const double count = FigureValue(loan.fields.payments);
    if (!IsWhole(count) || count < 1) {
        return false;
    }
    for (const SubsequentTerm& term : loan.terms) {
        const double termCount = FigureValue(term.payments);
        if (termCount > 0 && !IsWhole(termCount)) {
            return false;
        }
    }
    return true;
}

void CheckEndsAtResidual(const Loan& loan, const std::vector<ScheduleRow>& rows) {
    LoanState state;
    const CalcOutcome out = RunCalcCommand(CalcButton::Residual, state, loan);
    if (!out.residualText || rows.empty()) {
        return;
    }
    const double residual = NumberFromText(*out.residualText);
    // What the roundings may have moved the balance by, and the size of the
    // amounts involved for the roundings of doubles.
    long double drift = 0;
    long double size = std::fabs(NumberFromText(loan.fields.principal));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScheduleRow& row = rows[i];
        const long double growth = std::fabs(1.0L + TermRate(loan, row.term));
        drift = drift * growth + 0.01L;
        size = size * growth + std::fabs(row.payment) + std::fabs(row.interest);
        const bool lastOfTerm = i + 1 == rows.size() || rows[i + 1].term != row.term;
        if (lastOfTerm) {
            drift += std::fabs(row.payment) / 100;
        }
    }
    const long double tolerance = drift + 0.005L + 1e-9L * size;
    if (!std::isfinite(static_cast<double>(tolerance))) {
        return;
    }
    Require(std::fabs(rows.back().balance - residual) <= tolerance,
            "a schedule's balance ends at the residual",
            Describe(loan) + ": balance " + Show(rows.back().balance) + ", residual " +
                *out.residualText);
}

void Generate(const Loan& loan, LastPaymentRule rule, bool checked) {
    std::vector<ScheduleRow> rows;
    std::size_t items = 0;
    ViewLineWriter view;
    bool refused = false;
    bool completed = false;
    LoanState state;
    try {
        GenerateSchedule(state, loan, rule, [&](const ScheduleItem& item) {
            ++items;
            if (const auto* row = std::get_if<ScheduleRow>(&item)) {
                Require(row->number == static_cast<int>(rows.size()) + 1,
                        "payments are numbered on from 1", [&] { return Describe(loan); });
                Require(rows.size() < static_cast<std::size_t>(kMaxSchedulePayments),
                        "a schedule has at most 100,000 payments", [&] { return Describe(loan); });
                rows.push_back(*row);
            }
            if (items <= kViewLinesWritten) {
                try {
                    view.LineFor(item);
                } catch (const CalcError&) {
                }
            }
        });
        completed = true;
    } catch (const CalcError& e) {
        refused = std::string_view(e.what()).starts_with("The schedule would have more than");
    }
    Require(!refused || items == 0, "a schedule too long is refused before its first item",
            [&] { return Describe(loan); });
    if (checked && completed && RunsAsTheResidual(loan, rule)) {
        CheckEndsAtResidual(loan, rows);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    const Loan loan = LoanOf(input);
    const LastPaymentRule rule =
        input.choice & 8 ? LastPaymentRule::Signed : LastPaymentRule::Magnitude;

    RunCalcCommands(loan);

    LoanState state;
    const ScheduleCheck check = CheckScheduleInput(state, loan);
    // Generation never hangs, checked or not; only a checked loan has a
    // schedule to compare.
    Generate(loan, rule, check.Passed());
    return 0;
}
