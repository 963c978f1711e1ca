/*
 * Tests the loan schedule generator, which hands term starts, payment rows and sub-totals one at a
 * time to a callback. A parameterised suite renders the rows and sub-totals as text and compares
 * them with a schedule worked out independently in whole cents, including the rounding of float
 * rates and the last-payment rule. Further tests pin the hand-worked figures of a 1,000 loan at 12
 * %, the order of items around year ends and subsequent terms, and that a LoanState reused after
 * an input check gives the same schedule on each run. They also check that errors keep the items
 * already handed on, and the 100,000-payment limit.
 */
#include "amortization/schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "amortization_test_support.h"
#include "core/calc_error.h"
#include "core/dates.h"
#include "core/format_value.h"

namespace quorvex::amortization {
namespace {

// Field order is first payment date, principal, annual rate, number of payments and payment; by
// default payments are monthly at the end of each period, with no subsequent terms.
Loan MakeLoan(const char* date, const char* principal, const char* rate, const char* payments,
              const char* payment, TermKind termKind = TermKind::Monthly,
              Timing timing = Timing::EndOfPeriod, SubsequentTerms terms = {}) {
    return {{date, principal, rate, payments, payment}, terms, termKind, timing};
}

// ---- An independent schedule, in whole cents --------------------------------

// A used term: the number of payments as typed, the annual rate in percent and
// the payment in cents.
struct ReferenceTerm {
    // Kept as typed, so a fractional count such as 12.5 can be tested.
    double count;
    double annualPercent;
    std::int64_t paymentCents;
};

struct ReferenceLoan {
    int year;  // of the first payment
    int month;
    // 1 for monthly, 3 for quarterly and 12 for annual loans in the cases below.
    int monthsPerPeriod;
    std::int64_t principalCents;
    std::vector<ReferenceTerm> terms;  // the initial term first
    // When set, the very first row of the loan has no interest.
    bool beginningOfPeriod = false;
    // Selects the signed last-payment comparison instead of the magnitude one.
    bool signedRule = false;
};

// Formats like FormatValue's "Standard" form: 106619 gives 1066, a comma at index 1 and ".19", so
// "1,066.19"; 5 gives "0.05"; a minus sign goes first.
std::string CentsText(std::int64_t cents) {
    std::string digits = std::to_string(std::llabs(cents) / 100);
    // Commas go in from the right every three digits; stopping above index 0 avoids a leading
    // comma, so "100000" becomes "100,000".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    const std::int64_t fraction = std::llabs(cents) % 100;
    return (cents < 0 ? "-" : "") + digits + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

// rate x cents, with the rate taken as the exact value of its 32-bit float and
// the product rounded to whole cents with halves away from zero.
std::int64_t InterestCents(float rate, std::int64_t balanceCents) {
    // frexp splits the float into a fraction in [0.5, 1) and a power of two, and scaling by 2^24
    // gives its 24-bit significand as an exact integer. For 0.01f that is 10737418 with exponent
    // -6, so shift is 30, and 100000 cents give (1073741800000 + 2^29) >> 30 = 1000, i.e. 10.00.
    int exponent = 0;
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(std::frexp(rate, &exponent), 24));
    const int shift = 24 - exponent;
    const std::int64_t product = std::llabs(balanceCents) * std::llabs(mantissa);
    // Adding half of 2^shift before shifting rounds the magnitude half up, which is half away from
    // zero once the sign is restored.
    const std::int64_t rounded = (product + (std::int64_t{1} << (shift - 1))) >> shift;
    return (balanceCents < 0) != (mantissa < 0) ? -rounded : rounded;
}

// Pads to two digits, e.g. 7 gives "07".
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Rows are identified by year and month only, e.g. "1 97-01 10.00 78.85 88.85 921.15".
std::string RowLine(int number, int year, int month, std::int64_t interest, std::int64_t principal,
                    std::int64_t payment, std::int64_t balance) {
    return std::to_string(number) + " " + TwoDigits(year % 100) + "-" + TwoDigits(month) + " " +
           CentsText(interest) + " " + CentsText(principal) + " " + CentsText(payment) + " " +
           CentsText(balance);
}

std::string SumLine(const char* kind, std::int64_t interest, std::int64_t principal,
                    std::int64_t payment) {
    return std::string(kind) + " " + CentsText(interest) + " " + CentsText(principal) + " " +
           CentsText(payment);
}

// The schedule worked out from the rules in exact integers: a term of c payments
// gives the rows of the whole part of c, and its last row takes up a remainder
// below a hundredth of the payment only when c is whole.
std::vector<std::string> ReferenceSchedule(const ReferenceLoan& loan) {
    std::vector<std::string> lines;
    std::int64_t balance = loan.principalCents;
    // Interest, principal and payment of the current year.
    std::int64_t sums[3] = {0, 0, 0};
    int number = 1;
    int currentYear = 0;
    for (const ReferenceTerm& term : loan.terms) {
        // The annual percent is split over 12 / monthsPerPeriod periods and rounded to float, e.g.
        // 12 % monthly gives 0.01f and 8 % quarterly gives 0.02f.
        const auto rate =
            static_cast<float>(term.annualPercent / (12.0 / loan.monthsPerPeriod) / 100);
        // Counts below 1 give no rows and larger ones are truncated, so 12.5 gives 12 rows and 0.5
        // gives none.
        const int rows = term.count >= 1 ? static_cast<int>(term.count) : 0;
        for (int i = 0; i < rows; ++i, ++number) {
            // Months are counted from January of the first year: a first payment in November 1997
            // gives row 3 index 12, which is January 1998.
            const int monthIndex = loan.month - 1 + (number - 1) * loan.monthsPerPeriod;
            const int year = loan.year + monthIndex / 12;
            // A year's sub-total is written before the first row of the next year; currentYear is
            // 0 until the first row.
            if (currentYear != 0 && year != currentYear) {
                lines.push_back(SumLine("year", sums[0], sums[1], sums[2]));
                sums[0] = sums[1] = sums[2] = 0;
            }
            currentYear = year;
            const std::int64_t interest =
                number == 1 && loan.beginningOfPeriod ? 0 : InterestCents(rate, balance);
            std::int64_t payment = term.paymentCents;
            std::int64_t principal = payment - interest;
            balance -= principal;
            // A fractional count such as 12.5 leaves its twelfth row unadjusted.
            const bool last = i == rows - 1 && term.count == rows;
            const std::int64_t remainder = loan.signedRule ? balance : std::llabs(balance);
            // With 12 payments of 88.85 the balance ends at -1 cent; 1 x 100 is below 8885, so
            // principal and payment drop by a cent to 87.96 and 88.84 and the balance becomes 0.
            // Under the signed rule any negative balance passes, so an overpayment is folded too.
            if (last && remainder * 100 < payment) {
                principal += balance;
                payment += balance;
                balance = 0;
            }
            sums[0] += interest;
            sums[1] += principal;
            sums[2] += payment;
            lines.push_back(
                RowLine(number, year, monthIndex % 12 + 1, interest, principal, payment, balance));
        }
    }
    // sums holds only the last year's figures, which form the final sub-total; with no rows there
    // is no final line.
    if (sums[2] != 0) {
        lines.push_back(SumLine("final", sums[0], sums[1], sums[2]));
    }
    return lines;
}

// ---- The generator's items in the same form --------------------------------

std::string Amount(double value) {
    // Standard gives a thousands separator and two decimals, matching CentsText, e.g. 1066.19 as
    // "1,066.19".
    return FormatValue(value, "Standard");
}

// Term starts are dropped, since the reference has none; rows and sub-totals are written in the
// reference's form.
std::vector<std::string> GeneratedLines(const Loan& loan, LastPaymentRule rule) {
    std::vector<std::string> lines;
    LoanState state;
    // The input check runs first on the state that generation then uses.
    EXPECT_TRUE(CheckScheduleInput(state, loan).Passed());
    GenerateSchedule(state, loan, rule, [&lines](const ScheduleItem& item) {
        if (const auto* row = std::get_if<ScheduleRow>(&item)) {
            lines.push_back(std::to_string(row->number) + " " + TwoDigits(YearOf(row->date) % 100) +
                            "-" + TwoDigits(MonthOf(row->date)) + " " + Amount(row->interest) +
                            " " + Amount(row->principal) + " " + Amount(row->payment) + " " +
                            Amount(row->balance));
        } else if (const auto* sums = std::get_if<SubTotal>(&item)) {
            lines.push_back((sums->kind == SubTotal::Kind::Final ? "final " : "year ") +
                            Amount(sums->interest) + " " + Amount(sums->principal) + " " +
                            Amount(sums->payment));
        }
    });
    return lines;
}

// Pairs a loan as typed with the same loan worked out by hand for the reference.
struct ScheduleCase {
    const char* name;
    Loan loan;
    ReferenceLoan reference;
};

// Lets gtest show a failing case by its name.
void PrintTo(const ScheduleCase& c, std::ostream* out) {
    *out << c.name;
}

class WholeSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(WholeSchedule, MatchesTheScheduleWorkedOutInCents) {
    const ScheduleCase& c = GetParam();
    // The reference's signedRule picks the generator's rule, so both sides fold the last payment
    // alike.
    const auto rule = c.reference.signedRule ? LastPaymentRule::Signed : LastPaymentRule::Magnitude;
    EXPECT_EQ(GeneratedLines(c.loan, rule), ReferenceSchedule(c.reference));
}

using enum TermKind;
using enum Timing;

// The cases cover typed text such as "1,000.00" and "88.845" (rounded to 8885 cents), and periods
// of 1, 3 and 12 months. They also cover empty and zero-count subsequent terms, which the
// reference leaves out since they give no rows, fractional counts and both last-payment rules.
INSTANTIATE_TEST_SUITE_P(
    Loans, WholeSchedule,
    ::testing::Values(
        ScheduleCase{"1,000 at 12 percent over a year",
                     MakeLoan("1/31/1997", "1000", "12", "12", "88.85"),
                     {1997, 1, 1, 100000, {{12, 12, 8885}}}},
        ScheduleCase{"payment rounded to cents, halves up",
                     MakeLoan("1/31/1997", "1,000.00", "12", "12", "88.845"),
                     {1997, 1, 1, 100000, {{12, 12, 8885}}}},
        ScheduleCase{
            "beginning of period across a year end",
            MakeLoan("11/30/1997", "1000", "12", "12", "88.85", Monthly, BeginningOfPeriod),
            {1997, 11, 1, 100000, {{12, 12, 8885}}, true}},
        ScheduleCase{"quarterly over two years",
                     MakeLoan("3/31/1997", "5000", "8", "8", "682.55", Quarterly),
                     {1997, 3, 3, 500000, {{8, 8, 68255}}}},
        ScheduleCase{"annual over five years",
                     MakeLoan("6/30/1997", "5000", "8", "5", "1252.28", Annual),
                     {1997, 6, 12, 500000, {{5, 8, 125228}}}},
        ScheduleCase{"subsequent terms with an empty row between",
                     MakeLoan("10/15/1997", "10000", "9", "12", "200", Monthly, EndOfPeriod,
                              {{{"12", "7", "300"}, {"", "", ""}, {"24", "6.5", "237.40"}}}),
                     {1997, 10, 1, 1000000, {{12, 9, 20000}, {12, 7, 30000}, {24, 6.5, 23740}}}},
        ScheduleCase{"remaining balance carries into the next term",
                     MakeLoan("1/31/1997", "1000", "12", "12", "85", Monthly, EndOfPeriod,
                              {{{"0", "5", "10"}, {"3", "12", "16.60"}}}),
                     {1997, 1, 1, 100000, {{12, 12, 8500}, {3, 12, 1660}}}},
        ScheduleCase{"fractional numbers of payments",
                     MakeLoan("1/31/1997", "1000", "12", "12.5", "88.85", Monthly, EndOfPeriod,
                              {{{"1.5", "12", "10"}}}),
                     {1997, 1, 1, 100000, {{12.5, 12, 8885}, {1.5, 12, 1000}}}},
        ScheduleCase{"half a payment in the initial term",
                     MakeLoan("1/31/1997", "1000", "12", "0.5", "88.85", Monthly, BeginningOfPeriod,
                              {{{"12", "12", "88.85"}}}),
                     {1997, 1, 1, 100000, {{0.5, 12, 8885}, {12, 12, 8885}}, true}},
        ScheduleCase{"overpayment stays in the table view",
                     MakeLoan("1/31/1997", "1000", "12", "12", "100"),
                     {1997, 1, 1, 100000, {{12, 12, 10000}}}},
        // Row 29: 1,907,071.28 x 0.0625 is 119,191.955, a half that rounds up;
        // a balance held as 1907071.2799999998 rounded it down.
        ScheduleCase{"half-cent interest on an exact balance",
                     MakeLoan("6/9/2035", "1907151.07", "25", "191", "119198.06", Quarterly),
                     {2035, 6, 3, 190715107, {{191, 25, 11919806}}}},
        ScheduleCase{"overpayment folded for print",
                     MakeLoan("1/31/1997", "1000", "12", "12", "100"),
                     {1997, 1, 1, 100000, {{12, 12, 10000}}, false, true}}),
    CaseName());

// ---- The figures of the loan of 1,000 at 12 %, as worked out by hand -----------

struct Collected {
    // Keeps every item in order, term starts included.
    std::vector<ScheduleItem> items;

