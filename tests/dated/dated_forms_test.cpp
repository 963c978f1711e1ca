// Dated cash flows in the user's regional forms: rows typed or pasted in
// German forms, and the answers and the printout written in them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dated/dated_analysis.h"
#include "dated/dated_csv.h"
#include "dated/dated_report.h"
#include "expect_calc_error.h"
#include "german_forms.h"
#include "recording_surface.h"

namespace quorvex::dated {
namespace {

using quorvex::testing::GermanForms;
using quorvex::testing::ThrowsCalcError;

const Locale kGerman = GermanForms();

TEST(DatedInGermanForms, RowsRateAndDateAreReadAndAnsweredInTheForms) {
    DatedQuestion question{{{"01.01.2008", "-10.000"},
                            {"01.03.2008", "2.750,00"},
                            {"30.10.2008", "4250"},
                            {"2009-02-15", "3.250"},
                            {"1.4.09", "2750"}},
                           "9,0",
                           "01.04.2009",
                           true,
                           kGerman};
    // The same figures as in the United States forms.
    EXPECT_EQ(AnswerDatedQuestion(question).lines,
              (std::vector<std::string>{
                  "Annualised return = 37,34% per year",
                  "Net present value at 9,00% per year on 01.04.2009 = 2.323,84\u00A0\u20AC",
                  "Paid in = 10.000,00\u00A0\u20AC", "Paid out = 13.000,00\u00A0\u20AC",
                  "Net = 3.000,00\u00A0\u20AC"}));

    // The United States order of month and day and a slip in the groups are refused.
    const struct {
        std::vector<DatedRow> rows;
        const char* message;
    } refused[] = {
        {{{"12/13/2026", "5"}}, "Row 1: \"12/13/2026\" is not a date."},
        {{{"13.12.2026", "1.5"}}, "Row 1: \"1.5\" is not a number."},
    };
    for (const auto& c : refused)
        EXPECT_TRUE(ThrowsCalcError(
            [&] {
                return AnswerDatedQuestion({c.rows, "", "", true, kGerman});
            },
            c.message));
    question.rateText = "9.0";
    EXPECT_TRUE(
        ThrowsCalcError([&] { return AnswerDatedQuestion(question); }, "\"9.0\" is not a number."));
}

TEST(DatedInGermanForms, PastedRowsAreReadAndShownInTheForms) {
    const CsvImport read = ReadDatedCsv("Datum\tBetrag\n13.12.2026\t-1.000,50\n2027-01-01\t1.100\n",
                                        std::nullopt, kGerman);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_TRUE(read.hasHeader);
    EXPECT_EQ(read.rows,
              (std::vector<DatedRow>{{"13.12.2026", "-1000,50"}, {"01.01.2027", "1100,00"}}));
    EXPECT_EQ(read.flows[0].amount, Currency::FromDouble(-1000.5));
    // The file written from them keeps the United States forms.
    EXPECT_EQ(DatedCsvText(read.flows),
              "date,amount\r\n2026-12-13,-1000.50\r\n2027-01-01,1100.00\r\n");
}

TEST(DatedInGermanForms, PrintoutShowsDatesAndAmountsInTheForms) {
    testing::RecordingSurface surface;
    const std::vector<DatedFlow> flows = {{MakeDate(2026, 12, 13), Currency::FromDouble(-1234.5)}};
    PrintDatedFlows(surface, flows, {"Net = -1.234,50\u00A0\u20AC"}, MakeDate(1997, 4, 18),
                    kGerman);
    const std::vector<std::string> lines = surface.record().Document(0);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[1], "1920,0      18.04.1997");
    EXPECT_EQ(lines[4], "0,1152 13.12.2026");
    EXPECT_EQ(lines[5], "3240,1152 -1.234,50");
}

}  // namespace
}  // namespace quorvex::dated
