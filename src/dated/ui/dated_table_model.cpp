/*
 * Adapts a DatedSession, held by reference, to TextTableModel: column 0 holds dates and any other
 * column holds amounts. rowCount reports one row more than the session holds. Writing into that
 * extra row grows the session inside beginInsertRows and endInsertRows. Bulk writes, loads and
 * clears reset the whole model.
 */
#include "dated/ui/dated_table_model.h"

namespace quorvex {

namespace {

dated::DatedColumn ColumnOf(int column) {
    return column == 0 ? dated::DatedColumn::Date : dated::DatedColumn::Amount;
}

}  // namespace

DatedTableModel::DatedTableModel(dated::DatedSession& session, QObject* parent)
    : TextTableModel({QStringLiteral("Date"), QStringLiteral("Amount")}, parent),
      session_(session) {}

int DatedTableModel::rowCount(const QModelIndex& parent) const {
    // The extra row reads as empty, since Cell returns "" past the session's rows.
    return parent.isValid() ? 0 : session_.RowCount() + 1;
}

Qt::ItemFlags DatedTableModel::flags(const QModelIndex& index) const {
    return TextTableModel::flags(index) | Qt::ItemIsEditable;
}

std::string DatedTableModel::CellText(int row, int column) const {
    return session_.Cell(row, ColumnOf(column));
}

void DatedTableModel::StoreCellText(int row, int column, std::string text) {
    // Writing the empty line after the rows makes it a row, and a new empty
    // line comes after it.
    const int before = session_.RowCount();
    // With 20 session rows the model shows 21; writing row 20 makes the session 21 and the model
    // 22, so model row 21 is the one inserted.
    if (row >= before) {
        beginInsertRows({}, before + 1, row + 1);
        session_.SetCell(row, ColumnOf(column), std::move(text));
        endInsertRows();
        return;
    }
    session_.SetCell(row, ColumnOf(column), std::move(text));
}

void DatedTableModel::WriteRows(int first, const std::vector<dated::DatedRow>& rows) {
    // A reset, since WriteRows may both change rows and add them.
    beginResetModel();
    session_.WriteRows(first, rows);
    endResetModel();
}

void DatedTableModel::Load(const std::vector<dated::DatedRow>& rows) {
    beginResetModel();
    session_.Load(rows);
    endResetModel();
}

void DatedTableModel::Clear() {
    beginResetModel();
    session_.Clear();
    endResetModel();
}

}  // namespace quorvex
