/*
 * Runs the worksheet's analyses for the buttons. Run first gathers the inputs through ReadInputs
 * and stops if the solver's fields cannot be read. It then routes IRR, NPV and FV, Total, and
 * Payback to their handlers, and each handler calls cashflow::RunAnalysis with the same inputs.
 * showResult reports a failure, beeps and warns when the flows need both signs, and writes the
 * result line. The handlers differ in where they leave the current cell, and Payback alone checks
 * for a rate and fills its grid.
 */
#include "cashflow/ui/worksheet_analyses.h"

#include <QLineEdit>

#include "cashflow/internal_rate.h"
#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_panel.h"
#include "core/calc_error.h"
#include "tvm/ui/period_options.h"
#include "tvm/ui/solver_commands.h"
#include "widgets/platform.h"

namespace quorvex {

namespace {

// Built from pointer and length, because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

WorksheetAnalyses::WorksheetAnalyses(Platform& platform, SolverCommands& solver,
                                     PeriodOptions& options, WorksheetPanel& worksheet,
                                     ResultBox* resultBox, PaybackView& paybackView)
    : platform_(platform),
      solver_(solver),
      options_(options),
      worksheet_(worksheet),
      resultBox_(resultBox),
      paybackView_(paybackView) {}

std::optional<cashflow::AnalysisInputs> WorksheetAnalyses::ReadInputs() {
    cashflow::AnalysisInputs inputs;
    inputs.rows = worksheet_.DataRows();
    inputs.term = options_.term();
    inputs.forms = platform_.RegionalForms();
    try {
        // A field the solver cannot read stops the analyses too.
        inputs.periodsPerYear = solver_.ReadSolverFields().periodsPerYear;
        inputs.ratePerPeriod = cashflow::WorksheetRatePerPeriod(
            worksheet_.session().RateText(), inputs.periodsPerYear, inputs.forms);
    } catch (const CalcError& error) {
        // The solver shows the calculation error's description; the empty return makes Run do
        // nothing further.
        solver_.ShowFailure(error.what());
        return std::nullopt;
    }
    return inputs;
}

void WorksheetAnalyses::Run(cashflow::Analysis analysis) {
    const std::optional<cashflow::AnalysisInputs> read = ReadInputs();
    if (!read)
        return;
    const cashflow::AnalysisInputs& inputs = *read;
    switch (analysis) {
        case cashflow::Analysis::Irr:
        case cashflow::Analysis::Npv:
        case cashflow::Analysis::Fv:
            flowAnalysis(analysis, inputs);
            break;
        case cashflow::Analysis::Total:
            total(inputs);
            break;
        case cashflow::Analysis::Payback:
            payback(inputs);
            break;
    }
}

void WorksheetAnalyses::showResult(const cashflow::AnalysisResult& result) {
    // The three parts are independent, so one result can show a failure, the both-signs warning
    // and a line, in that order.
    if (result.failure)
        solver_.ShowFailure(result.failure->c_str());
    if (result.needBothSigns) {
        platform_.Beep();
        platform_.ShowMessage(Text(cashflow::kNeedBothSignsText),
                              Text(cashflow::kNeedBothSignsTitle), MessageIcon::Exclamation,
                              MessageButtons::Ok);
    }
    if (result.line)
        resultBox_->setText(QString::fromStdString(*result.line));
}

void WorksheetAnalyses::flowAnalysis(cashflow::Analysis analysis,
                                     const cashflow::AnalysisInputs& inputs) {
    // Saved before the writes are applied, so the user's cell can be restored once the result is
    // shown.
    const int row = worksheet_.CurrentRow();
    const int column = worksheet_.CurrentColumn();
    const cashflow::AnalysisResult result = cashflow::RunAnalysis(analysis, inputs);
    worksheet_.Apply(result.writes);
    showResult(result);
    worksheet_.ReturnTo(row, column);
}

const cashflow::PaybackTable* WorksheetAnalyses::shownPayback() const {
    return paybackView_.shownTable();
}

void WorksheetAnalyses::total(const cashflow::AnalysisInputs& inputs) {
    showResult(cashflow::RunAnalysis(cashflow::Analysis::Total, inputs));
    // Total leaves the current cell on the second column of row Rows() - 1.
    worksheet_.MoveTo(worksheet_.Rows() - 1, 1);
}

void WorksheetAnalyses::payback(const cashflow::AnalysisInputs& inputs) {
    // Without a worksheet rate nothing is computed; the user is told and focus goes to the rate
    // field.
    if (!worksheet_.HasRate()) {
        platform_.ShowMessage(Text(cashflow::kEnterRateText), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
        worksheet_.rateField()->setFocus(Qt::OtherFocusReason);
        return;
    }

    // The busy pointer covers only the computation and filling the grid, and is cleared before
    // showResult so any message box appears with the normal pointer.
    platform_.SetBusyPointer(true);
    cashflow::AnalysisResult result = cashflow::RunAnalysis(cashflow::Analysis::Payback, inputs);
    // The grid is filled only when the result carries a table; otherwise it keeps whatever it
    // showed before.
    if (result.payback)
        paybackView_.ShowTable(std::move(*result.payback));
    platform_.SetBusyPointer(false);
    showResult(result);
    worksheet_.MoveTo(worksheet_.Rows() - 1, 1);
}

}  // namespace quorvex
