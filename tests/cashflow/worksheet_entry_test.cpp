/*
 * Checks how typed worksheet entries become cell text and back. In the amount column (0) a number
 * is stored in money form with grouping and two decimals, rounded on its exact decimal value. The
 * count column (1) keeps the text as typed. Text that is no number is left as it is. It also
 * covers turning a parenthesised cell into minus-form text for editing, which whole entries the
 * check accepts, and which single characters each column lets the user type.
 */
#include "cashflow/worksheet_entry.h"

#include <gtest/gtest.h>

namespace quorvex::cashflow {
namespace {

TEST(WorksheetEntry, CellTexts) {
    struct Case {
        const char* entry;
        int column;
        const char* cell;
    };
    const Case cases[] = {
        {"1500", 0, "1,500.00"},
        {"-1000", 0, "-1,000.00"},
        {"-", 0, "-"},
        {"", 0, ""},
        {"1500", 1, "1500"},
        {"1.5", 1, "1.5"},
        {"abc", 0, "abc"},
        {"0.125", 0, "0.13"},
        // Amounts are money and round on their exact amount, not on the double
        // nearest it; a number beyond the money range still shows as a number.
        {"1.005", 0, "1.01"},
        {"2.675", 0, "2.68"},
        {"-2.675", 0, "-2.68"},
        {"1.00049", 0, "1.00"},
        {"1e20", 0, "100,000,000,000,000,000,000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellTextForEntry(c.entry, c.column), c.cell) << c.entry;
}

// A lone "(" becomes "-", so an entry started as a negative is still one when it is edited.
TEST(WorksheetEntry, ParenthesisedNegativesAreEditedWithAMinus) {
    EXPECT_EQ(EntryTextForCell("(250.00)"), "-250.00");
    EXPECT_EQ(EntryTextForCell("1,500.00"), "1,500.00");
    EXPECT_EQ(EntryTextForCell("("), "-");
    EXPECT_EQ(EntryTextForCell(""), "");
}

TEST(WorksheetEntry, EntryCheck) {
    for (const char* good : {"", "   ", "1,500.00", "$250", " -3 ", "1e3"}) {
        EXPECT_TRUE(IsAcceptableEntry(good)) << good;
    }
    // "-", "." and "$" each pass the character or symbol rules but hold no digits, so they are
    // refused as whole entries.
    for (const char* bad : {"-", ".", "$$$5", "1/2", "abc", "$"}) {
        EXPECT_FALSE(IsAcceptableEntry(bad)) << bad;
    }
}

TEST(WorksheetEntry, CharactersByColumn) {
    for (char c : {'0', '9', ',', '.', '/', '-'})
        EXPECT_TRUE(AcceptsWorksheetCharacter(c, 0)) << c;
    // The minus sign is typable only in the amount column, because counts are never negative.
    EXPECT_FALSE(AcceptsWorksheetCharacter('-', 1));
    EXPECT_TRUE(AcceptsWorksheetCharacter('.', 1));
    for (char c : {'a', '$', ' ', '+', 'e'})
        EXPECT_FALSE(AcceptsWorksheetCharacter(c, 0)) << c;
}

}  // namespace
}  // namespace quorvex::cashflow
