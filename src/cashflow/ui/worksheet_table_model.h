#pragma once
// The worksheet's rows as the grid shows them: one line per data row, the
// amount and the repeat count right-aligned under the headings "Amount" and
// "x". The model edits the session it shows, so the grid and everything that
// reads the worksheet see the same rows; the grid itself stores nothing.

#include <QAbstractTableModel>

#include "cashflow/worksheet_session.h"

namespace quorvex {

class WorksheetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    WorksheetTableModel(cashflow::WorksheetSession& session, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Qt::EditRole writes a cell's text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const cashflow::WorksheetSession& session() const { return session_; }

    // The session's edits, told to the views. Rows from 0.
    QString Cell(int row, cashflow::WorksheetColumn column) const;
    void SetCell(int row, cashflow::WorksheetColumn column, const QString& text);
    void Apply(const std::vector<cashflow::CellWrite>& writes);
    void InsertRow(int row);
    void RemoveRow(int row);
    void Load(const std::vector<cashflow::WorksheetRow>& rows);
    void ClearCells();

private:
    cashflow::WorksheetSession& session_;
};

}  // namespace quorvex
