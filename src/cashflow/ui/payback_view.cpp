/*
 * A read-only, two-column grid over a payback table. The model holds one table and answers Qt's
 * row, column, cell and heading queries from it, while the view shows it on demand and hides it on
 * a double click. ShowTable swaps the table in through a model reset and then shows the widget.
 * shownTable reports the held table only while the widget is visible, so a hidden grid offers
 * nothing for export even though its model still keeps the last table.
 */
#include "cashflow/ui/payback_view.h"

#include <QEvent>
#include <QHeaderView>

#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/twips.h"

namespace quorvex {

int PaybackTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so any valid parent has no child rows.
    return parent.isValid() ? 0 : int(table_.lines.size());
}

int PaybackTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PaybackTableModel::data(const QModelIndex& index, int role) const {
    // Indexes past the held lines return an empty value rather than reading beyond the vector.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const cashflow::PaybackLine& line = table_.lines[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(index.column() == 0 ? line.period : line.cumulative);
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PaybackTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Until the first SetTable, the base class supplies the headings instead of the table's own.
    if (!filled_ || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(section == 0 ? table_.periodHeading : table_.valueHeading);
}

void PaybackTableModel::SetTable(cashflow::PaybackTable table) {
    // The table is replaced between begin and end of a reset, so attached views drop the old row
    // count before they read the new lines.
    beginResetModel();
    table_ = std::move(table);
    filled_ = true;
    endResetModel();
}

PaybackView::PaybackView(QWidget* parent)
    : QTableView(parent), model_(new PaybackTableModel(this)) {
    NameControl(this, QStringLiteral("PBGrid"));
    setAccessibleName(QStringLiteral("Payback table"));
    setModel(model_);
    SetGridRowHeight(this, 240);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    SetBackground(this, kWhite);
    setColumnWidth(0, TwipsToPixels(540));
    setColumnWidth(1, TwipsToPixels(1080));
    // The grid starts hidden and appears only through ShowTable.
    hide();
    // A double click anywhere on the table (a cell, the blank area below the
    // rows, the heading) puts it away, uncovering what lies beneath.
    for (QWidget* part : {static_cast<QWidget*>(this), viewport(), horizontalHeader()->viewport()})
        part->installEventFilter(this);
}

void PaybackView::ShowTable(cashflow::PaybackTable table) {
    model_->SetTable(std::move(table));
    show();
}

const cashflow::PaybackTable* PaybackView::shownTable() const {
    return isHidden() ? nullptr : &model_->table();
}

bool PaybackView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the double click, so the cell or heading under it does not act on it
    // as well.
    if (event->type() == QEvent::MouseButtonDblClick) {
        hide();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace quorvex
