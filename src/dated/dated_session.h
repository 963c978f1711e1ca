#pragma once
// The "Dated Cash Flows" window's state: its rows of date and amount texts as
// typed, pasted or opened, the annual rate in percent and the date to discount
// to, as typed. The window's grid shows and edits these rows; the answers,
// the file commands and the printout read them.
//
// The rows keep the order the user gave them; a row past the end is added
// when written, so the grid always has room for one more.

#include <string>
#include <vector>

#include "dated/dated_flows.h"

namespace quorvex::dated {

enum class DatedColumn { Date = 0, Amount = 1 };

class DatedSession {
public:
    // The empty rows a fresh window shows.
    static constexpr int kStartRows = 20;

    DatedSession() : rows_(kStartRows) {}

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<DatedRow>& Rows() const { return rows_; }
    // A cell's text; "" outside the rows.
    const std::string& Cell(int row, DatedColumn column) const;
    // Writes a cell; a row at or past the end adds rows up to it. Ignored
    // for a negative row.
    void SetCell(int row, DatedColumn column, std::string text);

    // Writes `rows` over the rows from `first` on, adding rows as needed.
    void WriteRows(int first, const std::vector<DatedRow>& rows);
    // Replaces every row with `rows` (and a few empty ones after them).
    void Load(const std::vector<DatedRow>& rows);
    // Empties every row.
    void Clear();

    const std::string& RateText() const { return rate_; }
    void SetRateText(std::string text) { rate_ = std::move(text); }
    const std::string& DateText() const { return date_; }
    void SetDateText(std::string text) { date_ = std::move(text); }

private:
    std::vector<DatedRow> rows_;
    std::string rate_;
    std::string date_;
};

}  // namespace quorvex::dated