    std::vector<ScheduleRow> Rows() const {
        std::vector<ScheduleRow> rows;
        for (const ScheduleItem& item : items) {
            if (const auto* row = std::get_if<ScheduleRow>(&item)) {
                rows.push_back(*row);
            }
        }
        return rows;
    }
};

// No input check is run here; the caller's state is used, so a test can read it afterwards or
// reuse it.
Collected Generate(const Loan& loan, LoanState& state,
                   LastPaymentRule rule = LastPaymentRule::Magnitude) {
    Collected out;
    GenerateSchedule(state, loan, rule,
                     [&out](const ScheduleItem& item) { out.items.push_back(item); });
    return out;
}

Collected Generate(const Loan& loan) {
    LoanState state;
    return Generate(loan, state);
}

TEST(Schedule, OneYearLoanShowsTheWorkedFigures) {
    // At 1 % a month, row 1 has 10.00 interest on 1,000 and row 2 has 921.15 x 1 % = 9.2115, shown
    // as 9.21; a first payment on the 31st falls on 28 February in 1997.
    const Collected out = Generate(MakeLoan("1/31/1997", "1000", "12", "12", "88.85"));
    const auto rows = out.Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].date, MakeDate(1997, 1, 31));
    EXPECT_EQ(Amount(rows[0].interest), "10.00");
    EXPECT_EQ(Amount(rows[0].principal), "78.85");
    EXPECT_EQ(Amount(rows[0].balance), "921.15");
    EXPECT_EQ(rows[1].date, MakeDate(1997, 2, 28));
    EXPECT_EQ(Amount(rows[1].interest), "9.21");
    EXPECT_EQ(Amount(rows[1].principal), "79.64");
    EXPECT_EQ(Amount(rows[1].balance), "841.51");
    EXPECT_EQ(rows[11].date, MakeDate(1997, 12, 31));
    EXPECT_EQ(Amount(rows[11].interest), "0.88");
    EXPECT_EQ(Amount(rows[11].principal), "87.96");
    EXPECT_EQ(Amount(rows[11].payment), "88.84");  // adjusted by -0.01
    EXPECT_EQ(Amount(rows[11].balance), "0.00");

