/*
 * Connects the worksheet session to Qt's table model. The base TextTableModel asks CellText and
 * StoreCellText for each cell's text, and these read and write the session directly, with column 0
 * as the amount and any other column as the count. Row insertions and removals wrap the session's
 * own change in Qt's begin and end calls, while loads, clears and emptying the last row are
 * reported through TellAllChanged. Rows count from 0, as the session counts them.
 */
#include "cashflow/ui/worksheet_table_model.h"

namespace quorvex {

namespace {

cashflow::WorksheetColumn ColumnOf(int column) {
    return column == 0 ? cashflow::WorksheetColumn::Amount : cashflow::WorksheetColumn::Count;
}

}  // namespace

WorksheetTableModel::WorksheetTableModel(cashflow::WorksheetSession& session, QObject* parent)
    : TextTableModel({QStringLiteral("Amount"), QStringLiteral("x")}, parent,
                     Qt::AlignRight | Qt::AlignVCenter),
      session_(session) {}

int WorksheetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : session_.RowCount();
}

std::string WorksheetTableModel::CellText(int row, int column) const {
    return session_.Cell(row, ColumnOf(column));
}

void WorksheetTableModel::StoreCellText(int row, int column, std::string text) {
    session_.SetCell(row, ColumnOf(column), std::move(text));
}

QString WorksheetTableModel::Cell(int row, cashflow::WorksheetColumn column) const {
    return TextTableModel::Cell(row, int(column));
}

void WorksheetTableModel::SetCell(int row, cashflow::WorksheetColumn column, const QString& text) {
    TextTableModel::SetCell(row, int(column), text);
}

// Each write goes through SetCell so that the views hear of it; a write's row counts from 0, as do
// the rows ReadWorksheet read.
void WorksheetTableModel::Apply(const std::vector<cashflow::CellWrite>& writes) {
    for (const cashflow::CellWrite& write : writes)
        SetCell(write.row, write.column, QString::fromStdString(write.text));
}

void WorksheetTableModel::InsertRow(int row) {
    beginInsertRows({}, row, row);
    session_.InsertRow(row);
    endInsertRows();
}

// With one row left, no removal is signalled because the row count does not drop; reporting one
// would leave the views a row short.
void WorksheetTableModel::RemoveRow(int row) {
    if (session_.RowCount() <= 1) {
        // The worksheet keeps its last row: it is emptied instead.
        session_.RemoveRow(row);
        TellAllChanged();
        return;
    }
    beginRemoveRows({}, row, row);
    session_.RemoveRow(row);
    endRemoveRows();
}

void WorksheetTableModel::Load(const std::vector<cashflow::WorksheetRow>& rows) {
    session_.Load(rows);
    TellAllChanged();
}

void WorksheetTableModel::ClearCells() {
    session_.ClearCells();
    TellAllChanged();
}

}  // namespace quorvex
