#pragma once
// The solve buttons of the "Cash Flow" panel: read the fields with their signs,
// solve for the missing figure, and write the answer line into the result box.
// The worksheet's analysis buttons start with the same reading of the fields.

#include <functional>

#include "tvm/ui/cash_flow_panel.h"

class QWidget;

namespace quorvex {

class PeriodOptions;
class Platform;

class SolverCommands {
public:
    // Reads a field outside the panel that every command reads after the
    // panel's own, at the periods per year: the worksheet's rate, which stops
    // the solve buttons too when it is no number. Throws CalcError for that.
    using FurtherField = std::function<void(int periodsPerYear)>;

    // `paybackTable` is hidden at the start of every command; `percentScale`
    // divides the typed annual rate.
    SolverCommands(Platform& platform, PeriodOptions& options, CashFlowPanel& panel,
                   QWidget* paybackTable, int percentScale, FurtherField furtherField);

    // Hides the payback table, works the periods per year out again and reads
    // the five fields in the user's forms, then the further field. Throws CalcError when a field
    // is not a number.
    tvm::SolverInputs ReadSolverFields();

    // Solves for `figure` from the other fields and writes the answer line in
    // the user's forms.
    void Solve(SolverField figure);

    // A failed command: the description in a message box (OK, no icon).
    void ShowFailure(const char* description);

private:
    Platform& platform_;
    PeriodOptions& options_;
    CashFlowPanel& panel_;
    QWidget* paybackTable_;
    const int percentScale_;
    FurtherField furtherField_;
};

}  // namespace quorvex
