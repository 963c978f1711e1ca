#pragma once
// The amortization schedule: every payment of the loan with its date, interest,
// principal part and the balance after it, through the initial term and then the
// used subsequent terms, with a sub-total at each change of calendar year.
//
// The schedule is never stored. GenerateSchedule hands each item to the caller's
// sink as soon as it exists, so the table view can show and the printed report
// print each line in one pass. The balance and the sums are held as money
// (Currency), exact in cents, and handed on as the nearest doubles. Payments are
// rounded to cents (halves up) and each period's interest to cents as the
// "Standard" pattern rounds; the last payment
// of a term absorbs a small remaining balance. Payment dates keep to the day of
// the month of the first payment, and month-end payments stay on month ends.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "amortization/loan.h"
#include "core/currency.h"
#include "core/dates.h"

namespace quorvex::amortization {

// The longest schedule generated: more payments are refused before anything is
// generated, so that a number of payments such as 1e12 cannot keep the window
// busy without end.
inline constexpr int kMaxSchedulePayments = 100'000;

// The fields an input problem is about, for the window to move the focus to.
enum class LoanField { FirstPaymentDate, Principal, Rate, Payments, Payment };

inline constexpr std::array<LoanField, 5> kLoanFields = {LoanField::FirstPaymentDate,
                                                         LoanField::Principal, LoanField::Rate,
                                                         LoanField::Payments, LoanField::Payment};

struct ScheduleCheck {
    std::optional<Message> message;  // none when the schedule can be generated
    std::optional<LoanField> focus;  // the field to give the focus after the message

    bool Passed() const { return !message.has_value(); }
};

// The check View and Print run before generating, in this order: the principal
// (SetPeriodRate, which also sets up the rate), that the rate, the number of
// payments and the payment are filled in, that the rate reads as a number, that
// the first payment date is a date, and that the schedule has at most
// kMaxSchedulePayments payments. Never throws: a rate beyond the float range
// comes back as a message without icon.
ScheduleCheck CheckScheduleInput(LoanState& state, const Loan& loan);

// The date of the payment k periods after the first one. Bi-weekly: 14 k days
// later. Month-based: the same day of the month k periods on; a first payment on
// the last day of its month stays on month ends (31 January, 28 or 29 February,
// 31 March, 30 April), and a day the month does not have falls on the month's
// last day (30 January, then 28 February, then 30 March). Throws CalcError past
// the year 9999.
DateValue PaymentDate(DateValue first, int k, TermKind termKind);

// Marks the start of the initial term (term 0) or of a subsequent term (the
// table row 1 to 6), used or not, with the rate text as typed.
struct TermStart {
    int term = 0;
    std::string rateText;
};

struct ScheduleRow {
    int number = 0;      // 1 for the first payment, counting on through all terms
    DateValue date = 0;  // the calendar day of the payment
    double interest = 0;
    double principal = 0;  // payment - interest
    double payment = 0;    // rounded to cents, with the last-payment adjustment
    double balance = 0;    // after the payment
    int term = 0;          // 0 the initial term, else the table row
    bool firstOfTerm = false;
    // The loan's very first payment falls at the beginning of its period, so no
    // interest has run on it yet.
    bool interestWaived = false;
};

// The sums since the last year sub-total. The final one covers the last
// calendar year only; there is no grand total.
struct SubTotal {
    enum class Kind { Year, Final };
    Kind kind = Kind::Year;
    double interest = 0;
    double principal = 0;
    double payment = 0;
};

using ScheduleItem = std::variant<TermStart, ScheduleRow, SubTotal>;
using ScheduleSink = std::function<void(const ScheduleItem&)>;

// Which remainder the last payment of a term absorbs, compared with one
// hundredth of the payment: Magnitude (the table view) folds a remainder of
// either sign smaller than that; Signed (the printed report) also folds any
// overpayment, however large.
enum class LastPaymentRule { Magnitude, Signed };

// Generates the schedule of a loan that passed CheckScheduleInput. The initial
// term runs at the rate of the loan's rate text, each used subsequent term at
// its own; PeriodRate is left at the rate of the last used term. Throws CalcError
// when a figure of the loan or of a used subsequent term is no number, a date
// passes the year 9999, an amount overflows, or the schedule has more than
// kMaxSchedulePayments payments (that one before any item is handed on); the
// items handed on before an error stand.
void GenerateSchedule(LoanState& state, const Loan& loan, LastPaymentRule rule,
                      const ScheduleSink& sink);

}  // namespace quorvex::amortization
