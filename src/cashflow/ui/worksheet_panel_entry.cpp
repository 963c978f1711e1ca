// The worksheet's reactions: the entry line follows the current cell and writes
// every change straight into it (GridCellEntry); Enter and the arrow keys check
// the entry and move on; the scroll bar and the grid's top row follow each other.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "cashflow/ui/worksheet_panel.h"
#include "cashflow/ui/worksheet_table_model.h"
#include "cashflow/worksheet_entry.h"
#include "cashflow/worksheet_moves.h"
#include "widgets/grid_cell_entry.h"
#include "widgets/key_filters.h"
#include "widgets/platform.h"

namespace quorvex {

void WorksheetPanel::wireReactions() {
    QItemSelectionModel* selection = grid_->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, this,
            &WorksheetPanel::onCurrentCellChanged);
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            &WorksheetPanel::onSelectionChanged);
    connect(grid_, &QTableView::clicked, this, &WorksheetPanel::onGridClicked);
    // Each edit of the rate field is copied into the session as plain text, so the session's rate
    // text always matches the field.
    connect(rateField_, &QLineEdit::textChanged, this,
            [this](const QString& rate) { session_.SetRateText(rate.toStdString()); });
    connect(scrollBar_, &QScrollBar::valueChanged, this, &WorksheetPanel::onScrolled);
    connect(insertRowButton_, &QPushButton::clicked, this, &WorksheetPanel::InsertRow);
    connect(removeRowButton_, &QPushButton::clicked, this, &WorksheetPanel::RemoveRow);
    connect(rateField_, &QLineEdit::textChanged, this, &WorksheetPanel::followRate);
    // Without this filter, Enter, the arrow keys, Alt+Left and Alt+Right would not move the cell,
    // and focusing the entry line would not enable the commands.
    entryLine_->installEventFilter(this);
}

// While SetUpGrid runs (settingUp_ is true), a new current cell neither fills the entry line nor
// takes the focus; afterwards, each new current cell is shown and focus goes to the entry line.
void WorksheetPanel::onCurrentCellChanged() {
    if (settingUp_)
        return;
    cellEntry_->ShowCurrentCell();
    entryLine_->setFocus(Qt::OtherFocusReason);
}

void WorksheetPanel::onSelectionChanged() {
    if (settingUp_)
        return;
    entryLine_->setText(cellEntry_->CurrentCellText());
    // The panel's scroll bar counts from 0 while TopRow counts data rows from 1, so a top row of 6
    // sets the bar to 5.
    scrollBar_->setValue(TopRow() - 1);
    // Worksheet row 1 is period 0, so with row 5 current the label reads "Period 4"; row 0, the
    // heading row, leaves the label as it was.
    if (CurrentRow() > 0)
        periodLabel_->setText(QStringLiteral("Period %1").arg(CurrentRow() - 1));
}

// A click can leave the current cell and the selection unchanged, so the text and scroll updates
// are repeated here before the entry line takes the focus.
void WorksheetPanel::onGridClicked() {
    entryLine_->setText(cellEntry_->CurrentCellText());
    scrollBar_->setValue(TopRow() - 1);
    entryLine_->setFocus(Qt::MouseFocusReason);
}

void WorksheetPanel::onScrolled(int value) {
    // A value past the last row is ignored.
    if (value + 1 >= Rows())
        return;
    grid_->verticalScrollBar()->setValue(value);
}

void WorksheetPanel::scrollBy(int rows) {
    grid_->verticalScrollBar()->setValue(grid_->verticalScrollBar()->value() + rows);
    // The panel's bar is set from the grid's actual top row, so a scroll past the grid's range
    // leaves both bars at the grid's limit.
    scrollBar_->setValue(TopRow() - 1);
}

void WorksheetPanel::onEntryFocused() {
    // The first visit to the worksheet makes its analyses available.
    if (analysisButton(Analysis::Irr)->isEnabled())
        return;
    for (Analysis analysis : {Analysis::Irr, Analysis::Total, Analysis::Payback})
        analysisButton(analysis)->setEnabled(true);
    insertRowButton_->setEnabled(true);
    removeRowButton_->setEnabled(true);
    // NPV and FV follow the rate rather than being enabled outright.
    followRate();
}

void WorksheetPanel::followRate() {
    const bool hasRate = HasRate();
    // Runs on each edit of the rate field and on the first focus visit; LoadRows enables NPV and
    // FV directly instead.
    analysisButton(Analysis::Npv)->setEnabled(hasRate);
    analysisButton(Analysis::Fv)->setEnabled(hasRate);
}

bool WorksheetPanel::entryIsAcceptable() {
    if (cashflow::IsAcceptableEntry(entryLine_->text().toStdString(), forms()))
        return true;
    // A refused entry keeps the focus and its text in the entry line and returns false, so callers
    // leave the current cell where it is.
    entryLine_->setFocus(Qt::OtherFocusReason);
    platform_.Beep();
    platform_.ShowMessage(QStringLiteral("Invalid entry"), {}, MessageIcon::Exclamation,
                          MessageButtons::Ok);
    return false;
}

void WorksheetPanel::showCurrentCell() {
    cellEntry_->ShowCurrentCell();
}

