#pragma once
// An entry box that edits the selected cell of a grid. The grid's cells are
// not typed into: the box shows the current cell's text, and every change of
// the box's text goes into that cell through the grid's model (Qt::EditRole).
// A window may convert on the way: the worksheet edits a "(250.00)" amount as
// "-250.00" and stores what is typed in its money form.

#include <QObject>
#include <QString>
#include <functional>

class QAbstractItemView;
class QLineEdit;

namespace quorvex {

class GridCellEntry : public QObject {
    Q_OBJECT

public:
    // A cell's text as the box shows it, and the box's text as the cell in
    // `column` stores it. Both default to the text as it is.
    struct Conversions {
        std::function<QString(const QString& cell)> toEntry;
        std::function<QString(const QString& entry, int column)> toCell;
    };

    GridCellEntry(QLineEdit* entry, QAbstractItemView* grid, Conversions conversions = {});

    // The current cell's text as stored; "" when no cell is current.
    QString CurrentCellText() const;
    // The box shows the current cell (converted for the box); like any change
    // of the box's text, that goes back into the cell as the cell stores it.
    void ShowCurrentCell();
    // Empties the box and leaves the cell as it is.
    void ClearEntryOnly();

private:
    void onEntryChanged(const QString& text);

    QLineEdit* entry_;
    QAbstractItemView* grid_;
    Conversions conversions_;
    bool clearing_ = false;
};

}  // namespace quorvex
