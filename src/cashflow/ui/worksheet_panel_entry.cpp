// The worksheet's reactions: the entry line follows the current cell and writes
// every change straight into it; Enter and the arrow keys check the entry and
// move on; the scroll bar and the grid's top row follow each other.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "cashflow/ui/worksheet_panel.h"
#include "cashflow/worksheet_entry.h"
#include "cashflow/worksheet_moves.h"
#include "widgets/key_filters.h"
#include "widgets/platform.h"

namespace quorvex {

namespace {

QString EntryText(const QString& cell) {
    return QString::fromStdString(cashflow::EntryTextForCell(cell.toStdString()));
}

}  // namespace

void WorksheetPanel::wireReactions() {
    connect(grid_, &QTableWidget::currentCellChanged, this, &WorksheetPanel::onCurrentCellChanged);
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &WorksheetPanel::onSelectionChanged);
    connect(grid_, &QTableWidget::cellClicked, this, &WorksheetPanel::onGridClicked);
    connect(inputField_, &QLineEdit::textChanged, this, &WorksheetPanel::onEntryChanged);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &WorksheetPanel::onScrolled);
    connect(gridButtons_[0], &QPushButton::clicked, this, &WorksheetPanel::InsertRow);
    connect(gridButtons_[1], &QPushButton::clicked, this, &WorksheetPanel::RemoveRow);
    inputField_->installEventFilter(this);
}

void WorksheetPanel::onCurrentCellChanged() {
    if (settingUp_)
        return;
    inputField_->setText(EntryText(CellText(CurrentRow(), CurrentColumn())));
    inputField_->setFocus(Qt::OtherFocusReason);
}

void WorksheetPanel::onSelectionChanged() {
    if (settingUp_)
        return;
    inputField_->setText(CellText(CurrentRow(), CurrentColumn()));
    scrollBar_->setValue(TopRow() - 1);
    if (CurrentRow() > 0)
        periodBox_->setText(QStringLiteral("Period %1").arg(CurrentRow() - 1));
}

void WorksheetPanel::onGridClicked() {
    inputField_->setText(CellText(CurrentRow(), CurrentColumn()));
    scrollBar_->setValue(TopRow() - 1);
    inputField_->setFocus(Qt::MouseFocusReason);
}

void WorksheetPanel::onEntryChanged(const QString& text) {
    if (settingUp_ || grid_->currentRow() < 0)
        return;
    const int column = CurrentColumn();
    SetCellText(CurrentRow(), column,
                QString::fromStdString(cashflow::CellTextForEntry(text.toStdString(), column)));
}

void WorksheetPanel::onScrolled(int value) {
    // A value past the last row is ignored.
    if (value + 1 >= Rows())
        return;
    grid_->verticalScrollBar()->setValue(value);
}

void WorksheetPanel::scrollBy(int rows) {
    grid_->verticalScrollBar()->setValue(grid_->verticalScrollBar()->value() + rows);
    scrollBar_->setValue(TopRow() - 1);
}

void WorksheetPanel::onEntryFocused() {
    // The first visit to the worksheet makes its analyses available.
    if (Button(5)->isEnabled())
        return;
    for (int index : {5, 8, 9})
        Button(index)->setEnabled(true);
    for (QPushButton* button : gridButtons_)
        button->setEnabled(true);
    if (!rateField_->text().isEmpty()) {
        Button(6)->setEnabled(true);
        Button(7)->setEnabled(true);
    }
}

bool WorksheetPanel::entryIsAcceptable() {
    if (cashflow::IsAcceptableEntry(inputField_->text().toStdString()))
        return true;
    inputField_->setFocus(Qt::OtherFocusReason);
    platform_.Beep();
    platform_.ShowMessage(QStringLiteral("Invalid entry"), {}, MessageIcon::Exclamation,
                          MessageButtons::Ok);
    return false;
}

void WorksheetPanel::showCurrentCell() {
    inputField_->setText(EntryText(CellText(CurrentRow(), CurrentColumn())));
}

void WorksheetPanel::selectCurrentCell() {
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid()) {
        grid_->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    }
}

void WorksheetPanel::applyMove(const cashflow::WorksheetMove& move) {
    using Outcome = cashflow::WorksheetMove::Outcome;
    switch (move.outcome) {
        case Outcome::EndOfTable:
            platform_.ShowMessage(QStringLiteral("End of table. Press Insert Button to add a row."),
                                  {}, MessageIcon::Exclamation, MessageButtons::Ok);
            return;
        case Outcome::LastRow:
            platform_.ShowMessage(QStringLiteral("This is the last row of the worksheet."), {},
                                  MessageIcon::None, MessageButtons::Ok);
            return;
        case Outcome::Move:
            MoveTo(move.row, move.column);
            if (move.scroll != 0)
                scrollBy(move.scroll);
            break;
        case Outcome::Stay:
            break;
    }
    showCurrentCell();
    selectCurrentCell();
}

void WorksheetPanel::onEnter() {
    if (!entryIsAcceptable())
        return;
    applyMove(cashflow::EnterMove(CurrentRow(), CurrentColumn(), Rows()));
}

void WorksheetPanel::onArrow(bool down) {
    if (!entryIsAcceptable())
        return;
    applyMove(cashflow::ArrowMove(down, CurrentRow(), CurrentColumn(), Rows(), TopRow()));
}

void WorksheetPanel::InsertRow() {
    const int row = CurrentRow();
    const int column = CurrentColumn();
    grid_->insertRow(row - 1);
    MoveTo(row, column);
    scrollBar_->setMaximum(Rows());
    inputField_->setFocus(Qt::OtherFocusReason);
    selectCurrentCell();
    showCurrentCell();
}

void WorksheetPanel::RemoveRow() {
    const int row = CurrentRow();
    if (grid_->rowCount() <= 1) {
        // The worksheet keeps one data row: the last one is emptied instead.
        SetCellText(1, 0, {});
        SetCellText(1, 1, {});
    } else {
        grid_->removeRow(row - 1);
    }
    scrollBar_->setMaximum(Rows());
    selectCurrentCell();
    showCurrentCell();
}

void WorksheetPanel::ClearCells() {
    for (int row = 1; row < Rows(); ++row) {
        SetCellText(row, 0, {});
        SetCellText(row, 1, {});
    }
    grid_->verticalScrollBar()->setValue(0);
    MoveTo(1, 0);
    selectCurrentCell();
    // The grid's own reactions may not run when row 1 was already current.
    onSelectionChanged();
    inputField_->clear();
}

void WorksheetPanel::DisableCommands() {
    for (QPushButton* button : buttons_)
        button->setEnabled(false);
    for (QPushButton* button : gridButtons_)
        button->setEnabled(false);
}

bool WorksheetPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != inputField_)
        return QGroupBox::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        onEntryFocused();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                onEnter();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                onArrow(key->key() == Qt::Key_Down);
                return true;
            default:
                break;
        }
        const std::optional<QChar> typed = TypedCharacter(*key);
        if (typed && !cashflow::AcceptsWorksheetCharacter(typed->toLatin1(), CurrentColumn()))
            return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace quorvex
