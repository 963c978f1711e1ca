/*
 * Adapts a subclass's UTF-8 cell store to Qt's table-model interface. data and setData go through
 * Cell and SetCell, which check the bounds with holds before calling the subclass's CellText or
 * StoreCellText. SetCell then emits dataChanged for just that cell. The column count comes from
 * the headings given at construction, and rowCount is left to the subclass.
 */
#include "widgets/text_table_model.h"

namespace quorvex {

namespace {

const Qt::Alignment kCellAlignment = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TextTableModel::TextTableModel(QStringList headings, QObject* parent,
                               std::optional<Qt::Alignment> headingAlignment)
    : QAbstractTableModel(parent),
      headings_(std::move(headings)),
      headingAlignment_(headingAlignment) {}

int TextTableModel::columnCount(const QModelIndex& parent) const {
    // Cells of a table have no children, so a valid parent gets 0 columns; the top level gets one
    // column per heading.
    return parent.isValid() ? 0 : int(headings_.size());
}

bool TextTableModel::holds(int row, int column) const {
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

QString TextTableModel::Cell(int row, int column) const {
    return holds(row, column) ? QString::fromStdString(CellText(row, column)) : QString();
}

void TextTableModel::SetCell(int row, int column, const QString& text) {
    if (!holds(row, column))
        return;
    std::string cell = text.toStdString();
    // Comparing first keeps a write of the same text from storing anything or emitting
    // dataChanged, so views don't repaint.
    if (cell == CellText(row, column))
        return;
    StoreCellText(row, column, std::move(cell));
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
}

void TextTableModel::TellAllChanged() {
    // With no rows, index(0, 0) would be invalid, so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(kCellAlignment);
    return {};
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole)
            return headings_[section];
        if (role == Qt::TextAlignmentRole && headingAlignment_)
            return int(*headingAlignment_);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TextTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetCell(index.row(), index.column(), value.toString());
    // SetCell returns nothing, so every valid EditRole call reports true, whether or not the cell
    // changed.
    return true;
}

}  // namespace quorvex
