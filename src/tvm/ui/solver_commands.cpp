/*
 * Carries out the panel's solve commands: each reads the five fields and the further field, solves
 * for one figure, and then either writes the answer line into the result box or warns about
 * fractional periods. A CalcError from reading or solving ends up in a message box through
 * ShowFailure.
 */
#include "tvm/ui/solver_commands.h"

#include <QLineEdit>

#include "core/calc_error.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/platform.h"

namespace quorvex {

SolverCommands::SolverCommands(Platform& platform, PeriodOptions& options, CashFlowPanel& panel,
                               QWidget* paybackTable, int percentScale, FurtherField furtherField)
    : platform_(platform),
      options_(options),
      panel_(panel),
      paybackTable_(paybackTable),
      percentScale_(percentScale),
      furtherField_(std::move(furtherField)) {}

tvm::SolverInputs SolverCommands::ReadSolverFields() {
    paybackTable_->hide();
    // Recomputed before reading so the inputs carry the periods per year of the options selected
    // now.
    options_.RecomputePeriodsPerYear();
    tvm::SolverFieldTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = panel_.fields()[i]->text().toStdString();
    tvm::SolverInputs inputs =
        tvm::ReadSolverFields(texts, options_.periodsPerYear(), options_.Timing(), percentScale_,
                              platform_.RegionalForms());
    // Runs after the panel's fields, so a panel field that is no number throws before the further
    // field is read.
    if (furtherField_)
        furtherField_(inputs.periodsPerYear);
    return inputs;
}

void SolverCommands::Solve(SolverField figure) {
    try {
        const tvm::SolverInputs inputs = ReadSolverFields();
        const tvm::SolveResult result =
            tvm::Solve(figure, inputs, options_.term(), platform_.RegionalForms());
        // Periods that come out in fractions stop the command: a warning, then the focus goes back
        // to the periods field, and the result box keeps its earlier text.
        if (result.fractionsOfPeriods) {
            platform_.ShowMessage(QString::fromUtf8(tvm::kFractionsOfPeriodsText.data(),
                                                    qsizetype(tvm::kFractionsOfPeriodsText.size())),
                                  {}, MessageIcon::Exclamation, MessageButtons::Ok);
            panel_.field(SolverField::Periods)->setFocus(Qt::OtherFocusReason);
            return;
        }
        panel_.resultBox()->setText(QString::fromStdString(result.line));
    } catch (const CalcError& error) {
        ShowFailure(error.what());
    }
}

void SolverCommands::ShowFailure(const char* description) {
    platform_.ShowMessage(QString::fromUtf8(description), {}, MessageIcon::None,
                          MessageButtons::Ok);
}

}  // namespace quorvex
