#include "amortization/schedule.h"

#include <algorithm>
#include <cmath>

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::amortization {

namespace {

// The refusal of an overlong schedule, its limit grouped in the loan's forms.
std::string TooManyPaymentsText(const Locale& forms) {
    return "The schedule would have more than " +
           FormatValue(kMaxSchedulePayments, "#,##0", forms) +
           " payments. Please enter fewer payments.";
}

int MonthsPerPeriodOf(TermKind termKind) {
    switch (termKind) {
        case TermKind::Quarterly:
            return 3;
        case TermKind::Annual:
            return 12;
        case TermKind::Monthly:
        case TermKind::BiWeekly:
            break;
    }
    return 1;
}

// The last year of the calendar the date services know.
constexpr long long kLastYear = 9999;

// Days in a month (1 to 12) of the Gregorian calendar.
int DaysInMonth(long long year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rows a term generates for a number of payments c: numbers n to n + c - 1, so
// the whole part of c; none for c below 1. Infinite for an infinite c.
double RowsFor(double count) {
    return count >= 1 ? std::floor(count) : 0;
}

// Every row the loan would generate, so that an overlong schedule is refused
// before its first item.
double SchedulePayments(const Loan& loan) {
    double total = RowsFor(FigureValue(loan.fields.payments, loan.forms));
    for (const SubsequentTerm& term : loan.terms) {
        total += RowsFor(FigureValue(term.payments, loan.forms));
    }
    return total;
}

bool TooLong(const Loan& loan) {
    return !(SchedulePayments(loan) <= kMaxSchedulePayments);
}

// Rounded to cents with halves upwards.
Currency RoundedPayment(const std::string& text, const Locale& forms) {
    return Currency::FromDouble(std::floor(100 * (NumberFromText(text, forms) + 0.005)) / 100);
}

// Rounded to cents as the "Standard" pattern shows it: halves away from zero on
// the value's 15 significant digits. The text goes no further than this, so
// it is written and read in the United States forms whatever the loan's are.
Currency RoundedInterest(double interest) {
    return Currency::FromDouble(NumberFromText(FormatValue(interest, "Standard")));
}

// One pass over the loan, handing each item on as it is made.
class Generator {
public:
    Generator(LoanState& state, const Loan& loan, LastPaymentRule rule, const ScheduleSink& sink)
        : state_(state), loan_(loan), rule_(rule), sink_(sink) {}

    void Run() {
        balance_ = Currency::FromDouble(NumberFromText(loan_.fields.principal, forms()));
        state_.PeriodRate =
            PeriodRateFromAnnual(NumberFromText(loan_.fields.rate, forms()), loan_.termKind);
        sink_(TermStart{0, loan_.fields.rate});
        // A fractional count such as 12.5 gives rows 1 to 12, and no row then
        // is the last one: the remainder stays in the balance.
        RunTerm(0, loan_.fields.payment, FigureValue(loan_.fields.payments, forms()));
        for (int row = 1; row <= kSubsequentTermRows; ++row) {
            const SubsequentTerm& term = loan_.terms[static_cast<std::size_t>(row - 1)];
            sink_(TermStart{row, term.rate});
            const double count = FigureValue(term.payments, forms());
            if (!(count > 0)) {
                continue;  // an unused row; the rows after it still apply
            }
            state_.PeriodRate =
                PeriodRateFromAnnual(NumberFromText(term.rate, forms()), loan_.termKind);
            RunTerm(row, term.payment, number_ + count - 1);
        }
        if (sums_.payment != Currency()) {
            sink_(sums_.Of(SubTotal::Kind::Final));
        }
    }

private:
    // The rows of one term at the rate in PeriodRate, numbers up to `last`.
    void RunTerm(int term, const std::string& paymentText, double last) {
        if (!(number_ <= last)) {
            return;  // no rows: the payment text is not read
        }
        // Every row starts from the term's payment as typed, so a last-payment
        // adjustment never carries to the next row.
        const Currency payment = RoundedPayment(paymentText, forms());
        for (bool first = true; number_ <= last; first = false) {
            GenerateRow(term, payment, last, first);
        }
    }

    void GenerateRow(int term, Currency payment, double last, bool firstOfTerm) {
        ScheduleRow row;
        row.number = number_;
        row.term = term;
        row.firstOfTerm = firstOfTerm;
        row.date = PaymentDate(FirstPaymentDate(), number_ - 1, loan_.termKind);

        const int year = YearOf(row.date);
        if (year_ && *year_ != year) {
            sink_(sums_.Of(SubTotal::Kind::Year));
            sums_ = {};
        }
        year_ = year;

        // A payment at the beginning of the loan's first period pays no interest.
        // Every amount is money held exactly in cents: a balance of 1,907,071.28
        // is that amount, not 1907071.2799999998, so its interest at 6.25 %,
        // 119,191.955, is the half it is and rounds up. The period rate stays
        // the single-precision value the loan's rate gives.
        row.interestWaived = number_ == 1 && loan_.timing == Timing::BeginningOfPeriod;
        const Currency interest = row.interestWaived
                                      ? Currency()
                                      : RoundedInterest(state_.PeriodRate * balance_.ToDouble());
        Currency principal = payment - interest;
        Currency paid = payment;
        balance_ -= principal;
        if (number_ == last && Absorbs(balance_, payment)) {
            principal += balance_;
            paid += balance_;
            balance_ = Currency();
        }
        row.interest = interest.ToDouble();
        row.principal = principal.ToDouble();
        row.payment = paid.ToDouble();
        row.balance = balance_.ToDouble();

        sums_.interest += interest;
        sums_.principal += principal;
        sums_.payment += paid;
        sink_(row);
        ++number_;
    }

    // Whether the last payment of a term takes up the remaining balance.
    bool Absorbs(Currency remaining, Currency payment) const {
        const double balance = remaining.ToDouble();
        const double limit = payment.ToDouble() / 100;
        return rule_ == LastPaymentRule::Signed ? balance < limit : std::fabs(balance) < limit;
    }

    // The sums since the last sub-total, held exactly.
    struct Sums {
        Currency interest;
        Currency principal;
        Currency payment;

        SubTotal Of(SubTotal::Kind kind) const {
            return {kind, interest.ToDouble(), principal.ToDouble(), payment.ToDouble()};
        }
    };

    DateValue FirstPaymentDate() {
        if (!firstDate_) {
            firstDate_ = CalendarDay(DateFromText(loan_.fields.firstPaymentDate, forms()));
        }
        return *firstDate_;
    }

    const Locale& forms() const { return loan_.forms; }

    LoanState& state_;
    const Loan& loan_;
    LastPaymentRule rule_;
    const ScheduleSink& sink_;

    Currency balance_;
    int number_ = 1;
    Sums sums_;
    std::optional<int> year_;
    std::optional<DateValue> firstDate_;
};

}  // namespace

ScheduleCheck CheckScheduleInput(LoanState& state, const Loan& loan) {
    const LoanInput& f = loan.fields;
    const Locale& forms = loan.forms;
    try {
        if (auto problem = SetPeriodRate(state, f, loan.termKind, forms)) {
            return {std::move(problem), std::nullopt};
        }
    } catch (const CalcError& e) {
        return {Message{e.what(), MessageIcon::None}, std::nullopt};
    }
    if (FigureValue(f.rate, forms) == 0 || FigureValue(f.payments, forms) == 0 ||
        FigureValue(f.payment, forms) == 0) {
        return {Message{"All fields must be completed."}, std::nullopt};
    }
    // A rate such as 8.5.1 would leave the rate of an earlier command in place,
    // and the schedule would silently run at it.
    if (!IsNumberText(f.rate, forms)) {
        return {Message{"Please enter a correct interest rate."}, LoanField::Rate};
    }
    if (!IsDateText(f.firstPaymentDate, forms)) {
        return {Message{"Please enter correct first payment date."}, LoanField::FirstPaymentDate};
    }
    if (TooLong(loan)) {
        return {Message{TooManyPaymentsText(forms)}, std::nullopt};
    }
    return {};
}

DateValue PaymentDate(DateValue first, int k, TermKind termKind) {
    if (termKind == TermKind::BiWeekly) {
        return AddDays(CalendarDay(first), 14.0 * k);
    }
    // Stepping from the day after the first payment and going back one day keeps
    // month-end payments on month ends.
    const DateValue next = AddDays(CalendarDay(first), 1);
    const long long monthIndex = YearOf(next) * 12LL + MonthOf(next) - 1 +
                                 static_cast<long long>(MonthsPerPeriodOf(termKind)) * k;
    const long long year = monthIndex / 12;
    // Day 0 of January 10000 still steps back into the calendar; MakeDate
    // refuses whatever else lies outside it.
    if (monthIndex < 0 || year > kLastYear + 1) {
        throw CalcError("Date out of range.");
    }
    const int month = static_cast<int>(monthIndex % 12) + 1;
    // A day the month does not have would run into the month after it (30
    // January would skip February for 2 March): it stops at the month's end.
    const int day = std::min(DayOf(next), DaysInMonth(year, month) + 1);
    // The day before; MakeDate carries day 0 back to the previous month's end.
    return MakeDate(static_cast<int>(year), month, day - 1);
}

void GenerateSchedule(LoanState& state, const Loan& loan, LastPaymentRule rule,
                      const ScheduleSink& sink) {
    if (TooLong(loan)) {
        throw CalcError(TooManyPaymentsText(loan.forms));
    }
    Generator(state, loan, rule, sink).Run();
}

}  // namespace quorvex::amortization
