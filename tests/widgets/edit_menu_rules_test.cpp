// The Edit menu's rules as every window follows them, one row per control and
// window difference that changes an item, and Invert's change of sign.

#include "widgets/edit_menu_rules.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "widgets/number_invert.h"

namespace quorvex::testing {
namespace {

// One row of the rules table: the window's context, what kind of text the window's paste takes,
// and the five states the rules must give.
struct RulesCase {
    const char* name;
    EditContext context;
    PasteTakes pasteTakes;
    EditMenuStates expected;
};

class EditMenuRulesFor : public ::testing::TestWithParam<RulesCase> {};

// Each flag is compared on its own, so a failing row names the item that went wrong.
TEST_P(EditMenuRulesFor, SetsEachItem) {
    const RulesCase& c = GetParam();
    const EditMenuStates states = EditMenuStatesFor(c.context, c.pasteTakes);
    EXPECT_EQ(states.undo, c.expected.undo);
    EXPECT_EQ(states.cut, c.expected.cut);
    EXPECT_EQ(states.copy, c.expected.copy);
    EXPECT_EQ(states.paste, c.expected.paste);
    EXPECT_EQ(states.invert, c.expected.invert);
}

// The context's fields in order: text field, can undo, selection, tag, text,
// clipboard, grid on amounts. The states: undo, cut, copy, paste, invert.
constexpr auto Number = PasteTakes::Number;
// These short names keep each row of the table on a few lines.
constexpr auto AnyText = PasteTakes::AnyText;

// Tracing the rows: "5+3" is not a single figure, so Invert is off, and "word" is not a figure, so
// Number paste is off; an empty clipboard turns Paste off even for AnyText; NoCut keeps Copy but
// not Cut; Words lets "First Bank" be pasted but turns Invert off on "Loan"; CopyOnly leaves only
// Copy and Invert on; a worksheet entry inverts only when the grid is on amounts, which other
// fields ignore; and without a text field every item is off, even with undo and a selection.
INSTANTIATE_TEST_SUITE_P(
    Controls, EditMenuRulesFor,
    ::testing::Values(RulesCase{"selected figure, figure on the clipboard",
                                {true, true, true, EditTag::None, "100", "12.5", true},
                                Number,
                                {true, true, true, true, true}},
                      RulesCase{"sum in the field, word on the clipboard",
                                {true, false, false, EditTag::None, "5+3", "word", true},
                                Number,
                                {false, false, false, false, false}},
                      RulesCase{"empty clipboard takes no paste",
                                {true, false, false, EditTag::None, "1", "", true},
                                AnyText,
                                {false, false, false, false, true}},
                      RulesCase{"word pasted where any text goes",
                                {true, false, false, EditTag::None, "45", "-30", true},
                                AnyText,
                                {false, false, false, true, true}},
                      RulesCase{"result copied but not cut",
                                {true, false, true, EditTag::NoCut, "12", "1", true},
                                Number,
                                {false, false, true, true, true}},
                      RulesCase{"header takes words where the window takes figures",
                                {true, true, true, EditTag::Words, "Loan", "First Bank", true},
                                Number,
                                {true, true, true, true, false}},
                      RulesCase{"conversion box only copied",
                                {true, true, true, EditTag::CopyOnly, "30", "7", true},
                                AnyText,
                                {false, false, true, false, true}},
                      RulesCase{"worksheet entry on the amounts inverts",
                                {true, false, false, EditTag::WorksheetEntry, "25", "1", true},
                                Number,
                                {false, false, false, true, true}},
                      RulesCase{"worksheet entry on the counts does not invert",
                                {true, false, false, EditTag::WorksheetEntry, "25", "1", false},
                                Number,
                                {false, false, false, true, false}},
                      RulesCase{"another field ignores the grid's column",
                                {true, false, false, EditTag::None, "25", "1", false},
                                Number,
                                {false, false, false, true, true}},
                      RulesCase{"no text field turns every item off",
                                {false, true, true, EditTag::None, "12", "12", true},
                                AnyText,
                                {false, false, false, false, false}}),
    NameFromCase());

// Inverting drops grouping commas and trailing zeros, "1,000.50" giving "-1000.5"; zero stays "0"
// with no minus sign; expressions and empty text give nullopt.
TEST(NumberInvert, SignChanges) {
    EXPECT_EQ(InvertedNumberText("12"), "-12");
    EXPECT_EQ(InvertedNumberText("-0.5"), "0.5");
    EXPECT_EQ(InvertedNumberText("1,000.50"), "-1000.5");
    EXPECT_EQ(InvertedNumberText("0"), "0");
    EXPECT_EQ(InvertedNumberText("5+3"), std::nullopt);
    EXPECT_EQ(InvertedNumberText(""), std::nullopt);
}

}  // namespace
}  // namespace quorvex::testing
