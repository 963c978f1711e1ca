/*
 * Checks the tape session the window drives. Each Enter works one entry against the current result
 * text, adds its logged line and moves the running float value only when the outcome is Done.
 * Rollback, ChooseDecimals and SetResultText change what the result box shows without adding
 * lines. Each case is built by replaying entries into a fresh session, so every expectation
 * follows from the order of the calls alone.
 */
#include "tape/tape_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex::tape {
namespace {

using Outcome = TapeEvaluation::Outcome;
using Lines = std::vector<std::string>;

// A default session shows results with two decimals and United States grouping, as the expected
// texts below bear out.
TapeSession SessionAfter(const Lines& entries) {
    TapeSession session;
    for (const std::string& entry : entries)
        session.Enter(entry);
    return session;
}

TEST(TapeSession, EntriesAddLinesAndMoveTheRunningValue) {
    struct Case {
        const char* name;
        Lines entries;
        Lines lines;
        const char* result;
        float lastValue;
    };
    // A first entry is logged bare ("1000") while the box shows it formatted ("1,000.00"). An
    // empty or failed entry leaves lines, result and value untouched.
    const Case cases[] = {
        {"nothing yet", {}, {}, "", 0},
        {"a first number", {"1000"}, {"1000"}, "1,000.00", 1000},
        {"operations",
         {"1000", "x2", "-500"},
         {"1000", "x2=2,000.00", "-500=1,500.00"},
         "1,500.00",
         1500},
        {"an empty entry does nothing", {"5", ""}, {"5"}, "5.00", 5},
        {"a failed entry keeps everything", {"5", "/0"}, {"5"}, "5.00", 5},
    };
    for (const Case& c : cases) {
        const TapeSession session = SessionAfter(c.entries);
        EXPECT_EQ(session.Lines(), c.lines) << c.name;
        EXPECT_EQ(session.HasLines(), !c.lines.empty()) << c.name;
        EXPECT_EQ(session.ResultText(), c.result) << c.name;
        // Compared exactly as floats; the whole numbers here are exact in 32-bit floating point.
        EXPECT_EQ(session.LastValue(), c.lastValue) << c.name;
    }
}

TEST(TapeSession, EnterTellsTheWindowWhatHappened) {
    TapeSession session;
    EXPECT_EQ(session.Enter("").outcome, Outcome::Nothing);
    // ".5" gains its leading zero both in the returned entry and in the line logged.
    const TapeEvaluation first = session.Enter(".5");
    EXPECT_EQ(first.outcome, Outcome::Done);
    EXPECT_EQ(first.entry, "0.5");
    EXPECT_EQ(first.tapeLine, "0.5");
    const TapeEvaluation failed = session.Enter("/0");
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_EQ(session.Lines(), Lines{"0.5"});
}

TEST(TapeSession, RollbackTakesLinesBackOneByOne) {
    struct Case {
        const char* name;
        Lines entries;
        int rollbacks;
        Lines lines;
        const char* result;
        float lastValue;
    };
    // A rollback shows the result logged on the line now last, but a bare first line gives back
    // its own text unformatted ("1000"). Rolling back past every line empties the box yet keeps
    // LastValue at 1000, and further rollbacks on an empty tape do nothing.
    const Case cases[] = {
        {"back to the line before",
         {"1000", "+500", "x2"},
         1,
         {"1000", "+500=1,500.00"},
         "1,500.00",
         1500},
        {"back to the first number", {"1000", "+500"}, 1, {"1000"}, "1000", 1000},
        {"back to nothing", {"1000", "+500"}, 2, {}, "", 1000},
        {"an empty tape stays empty", {}, 3, {}, "", 0},
        {"a first entry that was no number", {"x5", "+3"}, 1, {"x5"}, "0.00", 0},
    };
    for (const Case& c : cases) {
        TapeSession session = SessionAfter(c.entries);
        for (int i = 0; i < c.rollbacks; ++i)
            session.Rollback();
        EXPECT_EQ(session.Lines(), c.lines) << c.name;
        EXPECT_EQ(session.ResultText(), c.result) << c.name;
        EXPECT_EQ(session.LastValue(), c.lastValue) << c.name;
    }
}

TEST(TapeSession, DecimalsShowTheLastValueAndTheNextResults) {
    TapeSession session = SessionAfter({"1000", "/3"});
    EXPECT_EQ(session.ResultText(), "333.33");
    // The value kept is the unrounded 1000/3, so five decimals show "333.3333" and not the
    // two-decimal "333.33".
    session.ChooseDecimals(Decimals::Five);
    EXPECT_EQ(session.ResultText(), "333.3333");
    EXPECT_DOUBLE_EQ(session.LastResult(), 333.3333);
    // Works from "333.3333": 333.3333 + 1 in float is 334.33331.
    session.Enter("+1");
    EXPECT_EQ(session.decimals(), Decimals::Five);
    // Worked on the text shown, in 32-bit floating point.
    EXPECT_EQ(session.Lines().back(), "+1=334.33331");
    session.ChooseDecimals(Decimals::Two);
    EXPECT_EQ(session.ResultText(), "334.33");
    EXPECT_EQ(session.Lines().size(), 3u);  // the decimals print nothing
}

// The next entry works on the pasted text, not on the running value 5: 100 + 1 = 101.00.
TEST(TapeSession, APastedResultIsWhatTheNextEntryWorksOn) {
    TapeSession session = SessionAfter({"5"});
    session.SetResultText("100");
    session.Enter("+1");
    EXPECT_EQ(session.ResultText(), "101.00");
}

TEST(TapeSession, ClearForgetsAllButTheDecimals) {
    TapeSession session = SessionAfter({"5", "x3"});
    session.SetDecimals(Decimals::Five);
    session.Clear();
    EXPECT_FALSE(session.HasLines());
    EXPECT_EQ(session.ResultText(), "");
    EXPECT_EQ(session.LastValue(), 0);
    EXPECT_EQ(session.LastResult(), 0);
    EXPECT_EQ(session.decimals(), Decimals::Five);
    EXPECT_EQ(session.Text(), "");
    session.Enter("7");
    session.Enter("+1");
    // Each line ends in "\n". In five decimals 7 + 1 logs "8", with no trailing zeros.
    EXPECT_EQ(session.Text(), "7\n+1=8\n");
}

}  // namespace
}  // namespace quorvex::tape
