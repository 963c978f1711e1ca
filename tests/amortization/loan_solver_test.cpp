/*
 * Checks the loan solver. RunCalcCommand takes a button, a LoanState and a Loan (fields,
 * subsequent terms, term kind, timing) and returns a CalcOutcome: the texts to write into the
 * rate, payments, payment and residual fields, an optional message, and whether to select the
 * first term cell. Each parameterised solve or failure case runs twice, from a fresh state and
 * from a state an earlier command could have left, and must give the same outcome. Separate tests
 * cover PeriodRateFromAnnual's single-precision rounding, SetPeriodRate's changes to the state,
 * the state RunCalcCommand leaves, and which term kinds OffersRateSolve allows.
 */
#include "amortization/loan_solver.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "amortization_test_support.h"
#include "core/calc_error.h"

namespace quorvex::amortization {
namespace {

// The initial term's figures in the order of the window: principal, annual
// rate, number of payments, payment. The date plays no part in the solves.
LoanInput Fields(const char* principal, const char* rate, const char* payments,
                 const char* payment) {
    // Every case shares this date; only the four figures vary.
    return {"1/31/1997", principal, rate, payments, payment};
}

// A null text stands for a field the command does not write, and so compares equal to an empty
// optional in the outcome.
std::optional<std::string> Text(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// Texts a command writes; nullptr for a field it leaves alone.
struct Written {
    // A case sets only the members it writes by designated initializers; the rest stay null.
    const char* rate = nullptr;
    const char* payments = nullptr;
    const char* payment = nullptr;
    const char* residual = nullptr;
};

struct CalcCase {
    const char* name;
    CalcButton button;
    LoanInput fields;
    Written written;
    // No value means the command shows no message.
    std::optional<Message> message = std::nullopt;
    // Set after a solve, when the outcome asks for the table's first term cell to be selected.
    bool selectsFirstTermCell = false;
    SubsequentTerms terms = {};
    Timing timing = Timing::EndOfPeriod;
};

// Lets the test framework print a case by its name instead of its bytes.
void PrintTo(const CalcCase& c, std::ostream* out) {
    *out << c.name;
}

void ExpectOutcome(const CalcCase& c, const CalcOutcome& out) {
    // Each of the six parts of the outcome is compared, so writing an extra field fails as much as
    // a wrong text does.
    EXPECT_EQ(out.rateText, Text(c.written.rate));
    EXPECT_EQ(out.paymentsText, Text(c.written.payments));
    EXPECT_EQ(out.paymentText, Text(c.written.payment));
    EXPECT_EQ(out.residualText, Text(c.written.residual));
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.selectFirstTermCell, c.selectsFirstTermCell);
}

// Failures without a message of their own show "Error" with no icon.
const Message kError{"Error", MessageIcon::None};

class CalcCommand : public ::testing::TestWithParam<CalcCase> {};

// E.g. a rate that counts as 0 makes the payment principal over count, 100,000 / 360 = 277.78. 360
// such payments overshoot by 0.80, so the residual is -0.80.
TEST_P(CalcCommand, WritesFieldsAndMessages) {
    const CalcCase& c = GetParam();
    LoanState state;
    ExpectOutcome(
        c, RunCalcCommand(c.button, state, {c.fields, c.terms, TermKind::Monthly, c.timing}));
}

TEST_P(CalcCommand, GivesTheSameOutcomeWhateverAnEarlierCommandLeft) {
    // Every command starts again from a rate of 0 and the fields as typed.
    const CalcCase& c = GetParam();
    // A state holding a period rate of 0.25, 12 months per period and the unit "years". The
    // outcome must still match that of a fresh state.
    LoanState state{0.25f, 12, "years"};
    ExpectOutcome(
        c, RunCalcCommand(c.button, state, {c.fields, c.terms, TermKind::Monthly, c.timing}));
}

// Residuals worked out separately from the annuity identity, with the monthly
// rate rounded to single precision as the loan state holds it.
INSTANTIATE_TEST_SUITE_P(
    Solves, CalcCommand,
    ::testing::Values(CalcCase{"payment of a 30-year loan, then its residual",
                               CalcButton::Payment,
                               Fields("100000", "8.5", "360", ""),
                               {.payment = "768.91", .residual = "5.78"},
                               std::nullopt,
                               true},
                      // 8.49998... is truncated, not rounded; the residual then runs at 8.499.
                      CalcCase{"rate is truncated to three decimals",
                               CalcButton::Rate,
                               Fields("100000", "", "360", "768.91"),
                               {.rate = "8.499", .residual = "-111.21"},
                               std::nullopt,
                               true},
                      CalcCase{"number of payments 360.0075 rounds to 360",
                               CalcButton::NumberOfPayments,
                               Fields("100,000.00", "8.5", "", "768.91"),
                               {.payments = "360", .residual = "5.78"},
                               std::nullopt,
                               true},
                      CalcCase{"interest only, end of period",
                               CalcButton::InterestOnly,
                               Fields("100000", "8.5", "360", ""),
                               {.payment = "708.33", .residual = "100,005.54"},
                               std::nullopt,
                               true},
                      CalcCase{"interest only ignores the timing",
                               CalcButton::InterestOnly,
                               Fields("100000", "8.5", "360", "1"),
                               {.payment = "708.33", .residual = "91,723.39"},
                               std::nullopt,
                               true,
                               {},
                               Timing::BeginningOfPeriod},
                      CalcCase{"rate that is a number only in part counts as 0",
                               CalcButton::Payment,
                               Fields("100000", "8.5.1", "360", ""),
                               {.payment = "277.78", .residual = "-0.80"},
                               std::nullopt,
                               true},
                      CalcCase{"residual without a number of payments is the principal",
                               CalcButton::Residual,
                               Fields("100000", "8.5", "", "768.91"),
                               {.residual = "100,000.00"}},
                      // Row 1 empty and row 3 without payments are skipped; row 2 still applies.
                      CalcCase{"residual through the used subsequent terms",
                               CalcButton::Residual,
                               Fields("100000", "8.5", "12", "768.91"),
                               {.residual = "86,431.98"},
                               std::nullopt,
                               false,
                               {{{"", "", ""}, {"24", "6", "1,000.00"}, {"0", "9", "50"}}}}),
    CaseName());

// A principal of 0.00 counts as none. A payments text like "1.2.3" fails outright, though a rate
// like "8.5.1" counts as 0. A payment of 500 is below the first month's interest of 708.33 on
// 100,000 at 8.5 %. A rate of 1e300 cannot be held in single precision.
INSTANTIATE_TEST_SUITE_P(
    Failures, CalcCommand,
    ::testing::Values(CalcCase{"no principal",
                               CalcButton::Payment,
                               Fields("", "8.5", "360", ""),
                               {},
                               Message{"Please enter principal amount."}},
                      CalcCase{"principal of 0.00, residual",
                               CalcButton::Residual,
                               Fields("0.00", "8.5", "360", "768.91"),
                               {},
                               Message{"Please enter principal amount."}},
                      CalcCase{"rate without a number of payments",
                               CalcButton::Rate,
                               Fields("100000", "", "", "768.91"),
                               {},
                               Message{"Both periods and payment amount must be entered."}},
                      CalcCase{"rate without a payment",
                               CalcButton::Rate,
                               Fields("100000", "", "360", ""),
                               {},
                               Message{"Both periods and payment amount must be entered."}},
                      // Only a text of length zero is missing; a blank is a text that is no number.
                      CalcCase{"rate with a blank payment",
                               CalcButton::Rate,
                               Fields("100000", "", "360", " "),
                               {},
                               kError},
                      CalcCase{"number of payments without a payment",
                               CalcButton::NumberOfPayments,
                               Fields("100000", "8.5", "", ""),
                               {},
                               Message{"You must enter the payment amount."}},
                      CalcCase{"payment without a number of payments",
                               CalcButton::Payment,
                               Fields("100000", "8.5", "", ""),
                               {},
                               Message{"You must enter the number of periods."}},
                      CalcCase{"residual without a payment",
                               CalcButton::Residual,
                               Fields("100000", "8.5", "360", ""),
                               {},
                               kError},
                      CalcCase{"number of payments that is no number",
                               CalcButton::Payment,
                               Fields("100000", "8.5", "1.2.3", ""),
                               {},
                               kError},
                      CalcCase{"rate of payments that repay nothing",
                               CalcButton::Rate,
                               Fields("100000", "", "360", "0"),
                               {},
                               kError},
                      CalcCase{"payment below the interest never pays off",
                               CalcButton::NumberOfPayments,
                               Fields("100000", "8.5", "", "500"),
                               {},
                               kError},
                      CalcCase{"rate beyond single precision",
                               CalcButton::Payment,
                               Fields("100000", "1e300", "360", ""),
                               {},
                               kError},
                      // The solved payment stays written and the table's first cell is still
                      // selected when the residual run that follows overflows.
                      CalcCase{"residual after a solve overflows",
                               CalcButton::Payment,
                               Fields("100000", "8.5", "360", ""),
                               {.payment = "768.91"},
                               kError,
                               true,
                               {{{"1000000000", "50", "1"}}}}),
    CaseName());

TEST(PeriodRate, IsTheAnnualRateRoundedToSinglePrecision) {
    struct Case {
        TermKind termKind;
        double annualPercent;
        float expected;
    };
    // Bi-weekly uses 14 days of a 365-day year: 0.085 × 14 / 365 ≈ 0.00326027, then rounded to
    // float.
    const Case cases[] = {
        {TermKind::Monthly, 8.5, 0.0070833336f},  // not 0.0070833333
        {TermKind::Quarterly, 8.5, 0.02125f},     {TermKind::Annual, 8.5, 0.085f},
        {TermKind::BiWeekly, 8.5, 0.0032602740f}, {TermKind::Monthly, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodRateFromAnnual(c.annualPercent, c.termKind), c.expected)
            << static_cast<int>(c.termKind);
    }
    // The float result differs from the double quotient 8.5 / 12 / 100, so the rate is not kept in
    // double precision.
    EXPECT_NE(static_cast<double>(PeriodRateFromAnnual(8.5, TermKind::Monthly)), 8.5 / 12 / 100);
    // 1e41 % a year is 1e39 as a fraction, beyond the largest float of about 3.4e38, so the
    // conversion throws.
    EXPECT_THROW(PeriodRateFromAnnual(1e41, TermKind::Annual), CalcError);
}

TEST(PeriodRate, SetUpSetsThePeriodLengthForMonthBasedTerms) {
    const LoanInput loan = Fields("1000", "12", "12", "88.85");
    LoanState state;
    ASSERT_EQ(SetPeriodRate(state, loan, TermKind::Quarterly), std::nullopt);
    // 12 % a year over quarters is 12 / 4 / 100 = 0.03.
    EXPECT_EQ(state.PeriodRate, 0.03f);
    EXPECT_EQ(state.MonthsPerPeriod, 3);
    EXPECT_EQ(state.PeriodUnit, "quarters");

    // Bi-weekly sets the rate alone; the period length stays as it was.
    ASSERT_EQ(SetPeriodRate(state, loan, TermKind::BiWeekly), std::nullopt);
    // Bi-weekly has no month count, so the earlier 3 months and "quarters" remain.
    EXPECT_EQ(state.PeriodRate, PeriodRateFromAnnual(12, TermKind::BiWeekly));
    EXPECT_EQ(state.MonthsPerPeriod, 3);
    EXPECT_EQ(state.PeriodUnit, "quarters");

    // A rate that is no number as a whole keeps the rate; no principal changes nothing.
    ASSERT_EQ(SetPeriodRate(state, Fields("1000", "8.5.1", "", ""), TermKind::Annual),
              std::nullopt);
    // "8.5.1" leaves the bi-weekly rate in place, yet the unit already follows the Annual choice.
    EXPECT_EQ(state.PeriodRate, PeriodRateFromAnnual(12, TermKind::BiWeekly));
    EXPECT_EQ(state.PeriodUnit, "years");
    // A principal that is no number returns the message and keeps the 12 months and "years" set by
    // the Annual call.
    EXPECT_EQ(SetPeriodRate(state, Fields("abc", "5", "", ""), TermKind::Monthly),
              Message{"Please enter principal amount."});
    EXPECT_EQ(state.MonthsPerPeriod, 12);
    EXPECT_EQ(state.PeriodUnit, "years");
}

TEST(CalcCommandState, LeavesTheRateOfTheLastTermTheResidualUsed) {
    LoanState state;
    const Loan loan{Fields("100000", "8.5", "12", "768.91"),
                    {{{"24", "6", "1000"}, {"", "9", ""}}},
                    TermKind::Monthly,
                    Timing::EndOfPeriod};
    // Row 1 applies 24 payments at 6 %. Row 2 has no payments and is skipped, so the state ends on
    // row 1's monthly rate.
    RunCalcCommand(CalcButton::Payment, state, loan);
    EXPECT_EQ(state.PeriodRate, PeriodRateFromAnnual(6, TermKind::Monthly));
    EXPECT_EQ(state.MonthsPerPeriod, 1);
    EXPECT_EQ(state.PeriodUnit, "months");
}

TEST(CalcCommand, RateSolveIsOfferedForTheMonthBasedTermsOnly) {
    const struct {
        TermKind kind;
        bool offered;
    } cases[] = {{TermKind::Monthly, true},
                 {TermKind::Quarterly, true},
                 {TermKind::Annual, true},
                 {TermKind::BiWeekly, false}};
    // Bi-weekly alone is not offered the rate solve, though RunCalcCommand still solves it further
    // on.
    for (const auto& c : cases)
        EXPECT_EQ(OffersRateSolve(c.kind), c.offered) << int(c.kind);
}

TEST(CalcCommandState, SolvesTheRateOfQuarterlyAndBiWeeklyTerms) {
    // Payments just short of 8 % a year, rounded to cents, and just above it.
    LoanState state;
    Loan loan{Fields("10000", "", "20", "611.56"), {}, TermKind::Quarterly, Timing::EndOfPeriod};
    // 10,000 repaid over 20 quarters at 611.56 gives 7.999 %, the rate truncated to three
    // decimals.
    EXPECT_EQ(RunCalcCommand(CalcButton::Rate, state, loan).rateText, "7.999");
    // Bi-weekly periods are 14 days of a 365-day year, whatever month count an
    // earlier command left.
    loan.termKind = TermKind::BiWeekly;
    // The state still holds 3 months per period from the quarterly solve. 130 bi-weekly payments
    // of 93.41 give 8.004 % regardless.
    loan.fields.payments = "130";
    loan.fields.payment = "93.41";
    EXPECT_EQ(RunCalcCommand(CalcButton::Rate, state, loan).rateText, "8.004");
}

}  // namespace
}  // namespace quorvex::amortization