    // Seven term starts, twelve rows and a final sub-total: no year sub-total.
    ASSERT_EQ(out.items.size(), 20u);
    // The final sub-total covers 1997, the only year, so it sums every row.
    const auto& final = std::get<SubTotal>(out.items.back());
    EXPECT_EQ(final.kind, SubTotal::Kind::Final);
    EXPECT_EQ(Amount(final.interest), "66.19");
    EXPECT_EQ(Amount(final.principal), "1,000.00");
    EXPECT_EQ(Amount(final.payment), "1,066.19");
}

TEST(Schedule, YearSubTotalComesBeforeTheFirstRowOfTheNewYear) {
    // Row 1 is waived, leaving 1,000 - 88.85 = 911.15; row 2 has 9.11 interest and 79.74
    // principal, so the 1997 sub-total is 168.59 principal and 177.70 paid.
    const Collected out =
        Generate(MakeLoan("11/30/1997", "1000", "12", "12", "88.85", Monthly, BeginningOfPeriod));
    // Term start, rows 1 and 2, the year sub-total, row 3.
    ASSERT_GE(out.items.size(), 5u);
    const auto& first = std::get<ScheduleRow>(out.items[1]);
    EXPECT_TRUE(first.interestWaived);
    EXPECT_EQ(first.interest, 0);
    EXPECT_EQ(Amount(first.balance), "911.15");
    EXPECT_EQ(std::get<ScheduleRow>(out.items[2]).date, MakeDate(1997, 12, 31));
    const auto& sums = std::get<SubTotal>(out.items[3]);
    EXPECT_EQ(sums.kind, SubTotal::Kind::Year);
    EXPECT_EQ(Amount(sums.interest), "9.11");
    EXPECT_EQ(Amount(sums.principal), "168.59");
    EXPECT_EQ(Amount(sums.payment), "177.70");
    const auto& third = std::get<ScheduleRow>(out.items[4]);
    EXPECT_EQ(third.number, 3);
    EXPECT_EQ(third.date, MakeDate(1998, 1, 31));
    EXPECT_FALSE(third.interestWaived);
}

