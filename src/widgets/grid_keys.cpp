/*
 * Filters key presses on a grid and, when moves are wanted, on its entry box. Grid keys hand the
 * focus to the box, while box arrows move the grid's current index and give the focus back with
 * the text selected.
 */
#include "widgets/grid_keys.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "widgets/key_filters.h"

namespace quorvex {

GridKeys::GridKeys(QAbstractItemView* grid, QLineEdit* entry, EntryMoves entryMoves)
    : QObject(grid), grid_(grid), entry_(entry), entryMoves_(entryMoves) {
    grid_->installEventFilter(this);
    // The grid is always watched; the box only when its arrows are to move the cell.
    if (entryMoves_ != EntryMoves::None)
        entry_->installEventFilter(this);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    if (watched == grid_)
        return onGridKey(event);
    if (watched == entry_)
        return onEntryKey(event);
    return QObject::eventFilter(watched, event);
}

bool GridKeys::onGridKey(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plainF2 = key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier;
    // Enter held with Ctrl or Alt stays with the grid.
    if (plainF2 || (IsEnterKey(*key) && !HoldsCommandModifier(*key))) {
        entry_->setFocus(Qt::OtherFocusReason);
        entry_->selectAll();
        return true;
    }
    // A character starts the cell's text anew in the entry box, where the
    // box's own rules take or refuse it.
    if (TypesText(*key)) {
        entry_->setFocus(Qt::OtherFocusReason);
        entry_->selectAll();
        QKeyEvent typed(key->type(), key->key(), key->modifiers(), key->text());
        // A copy of the press is sent after the select-all. The box's own filters then judge the
        // character, and a taken one replaces the whole text.
        QCoreApplication::sendEvent(entry_, &typed);
        return true;
    }
    return false;
}

bool GridKeys::onEntryKey(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so the number pad's arrows count as plain or Alt arrows.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool alt = modifiers == Qt::AltModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Plain Left and Right stay with the box and move its caret.
            if (!alt)
                return false;
            moveBy(0, key->key() == Qt::Key_Right ? 1 : -1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!alt && !plain)
                return false;
            moveBy(key->key() == Qt::Key_Down ? 1 : -1, 0);
            return true;
        default:
            return false;
    }
}

void GridKeys::moveBy(int rows, int columns) {
    const QAbstractItemModel* model = grid_->model();
    const QModelIndex current = grid_->currentIndex();
    // The move is clamped to the grid: with five rows, Down from row 4 gives clamp(5, 0, 4) = 4
    // and stays put. With no current cell the move counts from row and column 0.
    const int row = std::clamp(std::max(current.row(), 0) + rows, 0, model->rowCount() - 1);
    const int column =
        std::clamp(std::max(current.column(), 0) + columns, 0, model->columnCount() - 1);
    grid_->setCurrentIndex(model->index(row, column));
    entry_->setFocus(Qt::OtherFocusReason);
    entry_->selectAll();
}

}  // namespace quorvex
