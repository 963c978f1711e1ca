#pragma once
// The worksheet as the user is editing it: its data rows, each an amount and
// a repeat count as typed, and the annual rate its analyses discount at. The
// "Irregular Cash Flow" panel shows and edits this; the analyses, the file
// commands and the printout read it.
//
// Rows are indexed from 0, the first data row (period 0 when every count is 1).
// A worksheet always keeps at least one row.

#include <string>
#include <vector>

#include "cashflow/worksheet.h"

namespace quorvex::cashflow {

class WorksheetSession {
public:
    // The data rows a fresh worksheet has.
    static constexpr int kStartRows = 102;

    WorksheetSession() : rows_(kStartRows) {}

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<WorksheetRow>& Rows() const { return rows_; }
    // A cell's text; "" outside the worksheet.
    const std::string& Cell(int row, WorksheetColumn column) const;
    // Ignored outside the worksheet.
    void SetCell(int row, WorksheetColumn column, std::string text);
    // Writes the texts an analysis filled in.
    void Apply(const std::vector<CellWrite>& writes);

    // A new empty row before `row` (at the end when `row` is the row count).
    void InsertRow(int row);
    // Takes the row out; the last row left is emptied instead. Ignored outside
    // the worksheet.
    void RemoveRow(int row);

    // Puts the rows' texts into the worksheet's rows in order; rows past the
    // list are emptied and texts past the worksheet's rows are left out.
    void Load(const std::vector<WorksheetRow>& rows);
    // Empties every cell; the rows stay.
    void ClearCells();

    // The annual rate in percent, as typed.
    const std::string& RateText() const { return rate_; }
    void SetRateText(std::string text) { rate_ = std::move(text); }
    // Whether a rate is given: NPV, FV and the payback table need one.
    bool HasRate() const;

private:
    bool holds(int row) const { return row >= 0 && row < RowCount(); }

    std::vector<WorksheetRow> rows_;
    std::string rate_;
};

}  // namespace quorvex::cashflow