TEST(Schedule, EveryTableRowStartsATermAndUsedRowsContinueTheNumbersAndDates) {
    const Loan loan = MakeLoan("1/31/1997", "1000", "12", "2", "100", Monthly, EndOfPeriod,
                               {{{"2", "9", "100"}, {"", "8", ""}, {"2", "6", "100"}}});
    LoanState state;
    const Collected out = Generate(loan, state);
    std::vector<std::string> shape;
    for (const ScheduleItem& item : out.items) {
        if (const auto* start = std::get_if<TermStart>(&item)) {
            shape.push_back("term " + std::to_string(start->term) + " " + start->rateText);
        } else if (const auto* row = std::get_if<ScheduleRow>(&item)) {
            shape.push_back(std::to_string(row->number) + " " + FormatValue(row->date, "mm/dd") +
                            " term " + std::to_string(row->term) +
                            (row->firstOfTerm ? " first" : ""));
        } else {
            shape.push_back("sub-total");
        }
    }
    // Each of the six subsequent-term rows yields a term start, even an empty one with empty rate
    // text. A row with a rate but no count gives a start and no rows, and row numbers and dates
    // carry on across terms.
    const std::vector<std::string> expected = {"term 0 12",
                                               "1 01/31 term 0 first",
                                               "2 02/28 term 0",
                                               "term 1 9",
                                               "3 03/31 term 1 first",
                                               "4 04/30 term 1",
                                               "term 2 8",
                                               "term 3 6",
                                               "5 05/31 term 3 first",
                                               "6 06/30 term 3",
                                               "term 4 ",
                                               "term 5 ",
                                               "term 6 ",
                                               "sub-total"};
    EXPECT_EQ(shape, expected);
    // The rate of the last used term stays behind.
    EXPECT_EQ(state.PeriodRate, PeriodRateFromAnnual(6, Monthly));
}

