#pragma once
// The worksheet's five analysis buttons: IRR, NPV, FV, the undiscounted total
// and the payback table. Each starts with the solver's reading of the fields,
// reads the worksheet, and writes one line into the result box (the payback
// table instead fills its own grid over the tape panel).

#include <string>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace quorvex {

class Platform;
class PeriodOptions;
class SolverCommands;
class WorksheetPanel;

class WorksheetAnalyses {
public:
    WorksheetAnalyses(Platform& platform, SolverCommands& solver, PeriodOptions& options,
                      WorksheetPanel& worksheet, QLineEdit* resultBox, QLabel* periodsLabel,
                      QTableWidget* paybackTable);

    // Button(5)..Button(9): IRR, NPV, FV, Total, Payback.
    void Run(int button);

private:
    void flowAnalysis(int button, double worksheetRate);
    void total();
    void payback(double worksheetRate);
    // After IRR, NPV and FV the worksheet goes back to the user's cell.
    void returnToCell(int row, int column);
    void showLine(const std::string& line);

    Platform& platform_;
    SolverCommands& solver_;
    PeriodOptions& options_;
    WorksheetPanel& worksheet_;
    QLineEdit* resultBox_;
    QLabel* periodsLabel_;
    QTableWidget* paybackTable_;
};

}  // namespace quorvex
