#pragma once
// The "Irregular Cash Flow" panel: a view of the worksheet session (its rows
// and its rate), the entry line through which every cell is edited, and the
// rate field and buttons of the worksheet analyses.
//
// The panel numbers rows as the user sees them, from 1 (row 1 is period 0),
// as the rules of Enter and the arrow keys do (worksheet_moves.h): the grid's
// heading row counts as row 0, so `Rows()` counts it too. The session and its
// table model number data rows from 0; `modelRow` is where the two meet.

#include <QGroupBox>
#include <array>
#include <vector>

#include "cashflow/analysis.h"
#include "cashflow/worksheet.h"
#include "cashflow/worksheet_moves.h"
#include "cashflow/worksheet_session.h"
#include "core/locale.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableView;

namespace quorvex {

class GridCellEntry;
class Platform;
class WorksheetTableModel;

// The worksheet's analyses, one button each.
using cashflow::Analysis;
using cashflow::kAnalyses;

class WorksheetPanel : public QGroupBox {
    Q_OBJECT

public:
    // Rows of the grid at start, including its heading row.
    static constexpr int kGridRows = cashflow::WorksheetSession::kStartRows + 1;

    WorksheetPanel(Platform& platform, QWidget* parent);

    // The line through which the current cell is edited.
    QLineEdit* entryLine() const { return entryLine_; }
    // "Period n" beside the entry line.
    QLabel* periodLabel() const { return periodLabel_; }
    QTableView* grid() const { return grid_; }
    WorksheetTableModel& model() const { return *model_; }
    // The rows and the rate the panel shows.
    const cashflow::WorksheetSession& session() const { return session_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    QPushButton* insertRowButton() const { return insertRowButton_; }
    QPushButton* removeRowButton() const { return removeRowButton_; }
    QLabel* rateLabel() const { return rateLabel_; }
    // The annual rate the analyses discount at.
    QLineEdit* rateField() const { return rateField_; }
    QPushButton* analysisButton(Analysis analysis) const {
        return analysisButtons_.at(static_cast<std::size_t>(analysis));
    }

    // Whether the rate field holds a rate: NPV, FV and the payback table need one.
    bool HasRate() const;

    // The grid's start-up set-up: rows, column widths, headings, the current
    // cell; the grid's own reactions stay silent meanwhile.
    void SetUpGrid();

    // Rows including the heading row; the data rows are 1 .. Rows() - 1.
    int Rows() const;
    // The worksheet's current cell in worksheet numbering, and moving it (which
    // shows the cell in the entry line and gives the entry line the focus).
    int CurrentRow() const;
    int CurrentColumn() const;
    void MoveTo(int row, int column);
    // Moves to the cell and shows it in the entry line even when the move
    // changed nothing, with the focus in the entry line.
    void ReturnTo(int row, int column);
    // The first visible data row.
    int TopRow() const;
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // The texts of every data row, in order, for the analyses.
    const std::vector<cashflow::WorksheetRow>& DataRows() const { return session_.Rows(); }
    // Writes the texts an analysis filled in.
    void Apply(const std::vector<cashflow::CellWrite>& writes);

    // Entry-line commands.
    void InsertRow();
    void RemoveRow();

    // Row 1's amount becomes the current cell, shown in the entry line and
    // selected.
    void GoToFirstCell();
    // Shows the grid from its first row.
    void ScrollToTop();
    // Puts the rows' cell texts into the data rows in order (rows past the
    // list are emptied), goes to the first cell and enables NPV and FV.
    void LoadRows(const std::vector<cashflow::WorksheetRow>& rows);

    // Empties every cell and the entry line and goes back to row 1 at the top.
    void ClearCells();
    // Disables the analysis and row buttons until the entry line's next visit.
    void DisableCommands();

signals:
    // The rate field took the focus.
    void fieldFocused(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntry();
    void buildGrid();
    QPushButton* makeRowButton(const QString& caption, int place);
    void buildAnalysisColumn();
    void wireReactions();

    void onCurrentCellChanged();
    void onSelectionChanged();
    void onGridClicked();
    void onScrolled(int value);
    void onEntryFocused();
    // Enables NPV and FV exactly when there is a rate.
    void followRate();
    // Enter and the arrow keys.
    void onEnter();
    void onArrow(bool down);
    // Alt+Left and Alt+Right: the amount or the count of the current row.
    void onColumnKey(bool right);
    bool entryIsAcceptable();
    // Carries out where Enter or an arrow key takes the current cell.
    void applyMove(const cashflow::WorksheetMove& move);
    void showCurrentCell();
    void selectCurrentCell();
    void scrollBy(int rows);
    // The user's forms, in which the cells are typed, stored and read.
    const Locale& forms() const;
    // The model's row (from 0) of a worksheet row (from 1).
    static int modelRow(int row) { return row - 1; }

    Platform& platform_;
    cashflow::WorksheetSession session_;
    bool settingUp_ = false;
    QLineEdit* entryLine_ = nullptr;
    QLabel* periodLabel_ = nullptr;
    QTableView* grid_ = nullptr;
    WorksheetTableModel* model_ = nullptr;
    GridCellEntry* cellEntry_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QPushButton* insertRowButton_ = nullptr;
    QPushButton* removeRowButton_ = nullptr;
    QLabel* rateLabel_ = nullptr;
    QLineEdit* rateField_ = nullptr;
    // In the order of Analysis.
    std::array<QPushButton*, 5> analysisButtons_{};
};

}  // namespace quorvex
