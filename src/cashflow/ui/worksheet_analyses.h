#pragma once
// The worksheet's five analysis buttons: IRR, NPV, FV, the undiscounted total
// and the payback table. Each starts with the solver's reading of the fields,
// asks the one entry point of the analyses (cashflow/analysis.h) about the
// worksheet's rows and rate, and writes one line into the result box (the
// payback table instead fills its own grid).

#include <optional>

#include "cashflow/analysis.h"
#include "cashflow/payback_table.h"
#include "widgets/result_box.h"

namespace quorvex {

class PaybackView;
class Platform;
class PeriodOptions;
class SolverCommands;
class WorksheetPanel;

class WorksheetAnalyses {
public:
    WorksheetAnalyses(Platform& platform, SolverCommands& solver, PeriodOptions& options,
                      WorksheetPanel& worksheet, ResultBox* resultBox, PaybackView& paybackView);

    void Run(cashflow::Analysis analysis);
    // The inputs the analyses read: the worksheet's rows, rate and the
    // solver's term; nothing, after the solver showed why, when its fields
    // cannot be read.
    std::optional<cashflow::AnalysisInputs> ReadInputs();
    // The payback table on show, for export; nullptr when none is shown.
    const cashflow::PaybackTable* shownPayback() const;

private:
    // IRR, NPV and FV: writes back the cells the reading filled in, shows the
    // line (the zero answer after a worksheet that could not be read) and goes
    // back to the user's cell.
    void flowAnalysis(cashflow::Analysis analysis, const cashflow::AnalysisInputs& inputs);
    void total(const cashflow::AnalysisInputs& inputs);
    void payback(const cashflow::AnalysisInputs& inputs);
    // The failure's description, then the line, as far as the result has them.
    void showResult(const cashflow::AnalysisResult& result);

    Platform& platform_;
    SolverCommands& solver_;
    PeriodOptions& options_;
    WorksheetPanel& worksheet_;
    ResultBox* resultBox_;
    PaybackView& paybackView_;
};

}  // namespace quorvex
