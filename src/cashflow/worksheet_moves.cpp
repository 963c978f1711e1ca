/*
 * Decides where Enter and the arrow keys send the current cell, returning a WorksheetMove for the
 * caller to carry out and holding no state. In the count column both functions stop two rows
 * earlier than in the amount column, and a step down onto a row past the fifth scrolls the grid by
 * one.
 */
#include "cashflow/worksheet_moves.h"

namespace quorvex::cashflow {

namespace {

// The grid shows about five data rows; moving below them scrolls by one.
constexpr int kVisibleRows = 5;

using Outcome = WorksheetMove::Outcome;

// True from rows - 2 on: with rows = 10, rows 8 and 9 are past the count rows.
bool PastCountRows(int row, int rows) {
    return row > rows - 3;
}

}  // namespace

WorksheetMove EnterMove(int row, int column, int rows) {
    if (column == 1 && PastCountRows(row, rows))
        return {Outcome::EndOfTable};
    if (column == 0 && row >= rows - 1)
        return {Outcome::LastRow};
    return {Outcome::Move, row + 1, 0, row + 1 > kVisibleRows ? 1 : 0};
}

WorksheetMove ArrowMove(bool down, int row, int column, int rows, int topRow) {
    if (column == 1) {
        if (PastCountRows(row, rows))
            return {Outcome::EndOfTable};
        return {Outcome::Move, row + 1, 0, 0};
    }
    if (down) {
        if (row >= rows - 1)
            return {Outcome::Stay};
        return {Outcome::Move, row + 1, 0, row + 1 > kVisibleRows ? 1 : 0};
    }
    if (row <= 1)
        return {Outcome::Stay};
    // Scrolls back only while the top row shown is not the first.
    return {Outcome::Move, row - 1, 0, topRow > 1 ? -1 : 0};
}

}  // namespace quorvex::cashflow
