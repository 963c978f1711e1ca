/*
 * Keeps the edited worksheet's rows and its rate text. Each access by index goes through holds, so
 * reads outside the rows give the shared empty text and writes and removals outside them are
 * ignored. InsertRow and RemoveRow change the row count; Load and ClearCells keep it.
 */
#include "cashflow/worksheet_session.h"

#include <algorithm>

#include "core/text_trim.h"

namespace quorvex::cashflow {

namespace {

std::string& CellOf(WorksheetRow& row, WorksheetColumn column) {
    return column == WorksheetColumn::Amount ? row.amount : row.count;
}

}  // namespace

const std::string& WorksheetSession::Cell(int row, WorksheetColumn column) const {
    // A function-local static, so the reference returned for an out-of-range row stays valid after
    // the call.
    static const std::string kNone;
    if (!holds(row))
        return kNone;
    const WorksheetRow& cells = rows_[static_cast<std::size_t>(row)];
    return column == WorksheetColumn::Amount ? cells.amount : cells.count;
}

void WorksheetSession::SetCell(int row, WorksheetColumn column, std::string text) {
    if (holds(row))
        CellOf(rows_[static_cast<std::size_t>(row)], column) = std::move(text);
}

void WorksheetSession::Apply(const std::vector<CellWrite>& writes) {
    for (const CellWrite& write : writes)
        SetCell(write.row, write.column, write.text);
}

void WorksheetSession::InsertRow(int row) {
    // Clamping sends a negative row to the front and any row past the end to the end.
    const int at = std::clamp(row, 0, RowCount());
    rows_.insert(rows_.begin() + at, WorksheetRow{});
}

void WorksheetSession::RemoveRow(int row) {
    if (!holds(row))
        return;
    if (RowCount() == 1)
        rows_.front() = {};
    else
        rows_.erase(rows_.begin() + row);
}

void WorksheetSession::Load(const std::vector<WorksheetRow>& rows) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i] = i < rows.size() ? rows[i] : WorksheetRow{};
}

void WorksheetSession::ClearCells() {
    std::fill(rows_.begin(), rows_.end(), WorksheetRow{});
}

bool WorksheetSession::HasRate() const {
    return !Trimmed(rate_, kWhiteSpace).empty();
}

}  // namespace quorvex::cashflow
