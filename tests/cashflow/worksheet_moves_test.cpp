#include "cashflow/worksheet_moves.h"

#include <gtest/gtest.h>

namespace quorvex::cashflow {
namespace {

using Outcome = WorksheetMove::Outcome;

void ExpectMove(const WorksheetMove& move, Outcome outcome, int row = 0, int scroll = 0) {
    EXPECT_EQ(move.outcome, outcome);
    if (outcome != Outcome::Move)
        return;
    EXPECT_EQ(move.row, row);
    EXPECT_EQ(move.column, 0);
    EXPECT_EQ(move.scroll, scroll);
}

TEST(WorksheetMoves, Enter) {
    // With 103 rows the data rows are 1 to 102.
    ExpectMove(EnterMove(3, 0, 103), Outcome::Move, 4, 0);
    ExpectMove(EnterMove(5, 0, 103), Outcome::Move, 6, 1);  // scrolls from the sixth row
    ExpectMove(EnterMove(3, 1, 103), Outcome::Move, 4, 0);  // the count goes to the next amount
    ExpectMove(EnterMove(100, 1, 103), Outcome::Move, 101, 1);
    ExpectMove(EnterMove(101, 1, 103), Outcome::EndOfTable);
    ExpectMove(EnterMove(102, 1, 103), Outcome::EndOfTable);
    ExpectMove(EnterMove(101, 0, 103), Outcome::Move, 102, 1);
    ExpectMove(EnterMove(102, 0, 103), Outcome::LastRow);
}

TEST(WorksheetMoves, Arrows) {
    ExpectMove(ArrowMove(true, 5, 0, 103, 1), Outcome::Move, 6, 1);
    ExpectMove(ArrowMove(true, 2, 0, 103, 1), Outcome::Move, 3, 0);
    ExpectMove(ArrowMove(true, 102, 0, 103, 98), Outcome::Stay);
    ExpectMove(ArrowMove(false, 1, 0, 103, 1), Outcome::Stay);
    ExpectMove(ArrowMove(false, 3, 0, 103, 1), Outcome::Move, 2, 0);
    ExpectMove(ArrowMove(false, 7, 0, 103, 3), Outcome::Move, 6, -1);
    // In the count column both keys go on to the next amount, without scrolling.
    ExpectMove(ArrowMove(false, 7, 1, 103, 3), Outcome::Move, 8, 0);
    ExpectMove(ArrowMove(true, 101, 1, 103, 97), Outcome::EndOfTable);
}

}  // namespace
}  // namespace quorvex::cashflow