TEST(Schedule, EveryRunStartsFromTheLoansOwnRate) {
    // A second run (a second printed copy) after a run that ended at another
    // term's rate gives the same schedule.
    const Loan loan = MakeLoan("1/31/1997", "1000", "12", "3", "100", Monthly, EndOfPeriod,
                               {{{"3", "24", "100"}}});
    LoanState state;
    // The check runs once and both runs reuse the same state; the second must begin again at 12 %
    // rather than at the 24 % the first ended on.
    ASSERT_TRUE(CheckScheduleInput(state, loan).Passed());
    const auto first = Generate(loan, state).Rows();
    const auto second = Generate(loan, state).Rows();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].interest, second[i].interest) << "row " << i + 1;
        EXPECT_EQ(first[i].balance, second[i].balance) << "row " << i + 1;
    }
}

TEST(Schedule, ErrorsLeaveTheItemsHandedOnBefore) {
    struct Case {
        const char* what;
        Loan loan;
        // How many items reach the callback before the CalcError.
        std::size_t itemsBefore;
    };
    // The counts show where each error stops generation: a bad principal stops it before any item,
    // and a bad payment after the initial term start. In the 9999 case it stops after the term
    // start and twelve rows of 9999, when the thirteenth date would pass that year.
    const Case cases[] = {
        {"principal that is a number only in part",
         MakeLoan("1/31/1997", "1.2.3", "12", "2", "100"), 0},
        {"payment that is a number only in part", MakeLoan("1/31/1997", "1000", "12", "2", "1.2.3"),
         1},
        {"used term without a rate",
         MakeLoan("1/31/1997", "1000", "12", "2", "100", Monthly, EndOfPeriod,
                  {{{"2", "", "100"}}}),
         4},
        {"used term without a payment",
         MakeLoan("1/31/1997", "1000", "12", "2", "100", Monthly, EndOfPeriod, {{{"2", "5", ""}}}),
         4},
        {"dates past the year 9999", MakeLoan("1/31/9999", "1000", "12", "13", "100"), 13},
    };
    for (const Case& c : cases) {
        std::vector<ScheduleItem> items;
        LoanState state;
        EXPECT_THROW(
            GenerateSchedule(state, c.loan, LastPaymentRule::Magnitude,
                             [&items](const ScheduleItem& item) { items.push_back(item); }),
            CalcError)
            << c.what;
        EXPECT_EQ(items.size(), c.itemsBefore) << c.what;
    }
}

