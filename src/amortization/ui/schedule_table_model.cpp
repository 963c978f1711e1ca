#include "amortization/ui/schedule_table_model.h"

#include <QColor>
#include <optional>
#include <variant>

#include "core/calc_error.h"
#include "widgets/control_style.h"

namespace quorvex {

namespace {

// The amounts read best lined up on their decimal points.
bool IsAmountColumn(int column) {
    return column >= 2;
}

// A payment row or sub-total as a line of the view.
amortization::ViewEntry LineOf(const amortization::ScheduleItem& item) {
    if (const auto* row = std::get_if<amortization::ScheduleRow>(&item))
        return *row;
    return std::get<amortization::SubTotal>(item);
}

}  // namespace

ScheduleTableModel::ScheduleTableModel(QObject* parent, const Locale& forms)
    : QAbstractTableModel(parent), forms_(forms) {}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return blankLine_ ? 1 : static_cast<int>(entries_.size());
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

std::string ScheduleTableModel::Cell(int row, int column) const {
    if (row < 0 || static_cast<std::size_t>(row) >= entries_.size())
        return {};
    const Entry& entry = entries_[static_cast<std::size_t>(row)];
    return amortization::ViewCellText(entry.line, termRates_[entry.termRate], column, forms_);
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
        case Qt::DisplayRole: {
            const std::string cell = Cell(index.row(), index.column());
            // UTF-8: money symbols and grouping spaces of other forms.
            return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(IsAmountColumn(index.column())
                                           ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // The number column stays fixed in the grey of the headings.
            if (index.column() == 0)
                return kLightGrey;
            return {};
        default:
            return {};
    }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(amortization::kViewHeadings[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(IsAmountColumn(section) ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

void ScheduleTableModel::ForEachItem(const amortization::ScheduleSink& sink) const {
    // Unused terms gave rate texts but no rows; only the terms that have rows
    // are handed on.
    std::optional<std::uint8_t> term;
    for (const Entry& entry : entries_) {
        if (const auto* row = std::get_if<amortization::ScheduleRow>(&entry.line)) {
            if (term != entry.termRate) {
                term = entry.termRate;
                sink(amortization::TermStart{row->term, termRates_[entry.termRate]});
            }
            sink(*row);
        } else {
            sink(std::get<amortization::SubTotal>(entry.line));
        }
    }
}

void ScheduleTableModel::BeginFill() {
    beginResetModel();
    filling_ = true;
    blankLine_ = false;
    entries_.clear();
    termRates_.clear();
}

void ScheduleTableModel::Append(const amortization::ScheduleItem& item) {
    if (const auto* start = std::get_if<amortization::TermStart>(&item)) {
        // Past 256 terms the indexes would wrap; a schedule has seven.
        if (termRates_.size() > UINT8_MAX)
            throw CalcError("Overflow.");
        termRates_.push_back(start->rateText);
        return;
    }
    const amortization::ViewEntry line = LineOf(item);
    amortization::CheckViewEntry(line);
    if (filling_) {
        appendNow(line);
        return;
    }
    if (blankLine_) {
        // The first line replaces the empty one.
        beginResetModel();
        blankLine_ = false;
        appendNow(line);
        endResetModel();
        return;
    }
    const int row = static_cast<int>(entries_.size());
    beginInsertRows(QModelIndex(), row, row);
    appendNow(line);
    endInsertRows();
}

void ScheduleTableModel::EndFill() {
    if (!filling_)
        return;
    filling_ = false;
    endResetModel();
}

void ScheduleTableModel::appendNow(const amortization::ViewEntry& line) {
    // A line before any term start has no rate text; it gets an empty one.
    if (termRates_.empty())
        termRates_.emplace_back();
    entries_.push_back(Entry{line, static_cast<std::uint8_t>(termRates_.size() - 1)});
}

}  // namespace quorvex
