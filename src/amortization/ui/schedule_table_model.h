#pragma once
// The lines of the amortization table view, as a table model: one line per
// payment and per sub-total, six cells each (No, Date, Interest, Principal,
// Payment, Balance). The texts of all lines share one character buffer, so a
// schedule of a hundred thousand payments takes a few megabytes and shows at
// once; each cell becomes a QString only when the view paints it.

#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;
    using Line = std::array<std::string, kColumns>;

    // Starts with one empty line below the headings, as the view shows before
    // its first filling.
    explicit ScheduleTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Filling: BeginFill empties the table down to its headings, Append adds
    // lines in order, EndFill lets the views see the lines appended since.
    // Lines appended before a failure stay when EndFill still runs.
    void BeginFill();
    void Append(const Line& line);
    void EndFill();

    // A cell's text; row and column as the view counts them.
    std::string_view Cell(int row, int column) const;

private:
    void appendNow(const Line& line);

    // Every cell's text one after another; cell c of line r spans
    // cellStarts_[r * kColumns + c] up to the next start.
    std::string text_;
    std::vector<std::uint32_t> cellStarts_;
    int lines_ = 0;
    bool filling_ = false;
};

}  // namespace quorvex
