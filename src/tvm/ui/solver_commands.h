#pragma once
// The solve buttons of the "Cash Flow" panel: read the fields with their signs,
// solve for the missing figure, and write the answer line into the result box.
// The worksheet's analysis buttons start with the same reading of the fields.

#include "tvm/ui/cash_flow_panel.h"

class QLineEdit;
class QWidget;

namespace quorvex {

class PeriodOptions;
class Platform;

class SolverCommands {
public:
    // `worksheetRate` is the worksheet's rate field; `paybackTable` is hidden at
    // the start of every command; `percentScale` divides the typed annual rate.
    SolverCommands(Platform& platform, PeriodOptions& options, CashFlowPanel& panel,
                   QLineEdit* worksheetRate, QWidget* paybackTable, int percentScale);

    // Hides the payback table, works the periods per year out again and reads
    // the six fields. Throws CalcError when a field is not a number.
    tvm::SolverInputs ReadSolverFields();

    // Solves for `figure` from the other fields and writes the answer line.
    void Solve(SolverField figure);

    // A failed command: the description in a message box (OK, no icon).
    void ShowFailure(const char* description);

private:
    Platform& platform_;
    PeriodOptions& options_;
    CashFlowPanel& panel_;
    QLineEdit* worksheetRate_;
    QWidget* paybackTable_;
    const int percentScale_;
};

}  // namespace quorvex
