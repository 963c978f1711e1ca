#pragma once
// The worksheet's rows as the grid shows them: one line per data row, the
// amount and the repeat count right-aligned under the headings "Amount" and
// "x". The model edits the session it shows, so the grid and everything that
// reads the worksheet see the same rows; the grid itself stores nothing.

#include "cashflow/worksheet_session.h"
#include "widgets/text_table_model.h"

namespace quorvex {

class WorksheetTableModel : public TextTableModel {
    Q_OBJECT

public:
    WorksheetTableModel(cashflow::WorksheetSession& session, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    const cashflow::WorksheetSession& session() const { return session_; }

    // The session's edits, told to the views. Rows from 0.
    QString Cell(int row, cashflow::WorksheetColumn column) const;
    void SetCell(int row, cashflow::WorksheetColumn column, const QString& text);
    void Apply(const std::vector<cashflow::CellWrite>& writes);
    void InsertRow(int row);
    void RemoveRow(int row);
    void Load(const std::vector<cashflow::WorksheetRow>& rows);
    void ClearCells();

protected:
    std::string CellText(int row, int column) const override;
    void StoreCellText(int row, int column, std::string text) override;

private:
    cashflow::WorksheetSession& session_;
};

}  // namespace quorvex
