#pragma once
// The lines of the amortization table view, as a table model: one line per
// payment and per sub-total, six cells each (No, Date, Interest, Principal,
// Payment, Balance). Each line is kept as the generator's figures, a few dozen
// bytes, and a cell's text is written only when the view asks for it, which it
// does for the cells it paints: a schedule of a hundred thousand payments shows
// at once and scrolls without delay.

#include <QAbstractTableModel>
#include <cstdint>
#include <string>
#include <vector>

#include "amortization/schedule.h"
#include "amortization/schedule_text.h"
#include "core/locale.h"

namespace quorvex {

class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = amortization::kViewColumns;

    // Starts with one empty line below the headings, as the view shows before
    // its first filling. The cells are written in `forms`.
    explicit ScheduleTableModel(QObject* parent = nullptr,
                                const Locale& forms = Locale::UnitedStates());

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Filling: BeginFill empties the table down to its headings, Append takes
    // the schedule's items in the order generated, EndFill lets the views see
    // the lines appended since. A term start gives no line; its rate text leads
    // the interest of its term's first row. Append throws the CalcError that
    // writing the item's texts would throw, before keeping it; the lines
    // appended before a failure stay when EndFill still runs.
    void BeginFill();
    void Append(const amortization::ScheduleItem& item);
    void EndFill();

    // A cell's text; row and column as the view counts them, "" outside.
    std::string Cell(int row, int column) const;

    // Hands the lines kept back to `sink` as the schedule's items, in order:
    // each payment row, with a term start carrying its rate text before the
    // first row of each term, and each sub-total. Nothing before the first
    // filling.
    void ForEachItem(const amortization::ScheduleSink& sink) const;

private:
    struct Entry {
        amortization::ViewEntry line;
        // The rate text of the line's term in termRates_.
        std::uint8_t termRate = 0;
    };

    void appendNow(const amortization::ViewEntry& line);

    Locale forms_;
    std::vector<Entry> entries_;
    // The rate texts of the term starts so far; a schedule has at most seven.
    std::vector<std::string> termRates_;
    // Before the first filling the view shows one empty line.
    bool blankLine_ = true;
    bool filling_ = false;
};

}  // namespace quorvex
