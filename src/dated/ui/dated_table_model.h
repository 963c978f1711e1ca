#pragma once
// The dated flows' rows as the grid shows them: a date and an amount a line,
// right-aligned under "Date" and "Amount", with one empty line after the
// session's rows to type into. The model edits the session it shows; the grid
// stores nothing.

#include <vector>

#include "dated/dated_session.h"
#include "widgets/text_table_model.h"

namespace quorvex {

class DatedTableModel : public TextTableModel {
    Q_OBJECT

public:
    DatedTableModel(dated::DatedSession& session, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The session's edits, told to the views. Rows from 0.
    void WriteRows(int first, const std::vector<dated::DatedRow>& rows);
    void Load(const std::vector<dated::DatedRow>& rows);
    void Clear();

protected:
    std::string CellText(int row, int column) const override;
    void StoreCellText(int row, int column, std::string text) override;

private:
    dated::DatedSession& session_;
};

}  // namespace quorvex
