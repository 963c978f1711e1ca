#include "amortization/ui/schedule_table_model.h"

#include <QColor>

#include "core/calc_error.h"
#include "widgets/control_style.h"

namespace quorvex {

namespace {

constexpr std::array<const char*, ScheduleTableModel::kColumns> kHeadings = {
    "No", "Date", "Interest", "Principal", "Payment", "Balance"};

// The amounts read best lined up on their decimal points.
bool IsAmountColumn(int column) {
    return column >= 2;
}

}  // namespace

ScheduleTableModel::ScheduleTableModel(QObject* parent) : QAbstractTableModel(parent) {
    cellStarts_.push_back(0);
    appendNow(Line{});
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lines_;
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

std::string_view ScheduleTableModel::Cell(int row, int column) const {
    if (row < 0 || row >= lines_ || column < 0 || column >= kColumns)
        return {};
    const auto cell = static_cast<std::size_t>(row * kColumns + column);
    const std::uint32_t start = cellStarts_[cell];
    return std::string_view(text_).substr(start, cellStarts_[cell + 1] - start);
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
        case Qt::DisplayRole: {
            const std::string_view cell = Cell(index.row(), index.column());
            return QString::fromLatin1(cell.data(), static_cast<qsizetype>(cell.size()));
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
        return QString::fromLatin1(kHeadings[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(IsAmountColumn(section) ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

void ScheduleTableModel::BeginFill() {
    beginResetModel();
    filling_ = true;
    text_.clear();
    cellStarts_.assign(1, 0);
    lines_ = 0;
}

void ScheduleTableModel::Append(const Line& line) {
    if (filling_) {
        appendNow(line);
        return;
    }
    beginInsertRows(QModelIndex(), lines_, lines_);
    appendNow(line);
    endInsertRows();
}

void ScheduleTableModel::EndFill() {
    if (!filling_)
        return;
    filling_ = false;
    endResetModel();
}

void ScheduleTableModel::appendNow(const Line& line) {
    for (const std::string& cell : line) {
        text_ += cell;
        // Past four gigabytes of text the offsets would wrap; no schedule the
        // window accepts comes near it.
        if (text_.size() > UINT32_MAX)
            throw CalcError("Overflow.");
        cellStarts_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    ++lines_;
}

}  // namespace quorvex
