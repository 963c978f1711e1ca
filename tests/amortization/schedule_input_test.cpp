/*
 * Tests how PaymentDate steps from the first payment by index and term kind, and how
 * CheckScheduleInput judges the loan fields. Each suite is a table of cases run through one
 * parameterised test. A payment that falls on the last day of its month keeps falling on month
 * ends. A day a shorter month lacks moves to that month's last day only. Dates past year 9999
 * throw. Input checks run in a fixed order, and each failure yields a message, plus a field to
 * focus for the rate and date errors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "amortization/schedule.h"
#include "amortization_test_support.h"
#include "core/calc_error.h"
#include "core/dates.h"

namespace quorvex::amortization {

// Printing the field as its enum number makes gtest failure output show which field was expected
// to get focus.
void PrintTo(LoanField field, std::ostream* out) {
    *out << "Entry(" << static_cast<int>(field) << ")";
}

namespace {

using enum TermKind;

struct Day {
    int year;
    int month;
    int day;
};

struct DateCase {
    const char* name;
    Day first;
    // k counts payments after the first, so a k of 0 is the first payment itself.
    int k;
    TermKind termKind;
    Day expected;
};

void PrintTo(const DateCase& c, std::ostream* out) {
    *out << c.name;
}

class PaymentDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(PaymentDates, FollowTheFirstPayment) {
    const DateCase& c = GetParam();
    const DateValue first = MakeDate(c.first.year, c.first.month, c.first.day);
    const DateValue date = PaymentDate(first, c.k, c.termKind);
    EXPECT_EQ(YearOf(date), c.expected.year);
    EXPECT_EQ(MonthOf(date), c.expected.month);
    EXPECT_EQ(DayOf(date), c.expected.day);
    // The time of day of the first payment plays no part.
    EXPECT_EQ(PaymentDate(first + 0.75, c.k, c.termKind), date);
}

// These cases include the following. 31 January goes to 28 February, then 31 March. 30 November
// goes to 31 December. A 28 February month end goes on to 31 March. 30 January goes to 28
// February, yet two months on it is 30 March. Quarterly steps three months, annual one year.
// Bi-weekly adds 14 days, so 3 January goes to 17 January and then 31 January.
INSTANTIATE_TEST_SUITE_P(
    Calendar, PaymentDates,
    ::testing::Values(
        DateCase{"first payment itself", {1997, 1, 31}, 0, Monthly, {1997, 1, 31}},
        DateCase{"month end to February", {1997, 1, 31}, 1, Monthly, {1997, 2, 28}},
        DateCase{"month end to February of a leap year", {1996, 1, 31}, 1, Monthly, {1996, 2, 29}},
        DateCase{"month end to March", {1997, 1, 31}, 2, Monthly, {1997, 3, 31}},
        DateCase{"month end to April", {1997, 1, 31}, 3, Monthly, {1997, 4, 30}},
        DateCase{"30 November to 31 December", {1997, 11, 30}, 1, Monthly, {1997, 12, 31}},
        DateCase{"30 November to 31 January", {1997, 11, 30}, 2, Monthly, {1998, 1, 31}},
        DateCase{"February end stays at month ends", {1997, 2, 28}, 1, Monthly, {1997, 3, 31}},
        DateCase{"leap day on to month ends", {1996, 2, 29}, 2, Monthly, {1996, 4, 30}},
        DateCase{"mid-month keeps its day", {1997, 1, 15}, 13, Monthly, {1998, 2, 15}},
        // A day the month lacks falls on its last day instead of in March.
        DateCase{"30 January to February", {1997, 1, 30}, 1, Monthly, {1997, 2, 28}},
        DateCase{"30 January, then 30 March", {1997, 1, 30}, 2, Monthly, {1997, 3, 30}},
        DateCase{"29 January to a leap February", {1996, 1, 29}, 1, Monthly, {1996, 2, 29}},
        DateCase{"30 January to a leap February", {1996, 1, 30}, 1, Monthly, {1996, 2, 29}},
        DateCase{"quarterly 15 April", {1997, 1, 15}, 1, Quarterly, {1997, 4, 15}},
        DateCase{"quarterly 15 July", {1997, 1, 15}, 2, Quarterly, {1997, 7, 15}},
        DateCase{"quarterly 15 October", {1997, 1, 15}, 3, Quarterly, {1997, 10, 15}},
        DateCase{"quarterly month end into February", {1997, 11, 30}, 1, Quarterly, {1998, 2, 28}},
        DateCase{
            "quarterly 29 November into February", {1997, 11, 29}, 1, Quarterly, {1998, 2, 28}},
        DateCase{"annual from a leap day", {1996, 2, 29}, 1, Annual, {1997, 2, 28}},
        DateCase{"annual from a leap day to a leap day", {1996, 2, 29}, 4, Annual, {2000, 2, 29}},
        DateCase{"annual across the century", {1999, 12, 31}, 1, Annual, {2000, 12, 31}},
        DateCase{"bi-weekly 17 January", {1997, 1, 3}, 1, BiWeekly, {1997, 1, 17}},
        DateCase{"bi-weekly 31 January", {1997, 1, 3}, 2, BiWeekly, {1997, 1, 31}},
        DateCase{"bi-weekly 14 February", {1997, 1, 3}, 3, BiWeekly, {1997, 2, 14}},
        DateCase{"bi-weekly across a leap day", {1996, 2, 20}, 1, BiWeekly, {1996, 3, 5}},
        DateCase{"last day of the calendar", {9999, 1, 31}, 11, Monthly, {9999, 12, 31}}),
    CaseName());

// Each call goes past 31 December 9999. Twelve months from January 9999 lands in year 10000. Two
// billion years overflows the calendar. Three bi-weekly steps from 1 December 9999 add 42 days,
// reaching January 10000.
TEST(PaymentDates, PastTheCalendarThrow) {
    EXPECT_THROW(PaymentDate(MakeDate(9999, 1, 31), 12, Monthly), CalcError);
    EXPECT_THROW(PaymentDate(MakeDate(1997, 1, 31), 2'000'000'000, Annual), CalcError);
    EXPECT_THROW(PaymentDate(MakeDate(9999, 12, 1), 3, BiWeekly), CalcError);
}

struct CheckCase {
    const char* name;
    LoanInput fields;
    // No message means the input passes. The focus is the field expected to be put forward with
    // the message.
    std::optional<Message> message;
    std::optional<LoanField> focus = std::nullopt;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class ScheduleInput : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ScheduleInput, IsCheckedInOrder) {
    const CheckCase& c = GetParam();
    LoanState state;
    // The loan has no later terms, a monthly term and the default timing.
    const ScheduleCheck check = CheckScheduleInput(state, {c.fields, {}, Monthly, {}});
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.focus, c.focus);
    EXPECT_EQ(check.Passed(), !c.message.has_value());
}

const Message kAllFields{"All fields must be completed."};

// The principal is checked before anything else. A missing or zero rate, count or payment then
// gives the same message before the date is read, which is why the "xx" date with a zero payment
// reports the fields. Half a payment passes. A partly numeric rate and a bad date each focus their
// own field. A rate of 1e50, too large for single precision, reports an overflow with no icon and
// no focus.
INSTANTIATE_TEST_SUITE_P(
    Fields, ScheduleInput,
    ::testing::Values(
        CheckCase{"complete loan", {"1/31/1997", "1000", "12", "12", "88.85"}, std::nullopt},
        CheckCase{
            "dates of other forms", {"Jan 31, 1997", "1,000", "12", "12", "88.85"}, std::nullopt},
        // Half a payment passes and simply generates no initial rows.
        CheckCase{"half a payment", {"1/31/1997", "1000", "12", "0.5", "88.85"}, std::nullopt},
        // The principal comes first, whatever else is missing.
        CheckCase{"no principal", {"", "", "", "", ""}, Message{"Please enter principal amount."}},
        CheckCase{"no rate", {"1/31/1997", "1000", "", "12", "88.85"}, kAllFields},
        CheckCase{"rate of 0", {"1/31/1997", "1000", "0", "12", "88.85"}, kAllFields},
        CheckCase{"no number of payments", {"1/31/1997", "1000", "12", "", "88.85"}, kAllFields},
        CheckCase{"no payment", {"xx", "1000", "12", "12", "0.00"}, kAllFields},
        CheckCase{"rate that is a number only in part",
                  {"1/31/1997", "1000", "8.5.1", "12", "88.85"},
                  Message{"Please enter a correct interest rate."},
                  LoanField::Rate},
        CheckCase{"no date",
                  {"", "1000", "12", "12", "88.85"},
                  Message{"Please enter correct first payment date."},
                  LoanField::FirstPaymentDate},
        CheckCase{"day the month lacks",
                  {"2/30/1997", "1000", "12", "12", "88.85"},
                  Message{"Please enter correct first payment date."},
                  LoanField::FirstPaymentDate},
        CheckCase{"rate beyond single precision",
                  {"1/31/1997", "1000", "1e50", "12", "88.85"},
                  Message{"Overflow.", MessageIcon::None}}),
    CaseName());

}  // namespace
}  // namespace quorvex::amortization
