// The worksheet in the user's regional forms: cells typed, read, analysed and
// printed in German forms, and worksheet files that hold the United States
// forms whatever forms they were saved under.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashflow/analysis.h"
#include "cashflow/flow_values.h"
#include "cashflow/worksheet_entry.h"
#include "cashflow/worksheet_file.h"
#include "cashflow/worksheet_report.h"
#include "cashflow/worksheet_row_reading.h"
#include "expect_calc_error.h"
#include "german_forms.h"
#include "recording_surface.h"
#include "temp_folder.h"

namespace quorvex::cashflow {
namespace {

using testing::GermanForms;
using testing::ThrowsCalcErrorContaining;
using Rows = std::vector<WorksheetRow>;

// The German forms group with "." and use "," as the decimal mark, as the cases below show.
const Locale kGerman = GermanForms();
const Locale& kUnitedStates = Locale::UnitedStates();

// French forms group with a narrow no-break space, which no single-byte file holds.
Locale FrenchForms() {
    Locale forms = GermanForms();
    // Only the group separator differs from the German forms. It is a multibyte UTF-8 sequence,
    // which is why the character check here takes strings rather than chars.
    forms.groupSeparator = "\u202F";
    return forms;
}

TEST(WorksheetInGermanForms, EntriesAreStoredInTheGermanMoneyForm) {
    struct Case {
        const char* entry;
        int column;
        const char* cell;
    };
    // "1,005" is a decimal comma, so it rounds to two places as 1,01. "1.5" puts a group mark
    // where three digits must follow, so it is kept as typed.
    const Case cases[] = {
        {"1234,5", 0, "1.234,50"},
        {"-1000", 0, "-1.000,00"},
        // "." groups thousands: this is one thousand and five, not a fraction.
        {"1.005", 0, "1.005,00"},
        {"1,005", 0, "1,01"},
        // A slip in the groups is no number and stays as typed, to be refused.
        {"1.5", 0, "1.5"},
        {"-", 0, "-"},
        {"12,5", 1, "12,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellTextForEntry(c.entry, c.column, kGerman), c.cell) << c.entry;

    EXPECT_EQ(EntryTextForCell("(250,00)", kGerman), "-250,00");
    // The euro sign is accepted in German forms and the dollar sign is not. "1,2,3" holds two
    // decimal marks.
    for (const char* good : {"1.234,50", "\u20AC250", "-3,5", ""})
        EXPECT_TRUE(IsAcceptableEntry(good, kGerman)) << good;
    for (const char* bad : {"1.5", "1,2,3", "$250", "-"})
        EXPECT_FALSE(IsAcceptableEntry(bad, kGerman)) << bad;
}

// The forms' group separator is typable in both columns, but the minus sign only in the amount
// column. The euro sign is accepted in a whole entry but cannot be typed here.
TEST(WorksheetInGermanForms, TypedCharactersIncludeTheFormsSeparators) {
    const Locale french = FrenchForms();
    EXPECT_TRUE(AcceptsWorksheetCharacter("\u202F", 0, french));
    EXPECT_TRUE(AcceptsWorksheetCharacter("\u202F", 1, french));
    EXPECT_FALSE(AcceptsWorksheetCharacter("\u202F", 0, kGerman));
    EXPECT_TRUE(AcceptsWorksheetCharacter(",", 0, kGerman));
    EXPECT_TRUE(AcceptsWorksheetCharacter("-", 0, kGerman));
    EXPECT_FALSE(AcceptsWorksheetCharacter("-", 1, kGerman));
    for (const char* other : {"a", "$", " ", "\u20AC"})
        EXPECT_FALSE(AcceptsWorksheetCharacter(other, 0, french)) << other;
}

TEST(WorksheetInGermanForms, RowsAreReadInTheForms) {
    // The same text is another amount in other forms.
    const WorksheetRow row{"1.500", "1.000"};
    EXPECT_EQ(ReadRow(row, 0, kGerman).amount, Currency::FromUnits(1500 * kUnitsPerWhole));
    EXPECT_EQ(ReadRow(row, 0, kGerman).periods.periods, 1000);
    // In United States forms "1.500" is one and a half: 15000 units against 1500 whole units in
    // German forms.
    EXPECT_EQ(ReadRow(row, 0, kUnitedStates).amount, Currency::FromUnits(15000));
    // The row index 2 is named as row 3, and the limit in the message is grouped in the German
    // forms.
    EXPECT_TRUE(ThrowsCalcErrorContaining(
        [] {
            ReadRow({"5", "2,5"}, 2, kGerman);
        },
        "The repeat count \"2,5\" in row 3 is not a whole number from 0 to 32.767."));
    // "6,5" is read as 6.5 percent, so it gives 0.065 here. "6.5" is a grouping slip in German
    // forms, and the error quotes it as typed.
    EXPECT_DOUBLE_EQ(WorksheetRatePerPeriod("6,5", 1, kGerman), 0.065);
    EXPECT_TRUE(
        ThrowsCalcErrorContaining([] { WorksheetRatePerPeriod("6.5", 1, kGerman); }, "\"6.5\""));
}

TEST(WorksheetInGermanForms, AnalysesWriteTheirLinesInTheForms) {
    const Rows rows = {{"-1.000,00", ""}, {"300,00", "4"}};
    struct Case {
        Analysis analysis;
        const char* line;
    };
    // Worked numbers: 300 for 4 years at 10% is worth 300 × 3.1699 = 950.96 today, so the present
    // value is -1000 + 950.96 = -49.04. The future value is -49.04 × 1.1^4 = -71.80, and the
    // undiscounted total is 1200 - 1000 = 200.
    const Case cases[] = {
        {Analysis::Irr, "IRR = 7,71% per annum"},
        {Analysis::Npv, "Present value = -49,04\u00A0\u20AC"},
        {Analysis::Fv, "Future value = -71,80\u00A0\u20AC"},
        {Analysis::Total, "Undiscounted total = 200,00\u00A0\u20AC"},
    };
    AnalysisInputs inputs{rows, 0.1, tvm::Term::Annual, 1, kGerman};
    for (const Case& c : cases) {
        const AnalysisResult result = RunAnalysis(c.analysis, inputs);
        EXPECT_EQ(result.line, c.line);
        EXPECT_FALSE(result.failure) << *result.failure;
    }
    const AnalysisResult payback = RunAnalysis(Analysis::Payback, inputs);
    ASSERT_TRUE(payback.payback);
    // The payback has one line for the outlay and one for each of the 4 periods, so lines[4] is
    // the last line. Its cumulative -49 is the present value without decimals.
    EXPECT_EQ(payback.payback->lines[0].cumulative, "-1000");
    EXPECT_EQ(payback.payback->lines[4].cumulative, "-49");

    // A worksheet that cannot be read: the message and the zero answer.
    const Rows bad = {{"-1.000,00", ""}, {"300,00", "2,5"}};
    // Even when the rows cannot be read, the line is still written with a zero rate. The failure
    // message carries the limit grouped in the forms.
    const AnalysisResult irr =
        RunAnalysis(Analysis::Irr, {bad, 0.1, tvm::Term::Annual, 1, kGerman});
    EXPECT_EQ(irr.line, "IRR = 0,00% per annum");
    ASSERT_TRUE(irr.failure);
    EXPECT_NE(irr.failure->find("32.767"), std::string::npos) << *irr.failure;
}

TEST(WorksheetInGermanForms, PrintoutShowsTheDateAndAmountsInTheForms) {
    testing::RecordingSurface surface;
    const Rows rows = {{"-1.000,00", ""}, {"300,00", "4"}, {"Miete", ""}};
    EXPECT_EQ(PrintWorksheet(surface, rows, MakeDate(1997, 4, 18), kGerman), 3);
    // At 12 pt each byte is 120 twips wide; "-1.000,00 €" has 14 bytes.
    EXPECT_EQ(
        surface.record().Document(0),
        (std::vector<std::string>{"0,0 Cash flow", "1080,0      18.04.1997", "0,864 No",
                                  "2160,864 Amount", "0,1440 1", "1200,1440 -1.000,00\u00A0\u20AC",
                                  "0,1728 4", "2160,1728 300,00", "0,2016 1", "2280,2016 Miete"}));
}

TEST(WorksheetFileForms, CellsAreRewrittenBetweenTheUserFormsAndTheFileForms) {
    struct Case {
        const char* name;
        Locale userForms;
        std::string cell;
        std::string file;
    };
    const Case cases[] = {
        {"grouped amount", kGerman, "1.234,50", "1,234.50"},
        {"negative amount", kGerman, "-1.000,00", "-1,000.00"},
        {"count with a group", kGerman, "1.000", "1,000"},
        {"decimal", kGerman, "12,5", "12.5"},
        {"label", kGerman, "Miete", "Miete"},
        {"empty", kGerman, "", ""},
        {"narrow no-break space", FrenchForms(), "1\u202F234,50", "1,234.50"},
        {"United States forms stay", kUnitedStates, "1,5", "1,5"},
    };
    // Each text is checked in both cells of a row, and in both directions. Labels and empty cells
    // pass through unchanged, and so does text in United States forms.
    for (const Case& c : cases) {
        const Rows user = {{c.cell, c.cell}};
        const Rows file = {{c.file, c.file}};
        EXPECT_EQ(RowsInFileForms(user, c.userForms), file) << c.name;
        EXPECT_EQ(RowsInUserForms(file, c.userForms), user) << c.name;
    }
    // A file's "1,5" is fifteen in the United States forms, as it always was.
    EXPECT_EQ(RowsInUserForms(Rows{{"1,5", ""}}, kGerman), (Rows{{"15", ""}}));
}

// Saves rows typed in one forms and opens the file in another.
Rows SavedAndOpened(const Rows& typed, const Locale& savedIn, const Locale& openedIn) {
    testing::TempFolder folder;
    const std::string path = folder / "plan.cal";
    EXPECT_TRUE(SaveWorksheetFile(path, RowsInFileForms(typed, savedIn)).ok);
    const WorksheetFileRead read = ReadWorksheetFile(path);
    EXPECT_TRUE(read.ok) << read.error;
    return RowsInUserForms(read.rows, openedIn);
}

// The amounts and periods the rows stand for.
std::vector<RowReading> Amounts(const Rows& rows, const Locale& forms) {
    std::vector<RowReading> read;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Label rows are left out, so only cells meant as numbers are read. Each row keeps its own
        // index, so any message names the right row.
        if (rows[i].amount != "Miete")
            read.push_back(ReadRow(rows[i], static_cast<int>(i), forms));
    }
    return read;
}

TEST(WorksheetFileForms, AWorksheetReopensWithTheSameAmountsInOtherForms) {
    const Rows german = {{"-10.000,00", ""}, {"1.234,56", "12"}, {"Miete", "3"}, {"0,5", "1.000"}};
    const Rows american = SavedAndOpened(german, kGerman, kUnitedStates);
    EXPECT_EQ(american,
              (Rows{{"-10,000.00", ""}, {"1,234.56", "12"}, {"Miete", "3"}, {"0.5", "1,000"}}));
    // Saving in United States forms and reopening in German forms gives back the typed text
    // exactly.
    const Rows back = SavedAndOpened(american, kUnitedStates, kGerman);
    EXPECT_EQ(back, german);

    // The lambda returns void, so it may use ASSERT_EQ to stop before indexing past the shorter
    // list.
    const auto same = [](const std::vector<RowReading>& a, const std::vector<RowReading>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].amount, b[i].amount) << i;
            EXPECT_EQ(a[i].periods.periods, b[i].periods.periods) << i;
        }
    };
    same(Amounts(german, kGerman), Amounts(american, kUnitedStates));
    same(Amounts(back, kGerman), Amounts(american, kUnitedStates));
}

TEST(WorksheetFileForms, FilesSavedInTheUnitedStatesFormsAreUnchanged) {
    const Rows rows = {{"-1,000.00", ""}, {"300.00", "4"}, {"1,5", "x"}, {"(250.00)", ""}};
    // Converting to file forms leaves United States text unchanged, even cells that are no number
    // in those forms, such as "1,5", "x" and the parenthesised amount.
    EXPECT_EQ(WorksheetFileText(RowsInFileForms(rows, kUnitedStates)), WorksheetFileText(rows));
    EXPECT_EQ(RowsInUserForms(rows, kUnitedStates), rows);
}

}  // namespace
}  // namespace quorvex::cashflow
