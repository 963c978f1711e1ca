#pragma once
// The worksheet's five analysis buttons: IRR, NPV, FV, the undiscounted total
// and the payback table. Each starts with the solver's reading of the fields,
// reads the worksheet, and writes one line into the result box (the payback
// table instead fills its own grid over the tape panel).

#include <functional>
#include <string>

#include "cashflow/payback_table.h"
#include "cashflow/ui/worksheet_panel.h"
#include "widgets/result_box.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace quorvex {

class Platform;
class PeriodOptions;
class SolverCommands;

class WorksheetAnalyses {
public:
    WorksheetAnalyses(Platform& platform, SolverCommands& solver, PeriodOptions& options,
                      WorksheetPanel& worksheet, ResultBox* resultBox, QLabel* periodsLabel,
                      QTableWidget* paybackTable);

    void Run(Analysis analysis);
    // The payback table on show, for export; nullptr when none is shown.
    const cashflow::PaybackTable* shownPayback() const;

private:
    // IRR, NPV and FV: reads the worksheet, writes back the counts it filled
    // in, shows the line that `answer` gives for the worksheet read (nullptr
    // when it could not be read) and goes back to the user's cell.
    void flowAnalysis(const std::function<std::string(const cashflow::Worksheet*)>& answer);
    std::string irrLine(const cashflow::Worksheet* sheet);
    void total();
    void payback(double worksheetRate);
    void showLine(const std::string& line);

    Platform& platform_;
    SolverCommands& solver_;
    PeriodOptions& options_;
    WorksheetPanel& worksheet_;
    ResultBox* resultBox_;
    QLabel* periodsLabel_;
    QTableWidget* paybackTable_;
    // The figures behind the grid while it is shown.
    cashflow::PaybackTable payback_;
};

}  // namespace quorvex