TEST(Schedule, MoreThanAHundredThousandPaymentsAreRefusedBeforeAnyItem) {
    // With bi-weekly terms, 60,000 initial and 40,001 subsequent payments total 100,001.
    const SubsequentTerms split = {{{"40001", "12", "100"}}};
    const Loan tooLong[] = {
        MakeLoan("1/31/1997", "1000", "12", "1e12", "100"),
        MakeLoan("1/31/1997", "1000", "12", "100001", "100"),
        MakeLoan("1/31/1997", "1000", "12", "60000", "100", BiWeekly, EndOfPeriod, split),
    };
    for (const Loan& loan : tooLong) {
        LoanState state;
        const ScheduleCheck check = CheckScheduleInput(state, loan);
        ASSERT_FALSE(check.Passed()) << loan.fields.payments;
        EXPECT_EQ(check.message->text,
                  "The schedule would have more than 100,000 payments. Please enter fewer "
                  "payments.");
        int items = 0;
        // Generation refuses the same input by itself, throwing the check's message before handing
        // on any item.
        try {
            GenerateSchedule(state, loan, LastPaymentRule::Signed,
                             [&items](const ScheduleItem&) { ++items; });
            ADD_FAILURE() << loan.fields.payments << " was generated";
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), check.message->text.c_str());
        }
        EXPECT_EQ(items, 0);
    }
    // Exactly the limit, whole parts counted: 99,999.9 initial payments are 99,999 rows.
    LoanState state;
    // The subsequent 1.9 adds one row, reaching the limit of 100,000 exactly, which passes.
    const SubsequentTerms one = {{{"1.9", "12", "100"}}};
    EXPECT_TRUE(CheckScheduleInput(state, MakeLoan("1/31/1997", "1000", "12", "99999.9", "100",
                                                   BiWeekly, EndOfPeriod, one))
                    .Passed());
}

}  // namespace
}  // namespace quorvex::amortization
