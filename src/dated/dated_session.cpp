/*
 * Keeps the grid's rows in rows_ and grows the vector whenever a write lands past its end. A read
 * outside the rows gets an empty string rather than failing. Load and Clear replace every row at
 * once.
 */
#include "dated/dated_session.h"

#include <algorithm>

namespace quorvex::dated {

namespace {

// A lasting empty string, so Cell can return a reference for rows outside the vector.
const std::string kNoText;

std::string& CellOf(DatedRow& row, DatedColumn column) {
    return column == DatedColumn::Date ? row.date : row.amount;
}

}  // namespace

const std::string& DatedSession::Cell(int row, DatedColumn column) const {
    if (row < 0 || row >= RowCount())
        return kNoText;
    const DatedRow& held = rows_[static_cast<std::size_t>(row)];
    return column == DatedColumn::Date ? held.date : held.amount;
}

void DatedSession::SetCell(int row, DatedColumn column, std::string text) {
    if (row < 0)
        return;
    if (row >= RowCount())
        rows_.resize(static_cast<std::size_t>(row) + 1);
    CellOf(rows_[static_cast<std::size_t>(row)], column) = std::move(text);
}

void DatedSession::WriteRows(int first, const std::vector<DatedRow>& rows) {
    if (first < 0)
        return;
    const std::size_t end = static_cast<std::size_t>(first) + rows.size();
    if (end > rows_.size())
        rows_.resize(end);
    // After the resize, rows_ reaches at least first + rows.size(), so the copy stays inside it.
    std::copy(rows.begin(), rows.end(), rows_.begin() + first);
}

void DatedSession::Load(const std::vector<DatedRow>& rows) {
    rows_ = rows;
    // Keeps at least one empty row after the loaded ones and never fewer than kStartRows: 3 rows
    // give 20, and 25 rows give 26.
    rows_.resize(std::max<std::size_t>(rows.size() + 1, kStartRows));
}

void DatedSession::Clear() {
    rows_.assign(kStartRows, DatedRow{});
}

}  // namespace quorvex::dated
