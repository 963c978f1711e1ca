#pragma once
// Where Enter and the arrow keys take the worksheet's current cell. Rows are
// numbered as the user sees them (1 is the first data row) and `rows` counts
// the heading row too, so the last data row is rows - 1. The count column's
// keys stop two rows short of the end, so a count always has an amount row
// after it to move to.

namespace quorvex::cashflow {

struct WorksheetMove {
    enum class Outcome {
        Move,        // go to (row, column) and scroll the grid by `scroll` rows
        EndOfTable,  // "End of table. Press Insert Button to add a row."
        LastRow,     // no row below the last one
        Stay,        // nothing moves and nothing is reported
    };
    Outcome outcome = Outcome::Stay;
    int row = 0;
    int column = 0;
    int scroll = 0;
};

// Enter: on to the next row's amount, scrolling once past the fifth row.
WorksheetMove EnterMove(int row, int column, int rows);
// Up and Down: along the amount column (Up scrolls back while the top row is
// not the first); in the count column either key goes on to the next amount.
WorksheetMove ArrowMove(bool down, int row, int column, int rows, int topRow);

}  // namespace quorvex::cashflow
