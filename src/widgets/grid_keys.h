#pragma once
// The keyboard's way into a grid whose cells are edited through an entry box
// beside it (GridCellEntry). With the focus in the grid, the arrow keys move
// the current cell as usual; F2 or Enter goes to the entry box to edit the
// cell, and a typed character goes there too and starts a new text for the
// cell, as in a spreadsheet. With the focus in the entry box, the cells
// around can be reached without leaving it: Alt+Left and Alt+Right move a
// column, and, where the window gives the arrows no rule of its own, Up and
// Down move a row. A move keeps the entry box's text selected, so typing
// replaces the next cell's text.

#include <QObject>
#include <QString>

class QAbstractItemView;
class QLineEdit;

namespace quorvex {

// The keys above in a user's words, for the keyboard map.
inline const QString kGridKeysSummary = QStringLiteral(
    "In a grid edited through the entry box above it (the worksheet, the subsequent "
    "terms): the arrow keys move the current cell; F2, Enter or a typed figure edits it in "
    "the entry box. In the entry box, Alt+Left and Alt+Right move to the cell beside; in "
    "the subsequent terms Up and Down move to the cell above or below.");

class GridKeys : public QObject {
    Q_OBJECT

public:
    // Which keys of the entry box move the current cell: a window whose
    // entry box has rules of its own for the moves keeps them.
    enum class EntryMoves { None, AltArrowsAndUpDown };

    GridKeys(QAbstractItemView* grid, QLineEdit* entry, EntryMoves entryMoves);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onGridKey(QEvent* event);
    bool onEntryKey(QEvent* event);
    void moveBy(int rows, int columns);

    QAbstractItemView* grid_;
    QLineEdit* entry_;
    EntryMoves entryMoves_;
};

}  // namespace quorvex