void WorksheetPanel::selectCurrentCell() {
    const QModelIndex current = grid_->currentIndex();
    // With no current index, the selection is left untouched.
    if (current.isValid()) {
        grid_->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    }
}

void WorksheetPanel::applyMove(const cashflow::WorksheetMove& move) {
    using Outcome = cashflow::WorksheetMove::Outcome;
    // EndOfTable and LastRow only show a message and return, leaving the cell, the selection and
    // the entry line unchanged; Move and Stay both end by refreshing the entry line and the
    // selection.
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
            // A positive scroll moves the grid down, a negative one up.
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
    // The entry is checked first, so invalid text never leaves its cell.
    applyMove(cashflow::EnterMove(CurrentRow(), CurrentColumn(), Rows()));
}

void WorksheetPanel::onArrow(bool down) {
    if (!entryIsAcceptable())
        return;
    // The top visible row affects the panel only through the scroll count the returned move
    // carries.
    applyMove(cashflow::ArrowMove(down, CurrentRow(), CurrentColumn(), Rows(), TopRow()));
}

void WorksheetPanel::onColumnKey(bool right) {
    const int column = right ? 1 : 0;
    // Pressing toward the column that is already current does nothing at all, not even checking
    // the entry.
    if (column == CurrentColumn() || !entryIsAcceptable())
        return;
    // Stays in the same row and does not scroll.
    applyMove({cashflow::WorksheetMove::Outcome::Move, CurrentRow(), column, 0});
}

void WorksheetPanel::ReturnTo(int row, int column) {
    MoveTo(row, column);
    showCurrentCell();
    entryLine_->setFocus(Qt::OtherFocusReason);
}

void WorksheetPanel::InsertRow() {
    const int row = CurrentRow();
    const int column = CurrentColumn();
    // The new model row goes in at the current row's index, pushing the current row down; MoveTo
    // then returns the current cell to the same worksheet row, which is now the inserted one.
    model_->InsertRow(modelRow(row));
    MoveTo(row, column);
    // The bar's maximum follows Rows(), which now includes the new row.
    scrollBar_->setMaximum(Rows());
    entryLine_->setFocus(Qt::OtherFocusReason);
    selectCurrentCell();
    showCurrentCell();
}

void WorksheetPanel::RemoveRow() {
    // The worksheet keeps one data row: the last one is emptied instead.
    model_->RemoveRow(modelRow(CurrentRow()));
    scrollBar_->setMaximum(Rows());
    selectCurrentCell();
    showCurrentCell();
}

void WorksheetPanel::GoToFirstCell() {
    MoveTo(1, 0);
    showCurrentCell();
    selectCurrentCell();
}

void WorksheetPanel::ScrollToTop() {
    // The grid is set first, so it does not depend on the panel bar's change reaching onScrolled.
    grid_->verticalScrollBar()->setValue(0);
    scrollBar_->setValue(0);
}

void WorksheetPanel::LoadRows(const std::vector<cashflow::WorksheetRow>& rows) {
    model_->Load(rows);
    GoToFirstCell();
    // A worksheet read from a file is ready for NPV and FV even before a rate
    // is typed: they ask for the rate themselves.
    analysisButton(Analysis::Npv)->setEnabled(true);
    analysisButton(Analysis::Fv)->setEnabled(true);
}

void WorksheetPanel::ClearCells() {
    model_->ClearCells();
    // Scrolling up before the move makes row 1 visible.
    grid_->verticalScrollBar()->setValue(0);
    MoveTo(1, 0);
    selectCurrentCell();
    // The grid's own reactions may not run when row 1 was already current.
    onSelectionChanged();
    // The entry line is cleared last because onSelectionChanged has just written the cell's text
    // into it.
    entryLine_->clear();
}

void WorksheetPanel::DisableCommands() {
    // Disabling Irr also resets onEntryFocused's first-visit check, so the next focus on the entry
    // line enables everything again.
    for (QPushButton* button : analysisButtons_)
        button->setEnabled(false);
    insertRowButton_->setEnabled(false);
    removeRowButton_->setEnabled(false);
}

bool WorksheetPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != entryLine_)
        return QGroupBox::eventFilter(watched, event);
    // A focus-in event enables the commands and is still passed on to the line edit.
    if (event->type() == QEvent::FocusIn) {
        onEntryFocused();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                onEnter();
                // Enter and the arrow keys are consumed, so the line edit never sees them.
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                onArrow(key->key() == Qt::Key_Down);
                return true;
            case Qt::Key_Left:
            case Qt::Key_Right:
                // Alt+Right reaches the row's count ("x"), Alt+Left its
                // amount; plain Left and Right move in the text.
                if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
                    break;
                onColumnKey(key->key() == Qt::Key_Right);
                return true;
            default:
                break;
        }
        // A typed character that the current column refuses, such as a minus in the count column,
        // is dropped; keys for which TypedCharacter gives nothing, and accepted characters, go on
        // to the line edit.
        const std::optional<QChar> typed = TypedCharacter(*key);
        if (typed && !cashflow::AcceptsWorksheetCharacter(QString(*typed).toStdString(),
                                                          CurrentColumn(), forms()))
            return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace quorvex
