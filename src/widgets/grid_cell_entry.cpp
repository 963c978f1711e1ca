/*
 * Keeps a line edit and a grid's current cell in step. ShowCurrentCell fills the box, and each
 * textChanged writes the box's text back through the model, unless ClearEntryOnly is emptying the
 * box.
 */
#include "widgets/grid_cell_entry.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace quorvex {

GridCellEntry::GridCellEntry(QLineEdit* entry, QAbstractItemView* grid, Conversions conversions)
    : QObject(entry), entry_(entry), grid_(grid), conversions_(std::move(conversions)) {
    connect(entry_, &QLineEdit::textChanged, this, &GridCellEntry::onEntryChanged);
}

QString GridCellEntry::CurrentCellText() const {
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? current.data(Qt::EditRole).toString() : QString();
}

void GridCellEntry::ShowCurrentCell() {
    const QString cell = CurrentCellText();
    entry_->setText(conversions_.toEntry ? conversions_.toEntry(cell) : cell);
}

void GridCellEntry::ClearEntryOnly() {
    // clear() emits textChanged; the flag keeps that empty text out of the cell.
    clearing_ = true;
    entry_->clear();
    clearing_ = false;
}

void GridCellEntry::onEntryChanged(const QString& text) {
    const QModelIndex current = grid_->currentIndex();
    // With no current cell, typing stays in the box only.
    if (clearing_ || !current.isValid())
        return;
    grid_->model()->setData(
        current, conversions_.toCell ? conversions_.toCell(text, current.column()) : text,
        Qt::EditRole);
}

}  // namespace quorvex
