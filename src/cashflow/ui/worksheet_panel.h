#pragma once
// The "Irregular Cash Flow" panel: the worksheet of period amounts with their
// repeat counts, the entry line that edits its current cell, and the rate field
// and buttons of the worksheet analyses.
//
// Worksheet rows are numbered from 1 as the user sees them ("Period 1"); the
// grid's heading row is the table's header, so worksheet row n is table row n-1.

#include <QGroupBox>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace quorvex {

class WorksheetPanel : public QGroupBox {
    Q_OBJECT

public:
    // Rows of the grid including its heading row.
    static constexpr int kGridRows = 103;

    explicit WorksheetPanel(QWidget* parent);

    QLineEdit* Inputfield() const { return inputField_; }
    QLabel* Periodbox() const { return periodBox_; }
    QTableWidget* CFGrid() const { return grid_; }
    QScrollBar* VScroll1() const { return scrollBar_; }
    QPushButton* Gridbutton(int index) const { return gridButtons_.at(index); }
    QLabel* Thelabel5() const { return rateLabel_; }
    QLineEdit* Field5() const { return rateField_; }
    // Button(5)..Button(9): IRR, NPV, FV, Total, Payback.
    QPushButton* Button(int index) const { return buttons_.at(index - 5); }

    // The grid's start-up set-up: rows, column widths, headings, the current cell.
    void SetUpGrid();

private:
    void buildEntry();
    void buildGrid();
    void buildAnalysisColumn();

    QLineEdit* inputField_ = nullptr;
    QLabel* periodBox_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    std::array<QPushButton*, 2> gridButtons_{};
    QLabel* rateLabel_ = nullptr;
    QLineEdit* rateField_ = nullptr;
    std::array<QPushButton*, 5> buttons_{};
};

}  // namespace quorvex
