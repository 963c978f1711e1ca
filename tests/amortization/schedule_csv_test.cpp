// The schedule as CSV: the quoting of fields, the plain amounts and ISO dates,
// and whole schedules read back with a small CSV reader and compared with the
// generator's figures.

#include "amortization/schedule_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "core/calc_error.h"
#include "core/csv.h"
#include "core/dates.h"
#include "csv_reader.h"

namespace quorvex::amortization {
namespace {

using quorvex::testing::NameFromCase;
using quorvex::testing::ReadCsv;
using quorvex::testing::Record;

// ---- Fields and records --------------------------------------------------------

struct FieldCase {
    // The name gives the test its name, and the written text is what CsvField must return for the
    // field.
    const char* name;
    std::string_view field;
    std::string_view written;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, IsQuotedOnlyWhenItMustBe) {
    EXPECT_EQ(CsvField(GetParam().field), GetParam().written);
}

// A field is quoted only for a comma, a quote, a carriage return or a line feed. Each quote inside
// is doubled, so a lone quote becomes four quote characters. Spaces and the empty field stay bare.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldTest,
    ::testing::Values(FieldCase{"plain number", "1066.19", "1066.19"}, FieldCase{"empty", "", ""},
                      FieldCase{"spaces stay unquoted", " a b ", " a b "},
                      FieldCase{"comma", "12,5", "\"12,5\""},
                      FieldCase{"quote doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
                      FieldCase{"lone quote", "\"", "\"\"\"\""},
                      FieldCase{"carriage return", "a\rb", "\"a\rb\""},
                      FieldCase{"line feed", "a\nb", "\"a\nb\""}),
    NameFromCase());

// Every record, the last one included, ends with CRLF, and an empty last field leaves a trailing
// comma.
TEST(CsvWriter, EndsEveryRecordWithCrLfAndReadsBack) {
    CsvWriter csv;
    csv.AddRecord({"a", "b,c", ""});
    csv.AddRecord({"x\r\ny", "\"q\""});
    EXPECT_EQ(csv.Text(), "a,\"b,c\",\r\n\"x\r\ny\",\"\"\"q\"\"\"\r\n");
    // The quoted CRLF inside "x\r\ny" reads back as part of one field, not as a record end.
    EXPECT_EQ(ReadCsv(csv.Text()), std::vector<Record>({{"a", "b,c", ""}, {"x\r\ny", "\"q\""}}));
}

// ---- Amounts and dates -----------------------------------------------------------

struct AmountCase {
    const char* name;
    double amount;
    std::string_view text;
};

class CsvAmountTest : public ::testing::TestWithParam<AmountCase> {};

// Amounts come out with two decimals and a point, never grouped.
TEST_P(CsvAmountTest, IsPlainWithTwoDecimals) {
    EXPECT_EQ(CsvAmountText(GetParam().amount), GetParam().text);
}

// Zero, negative zero and −0.001 are all written without a minus sign. Halves round away from
// zero: 0.125 gives 0.13. 1.005 is held in binary just below 1.005, yet it is still written 1.01.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CsvAmountTest,
    ::testing::Values(AmountCase{"zero", 0.0, "0.00"}, AmountCase{"negative zero", -0.0, "0.00"},
                      AmountCase{"tiny negative rounds to zero", -0.001, "0.00"},
                      AmountCase{"cents", 88.85, "88.85"},
                      AmountCase{"no grouping", 1234567.891, "1234567.89"},
                      AmountCase{"below one", 0.5, "0.50"}, AmountCase{"negative", -12.5, "-12.50"},
                      AmountCase{"exact half up", 0.125, "0.13"},
                      AmountCase{"stored below half", 1.005, "1.01"},
                      AmountCase{"large", 1e20, "100000000000000000000.00"}),
    NameFromCase());

// An amount that is no finite number throws CalcError instead of producing text.
TEST(CsvAmount, NoNumberIsAnError) {
    EXPECT_THROW(CsvAmountText(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(CsvAmountText(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(CsvAmountText(-std::numeric_limits<double>::infinity()), CalcError);
}

// Years are padded to four digits, so year 100 is written "0100", and months and days to two. A
// NaN date throws.
TEST(IsoDate, HasFourDigitYearsAndTwoDigitMonthsAndDays) {
    EXPECT_EQ(IsoDateText(MakeDate(1997, 1, 31)), "1997-01-31");
    EXPECT_EQ(IsoDateText(MakeDate(2024, 12, 5)), "2024-12-05");
    EXPECT_EQ(IsoDateText(MakeDate(100, 3, 1)), "0100-03-01");
    EXPECT_EQ(IsoDateText(MakeDate(9999, 12, 31)), "9999-12-31");
    EXPECT_THROW(IsoDateText(std::numeric_limits<double>::quiet_NaN()), CalcError);
}

// ---- Whole schedules read back -------------------------------------------------

const Record kHeadings = {"kind",     "number",    "date",    "rate",
                          "interest", "principal", "payment", "balance"};

// The amount a field reads as, which must lie within half a cent of the figure.
void ExpectAmount(const std::string& field, double figure, const char* what) {
    // Besides being within half a cent, the field must be non-empty, hold no grouping comma, and
    // be consumed by stod to its last character. The 1e-9 allows for binary error, so a figure of
    // 88.845 written as 88.85 still passes.
    ASSERT_FALSE(field.empty()) << what;
    EXPECT_EQ(field.find(','), std::string::npos) << what << ": " << field;
    std::size_t used = 0;
    const double read = std::stod(field, &used);
    EXPECT_EQ(used, field.size()) << what << ": " << field;
    EXPECT_LE(std::abs(read - figure), 0.005 + 1e-9) << what << ": " << field;
}

struct ScheduleCase {
    const char* name;
    Loan loan;
    // The final sub-total is counted among the years.
    int years;  // year sub-totals expected, the final one included
};

class ScheduleCsvTest : public ::testing::TestWithParam<ScheduleCase> {};

// The generator's callback hands each item both to the vector and to the writer. The records are
// then walked in step with the items, one record for every item that is not a TermStart.
TEST_P(ScheduleCsvTest, ReadsBackAsTheGeneratedFigures) {
    LoanState state;
    // The loan must pass the input check before a schedule is generated from it.
    ASSERT_TRUE(CheckScheduleInput(state, GetParam().loan).Passed());
    std::vector<ScheduleItem> items;
    ScheduleCsvWriter writer;
    GenerateSchedule(state, GetParam().loan, LastPaymentRule::Magnitude,
                     [&](const ScheduleItem& item) {
                         items.push_back(item);
                         writer.Add(item);
                     });

    const std::vector<Record> records = ReadCsv(writer.Text());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0], kHeadings);
    // Record 0 is the heading, so matching starts at 1.
    std::size_t next = 1;
    std::string rate;
    int subTotals = 0;
    for (const ScheduleItem& item : items) {
        // A TermStart writes no record. Its rate text becomes the rate field of the payment rows
        // that follow it.
        if (const auto* start = std::get_if<TermStart>(&item)) {
            rate = start->rateText;
            continue;
        }
        ASSERT_LT(next, records.size());
        const Record& record = records[next++];
        ASSERT_EQ(record.size(), kHeadings.size());
        if (const auto* row = std::get_if<ScheduleRow>(&item)) {
            EXPECT_EQ(record[0], "payment");
            EXPECT_EQ(record[1], std::to_string(row->number));
            EXPECT_EQ(DateFromText(record[2]), row->date) << record[2];
            // Ten characters is the full yyyy-mm-dd form.
            EXPECT_EQ(record[2].size(), 10u) << record[2];
            EXPECT_EQ(record[3], rate);
            ExpectAmount(record[4], row->interest, "interest");
            ExpectAmount(record[5], row->principal, "principal");
            ExpectAmount(record[6], row->payment, "payment");
            ExpectAmount(record[7], row->balance, "balance");
        } else {
            // Any item that is neither a TermStart nor a ScheduleRow must be a SubTotal. std::get
            // throws if it is not.
            const auto& sum = std::get<SubTotal>(item);
            ++subTotals;
            EXPECT_EQ(record[0],
                      sum.kind == SubTotal::Kind::Final ? "final subtotal" : "year subtotal");
            // A sub-total leaves the number, date, rate and balance fields empty.
            EXPECT_EQ(record[1], "");
            EXPECT_EQ(record[2], "");
            EXPECT_EQ(record[3], "");
            ExpectAmount(record[4], sum.interest, "interest");
            ExpectAmount(record[5], sum.principal, "principal");
            ExpectAmount(record[6], sum.payment, "payment");
            EXPECT_EQ(record[7], "");
        }
    }
    // Every record after the heading must have been matched to a schedule item.
    EXPECT_EQ(next, records.size()) << "records without a schedule item";
    EXPECT_EQ(subTotals, GetParam().years);
}

Loan MakeLoan(const char* date, const char* principal, const char* rate, const char* payments,
              const char* payment, Timing timing = Timing::EndOfPeriod,
              SubsequentTerms terms = {}) {
    // The fields go in the order date, principal, rate, number of payments, payment. The term kind
    // is always monthly.
    return {{date, principal, rate, payments, payment}, terms, TermKind::Monthly, timing};
}

SubsequentTerms ThirdRowTerm() {
    SubsequentTerms terms;
    // Index 2 is the third later term: two payments at 9.5 with a payment of 50.
    terms[2] = {"2", "9.5", "50"};
    return terms;
}

// The expected sub-total counts follow from the calendar years the payments touch. The 1997 loan
// lies within one year. The 360 payments from June 2001 run into 2031, touching 31 years. The
// beginning-of-period loan from November 1997 crosses into 1998.
INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleCsvTest,
    ::testing::Values(
        ScheduleCase{"one calendar year", MakeLoan("1/31/1997", "1000", "12", "12", "88.85"), 1},
        ScheduleCase{"thirty years", MakeLoan("6/15/2001", "250000", "6.5", "360", "1580.17"), 31},
        ScheduleCase{"beginning of period and a later term",
                     MakeLoan("11/30/1997", "1000", "12", "12", "88.85", Timing::BeginningOfPeriod,
                              ThirdRowTerm()),
                     2}),
    NameFromCase());

// A rate text holding a comma is quoted and reads back as one field, while the amounts 1.5, 8.5,
// 10 and 90 gain two decimals.
TEST(ScheduleCsvWriter, QuotesARateTextThatNeedsIt) {
    ScheduleCsvWriter writer;
    writer.Add(TermStart{0, "12,5"});
    writer.Add(ScheduleRow{1, MakeDate(2000, 2, 29), 1.5, 8.5, 10, 90, 0, true, false});
    const std::vector<Record> records = ReadCsv(writer.Text());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1],
              Record({"payment", "1", "2000-02-29", "12,5", "1.50", "8.50", "10.00", "90.00"}));
}

TEST(ScheduleCsvWriter, AnAmountThatIsNoNumberAddsNoRecord) {
    ScheduleCsvWriter writer;
    // The text is taken before the failing Add, so it includes anything the writer had already
    // written.
    const std::string before = writer.Text();
    SubTotal sum;
    sum.payment = std::numeric_limits<double>::infinity();
    // The infinite payment throws, and the text must be unchanged afterwards: no partial record is
    // left behind.
    EXPECT_THROW(writer.Add(sum), CalcError);
    EXPECT_EQ(writer.Text(), before);
}

}  // namespace
}  // namespace quorvex::amortization
