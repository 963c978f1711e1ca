#include "cashflow/ui/worksheet_table_model.h"

namespace quorvex {

namespace {

constexpr int kColumns = 2;

cashflow::WorksheetColumn ColumnOf(int column) {
    return column == 0 ? cashflow::WorksheetColumn::Amount : cashflow::WorksheetColumn::Count;
}

}  // namespace

WorksheetTableModel::WorksheetTableModel(cashflow::WorksheetSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {}

int WorksheetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : session_.RowCount();
}

int WorksheetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant WorksheetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cell(index.row(), ColumnOf(index.column()));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant WorksheetTableModel::headerData(int section, Qt::Orientation orientation,
                                         int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return section == 0 ? QStringLiteral("Amount") : QStringLiteral("x");
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool WorksheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetCell(index.row(), ColumnOf(index.column()), value.toString());
    return true;
}

QString WorksheetTableModel::Cell(int row, cashflow::WorksheetColumn column) const {
    return QString::fromStdString(session_.Cell(row, column));
}

void WorksheetTableModel::SetCell(int row, cashflow::WorksheetColumn column, const QString& text) {
    std::string cell = text.toStdString();
    if (cell == session_.Cell(row, column))
        return;
    session_.SetCell(row, column, std::move(cell));
    const QModelIndex changed = index(row, int(column));
    emit dataChanged(changed, changed);
}

void WorksheetTableModel::Apply(const std::vector<cashflow::CellWrite>& writes) {
    for (const cashflow::CellWrite& write : writes)
        SetCell(write.row, write.column, QString::fromStdString(write.text));
}

void WorksheetTableModel::InsertRow(int row) {
    beginInsertRows({}, row, row);
    session_.InsertRow(row);
    endInsertRows();
}

void WorksheetTableModel::RemoveRow(int row) {
    if (session_.RowCount() <= 1) {
        session_.RemoveRow(row);
        emit dataChanged(index(0, 0), index(0, kColumns - 1));
        return;
    }
    beginRemoveRows({}, row, row);
    session_.RemoveRow(row);
    endRemoveRows();
}

void WorksheetTableModel::Load(const std::vector<cashflow::WorksheetRow>& rows) {
    session_.Load(rows);
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

void WorksheetTableModel::ClearCells() {
    session_.ClearCells();
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

}  // namespace quorvex
