#pragma once
// The answers for dated cash flows, one line each:
//   "Annualised return = 7.42% per year"   the internal rate of return on an
//       actual/365 basis: the annual rate r at which the flows' net present
//       value, each amount discounted by (1 + r)^(days / 365), is zero;
//   "Net present value at 8.00% per year on 3/1/2024 = $1,234.56"
//       the flows discounted at a typed annual rate to the earliest date or
//       a chosen one;
//   "Paid in = ...", "Paid out = ...", "Net = ..."   the plain totals: the
//       negative amounts (money put in), the positive ones (money taken out)
//       and their sum.
//
// The return is searched over every rate above -100 % a year without a guess
// (cashflow/rates_of_return.h), so flows that balance at several rates show
// the one nearest zero and name every other: "(-18.30% also fits)". The rate
// is the root itself at any size and sign: a loan seen from the borrower (money
// received first, paid back later) shows its cost as a positive rate, and
// 12.5 (1250 %) shows as a figure. When no rate fits, the line says why.
//
// Flows are taken in date order whatever the order of the rows, and flows on
// the same day count as their sum.

#include <optional>
#include <string>
#include <vector>

#include "core/currency.h"
#include "core/dates.h"
#include "core/locale.h"
#include "dated/dated_flows.h"

namespace quorvex::dated {

struct DatedTotals {
    Currency paidIn;   // the negative amounts, as a positive figure
    Currency paidOut;  // the positive amounts
    Currency net;      // their sum: paidOut - paidIn
};

// Throws CalcError "Overflow." when a total leaves the money range.
DatedTotals TotalsOf(const std::vector<DatedFlow>& flows);

struct DatedReturn {
    // Every annual rate at which the flows balance, the one nearest zero first
    // (of two as near, the one above zero), then by distance from zero.
    std::vector<double> rates;
    // Why no rate is given, when none is: a sentence.
    std::string noRateReason;
};

// The texts of the reasons no rate is given.
extern const std::string_view kNoFlowsText;
extern const std::string_view kOneSignText;
extern const std::string_view kOneDayText;
extern const std::string_view kEveryRateText;
extern const std::string_view kAllZeroText;
extern const std::string_view kNeverBalanceText;
extern const std::string_view kBeyondFiguresText;

DatedReturn AnnualisedReturn(const std::vector<DatedFlow>& flows);

// The flows discounted at `annualRate` (0.08 for 8 %) to `onDate`, on an
// actual/365 basis, rounded to the nearest 0.0001. Throws CalcError for a rate
// of -100 % or below and when the value leaves the money range.
Currency DatedPresentValue(const std::vector<DatedFlow>& flows, double annualRate,
                           DateValue onDate);

// The earliest date of the flows; they must not be empty.
DateValue EarliestDate(const std::vector<DatedFlow>& flows);

// The answers write their figures, dates and money in the forms given: the
// United States forms below, "7,42%" and "1.234,56 €" in German forms.

// A rate as the answers write it: "7.42%", "1250.00%", "-18.30%"; a rate
// beyond 10^15 % in exponent form, "1E+20%".
std::string RateFigure(double annualRate, const Locale& forms = Locale::UnitedStates());

// "Annualised return = 7.42% per year", with the other rates that fit, or the
// reason no rate is given.
std::string ReturnLine(const DatedReturn& result, const Locale& forms = Locale::UnitedStates());
// "Net present value at 8.00% per year on 3/1/2024 = $1,234.56".
std::string PresentValueLine(double annualRate, DateValue onDate, Currency value,
                             const Locale& forms = Locale::UnitedStates());
// "Paid in = $1,000.00", "Paid out = $1,074.20", "Net = $74.20".
std::vector<std::string> TotalsLines(const DatedTotals& totals,
                                     const Locale& forms = Locale::UnitedStates());

// A question as the window and quorvex-calc ask it: the rows, and the annual
// rate in percent and the discount date as typed (either may be empty), all
// read in `forms`, in which the answers are written too.
struct DatedQuestion {
    std::vector<DatedRow> rows;
    std::string rateText;
    std::string dateText;
    bool wantReturn = true;
    Locale forms = Locale::UnitedStates();
};

struct DatedAnswers {
    // The answer lines in order: the return (when asked for), the present
    // value (when a rate is typed), the three totals.
    std::vector<std::string> lines;
    std::optional<DatedReturn> annualisedReturn;
    std::optional<Currency> presentValue;
    DatedTotals totals;
};

// Reads the question and answers it. Throws CalcError with a sentence for a
// row that cannot be read ("Row 3: \"abc\" is not a date.", rows counted from
// 1), a rate or date that cannot be read, no flows at all, or a value out of
// range.
DatedAnswers AnswerDatedQuestion(const DatedQuestion& question);

// The annual rate typed in percent ("8" is 0.08); throws CalcError for a text
// that is no number or a rate of -100 % or below.
double AnnualRateFromText(std::string_view text, const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::dated
