// The worksheet's table model over its session, and the entry box that edits
// a grid's current cell through such a model.

#include "cashflow/ui/worksheet_table_model.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

#include "widgets/grid_cell_entry.h"

namespace quorvex {
namespace {

using cashflow::WorksheetColumn;

class WorksheetTableModelTest : public ::testing::Test {
protected:
    // Declared before the model because members are built in declaration order and the model takes
    // the session when it is constructed.
    cashflow::WorksheetSession session;
    WorksheetTableModel model{session, nullptr};
};

TEST_F(WorksheetTableModelTest, ShowsTheSessionsRowsRightAligned) {
    session.Load({{"-1,000.00", ""}, {"300.00", "4"}});
    // Loading two rows leaves the session's kStartRows rows, so the model still reports that many;
    // row 5 is one of the emptied rows.
    EXPECT_EQ(model.rowCount(), cashflow::WorksheetSession::kStartRows);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "300.00");
    EXPECT_EQ(model.index(1, 1).data().toString(), "4");
    EXPECT_EQ(model.index(5, 1).data().toString(), "");
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Amount");
    // Column 1's header reads "x" and, like the cells, is aligned right and centred vertically.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "x");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

TEST_F(WorksheetTableModelTest, EditsGoToTheSessionAndAreToldToTheViews) {
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // setData on the model writes the text into the session and raises a single dataChanged.
    EXPECT_TRUE(model.setData(model.index(2, 1), QStringLiteral("3")));
    EXPECT_EQ(session.Cell(2, WorksheetColumn::Count), "3");
    EXPECT_EQ(changed.count(), 1);
    // Writing what the cell holds already changes nothing.
    model.SetCell(2, WorksheetColumn::Count, QStringLiteral("3"));
    EXPECT_EQ(changed.count(), 1);
    // One write through Apply raises one more dataChanged.
    model.Apply({{0, WorksheetColumn::Count, "1"}});
    EXPECT_EQ(session.Cell(0, WorksheetColumn::Count), "1");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(WorksheetTableModelTest, RowsInsertedAndRemovedAreToldToTheViews) {
    session.Load({{"1", ""}, {"2", ""}});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.InsertRow(1);
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first inserted row, here 1.
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(model.rowCount(), cashflow::WorksheetSession::kStartRows + 1);
    // The insertion pushes "2" from row 1 to row 2. Removing row 0 then leaves the inserted empty
    // row first and "2" second.
    EXPECT_EQ(model.index(2, 0).data().toString(), "2");
    model.RemoveRow(0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "");
    EXPECT_EQ(model.index(1, 0).data().toString(), "2");

    // The last row left is emptied, not removed.
    while (model.rowCount() > 1)
        model.RemoveRow(0);
    model.SetCell(0, WorksheetColumn::Amount, QStringLiteral("7"));
    const qsizetype removals = removed.count();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // With one row left, RemoveRow empties it: no rowsRemoved is raised, only one dataChanged, and
    // the row count stays 1.
    model.RemoveRow(0);
    EXPECT_EQ(removed.count(), removals);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "");
}

TEST_F(WorksheetTableModelTest, EntryBoxEditsTheCurrentCellThroughItsConversions) {
    QTableView grid;
    grid.setModel(&model);
    QLineEdit entry;
    // The first conversion turns a cell's text into what the box shows, here by wrapping it in
    // angle brackets. The second turns the box text and its column into what the cell stores, here
    // by appending the column number.
    GridCellEntry cellEntry(
        &entry, &grid,
        {[](const QString& cell) { return QStringLiteral("<") + cell + QStringLiteral(">"); },
         [](const QString& text, int column) { return text + QString::number(column); }});
    model.SetCell(3, WorksheetColumn::Count, QStringLiteral("5"));

    // No current cell: typing writes nothing.
    grid.selectionModel()->clearCurrentIndex();
    entry.setText(QStringLiteral("9"));
    EXPECT_EQ(session.Cell(0, WorksheetColumn::Amount), "");

    grid.setCurrentIndex(model.index(3, 1));
    // CurrentCellText gives the stored text without the first conversion.
    EXPECT_EQ(cellEntry.CurrentCellText(), "5");
    cellEntry.ShowCurrentCell();
    EXPECT_EQ(entry.text(), "<5>");
    // What the box shows goes back into the cell as the cell stores it.
    EXPECT_EQ(session.Cell(3, WorksheetColumn::Count), "<5>1");
    entry.setText(QStringLiteral("12"));
    EXPECT_EQ(session.Cell(3, WorksheetColumn::Count), "121");
    // ClearEntryOnly empties the box without writing to the cell, which keeps "121".
    cellEntry.ClearEntryOnly();
    EXPECT_EQ(entry.text(), "");
    EXPECT_EQ(session.Cell(3, WorksheetColumn::Count), "121");
}

}  // namespace
}  // namespace quorvex
