/*
 * Tests two pure functions behind the Edit menu. InvertedNumberText flips a number's sign and
 * gives no value for anything that is not a single number. EditMenuStatesFor turns a description
 * of the focused control into the enabled state of each menu item.
 */
#include "app/edit_menu_rules.h"
#include "app/number_invert.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(NumberInvert, SignChanges) {
    EXPECT_EQ(InvertedNumberText("12"), "-12");
    EXPECT_EQ(InvertedNumberText("-0.5"), "0.5");
    // Grouping commas and trailing zeros are dropped, so the result is a plain number.
    EXPECT_EQ(InvertedNumberText("1,000.50"), "-1000.5");
    // Zero stays "0", with no minus sign.
    EXPECT_EQ(InvertedNumberText("0"), "0");
    // An expression is not a single number, so there is nothing to invert.
    EXPECT_EQ(InvertedNumberText("5+3"), std::nullopt);
    EXPECT_EQ(InvertedNumberText(""), std::nullopt);
}

TEST(EditMenuRules, StatesForTheFocusedControl) {
    struct Case {
        EditContext context;
        EditMenuStates expected;  // undo, cut, copy, paste, invert, rollback
    };
    // Rollback follows the last value of the context in every case. In the "Special" pair, only
    // the sixth value differs, and it turns invert off while paste stays on. A first value of
    // false turns off every item except rollback.
    const Case cases[] = {
        {{true, true, true, "", "100", 0, "12.5", true}, {true, true, true, true, true, true}},
        {{true, false, false, "", "5+3", 0, "word", false},
         {false, false, false, false, false, false}},
        {{true, false, true, "nocut", "12", 0, "", false},
         {false, false, true, false, true, false}},
        {{true, false, false, "Special", "25", 0, "1", false},
         {false, false, false, true, true, false}},
        {{true, false, false, "Special", "25", 1, "1", false},
         {false, false, false, true, false, false}},
        {{false, false, false, "", "", 0, "12", true}, {false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const EditMenuStates states = EditMenuStatesFor(c.context);
        // Each item is compared on its own, so a failure names the item that is wrong.
        EXPECT_EQ(states.undo, c.expected.undo) << c.context.text;
        EXPECT_EQ(states.cut, c.expected.cut) << c.context.text;
        EXPECT_EQ(states.copy, c.expected.copy) << c.context.text;
        EXPECT_EQ(states.paste, c.expected.paste) << c.context.text;
        EXPECT_EQ(states.invert, c.expected.invert) << c.context.text;
        EXPECT_EQ(states.rollback, c.expected.rollback) << c.context.text;
    }
}

}  // namespace
}  // namespace quorvex
