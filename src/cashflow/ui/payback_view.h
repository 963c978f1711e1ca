#pragma once
// The worksheet's payback table on screen: a grid of the periods and their
// cumulative present values, with the period unit and "CumPV" as headings. It
// holds the figures of the table it shows, for the export; a double click
// anywhere on it puts it away. Where it shows is the main window's choice.

#include <QAbstractTableModel>
#include <QTableView>

#include "cashflow/payback_table.h"

namespace quorvex {

// The lines of a payback table: the period left-aligned, the cumulative value
// right-aligned, the table's own headings above.
class PaybackTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const cashflow::PaybackTable& table() const { return table_; }
    void SetTable(cashflow::PaybackTable table);

private:
    cashflow::PaybackTable table_;
    bool filled_ = false;
};

class PaybackView : public QTableView {
    Q_OBJECT

public:
    explicit PaybackView(QWidget* parent);

    // Fills the grid with the table and shows it.
    void ShowTable(cashflow::PaybackTable table);
    // The table on show, for export; nullptr when the grid is hidden.
    const cashflow::PaybackTable* shownTable() const;
    const PaybackTableModel& tableModel() const { return *model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaybackTableModel* model_;
};

}  // namespace quorvex
