/*
 * Runs one of five worksheet analyses and gathers the outcome into an AnalysisResult, so a
 * CalcError never escapes. IRR, NPV and FV first read the rows into a Worksheet. A failed reading
 * leaves the failure text and a zero answer line; a good one hands on the cells it filled before
 * the answer is worked out. The total and the payback table work on the raw rows.
 */
#include "cashflow/analysis.h"

#include "cashflow/flow_values.h"
#include "cashflow/internal_rate.h"
#include "core/calc_error.h"
#include "tvm/tvm_solver.h"

namespace quorvex::cashflow {

namespace {

// The line a flow analysis shows when the worksheet could not be read.
std::string ZeroLine(Analysis analysis, const Locale& forms) {
    switch (analysis) {
        case Analysis::Irr:
            return IrrLine(0, forms);
        case Analysis::Npv:
            return PresentValueLine(Currency(), forms);
        default:
            return FutureValueLine(Currency(), forms);
    }
}

std::string FlowLine(Analysis analysis, const Worksheet& sheet, const AnalysisInputs& in,
                     AnalysisResult& result) {
    switch (analysis) {
        case Analysis::Irr: {
            const IrrResult irr = InternalRateOfReturn(sheet, in.periodsPerYear, in.forms);
            result.needBothSigns = irr.needBothSigns;
            return irr.line;
        }
        case Analysis::Npv:
            return PresentValueLine(NetPresentValue(sheet, in.ratePerPeriod), in.forms);
        default:
            return FutureValueLine(FutureValue(sheet, in.ratePerPeriod), in.forms);
    }
}

// IRR, NPV and FV: the worksheet read, its fillings kept, then the answer.
void FlowAnalysis(Analysis analysis, const AnalysisInputs& in, AnalysisResult& result) {
    Worksheet sheet;
    try {
        // The sheet is declared before the try so it outlives it; when reading fails,
        // result.writes stays empty.
        sheet = ReadWorksheet(in.rows, in.forms);
    } catch (const CalcError& error) {
        result.failure = error.what();
        result.line = ZeroLine(analysis, in.forms);
        return;
    }
    // The fillings are copied before FlowLine runs, so they stay in the result even if the answer
    // then throws and RunAnalysis's catch takes over.
    result.writes = sheet.writes;
    result.line = FlowLine(analysis, sheet, in, result);
}

}  // namespace

// For example, an annual "12" with 12 periods a year gives 12 / 12 / 100 = 0.01 per period.
double WorksheetRatePerPeriod(const std::string& annualPercent, int periodsPerYear,
                              const Locale& forms) {
    // Read as the solver reads its fields; the worksheet's rate is always a percentage.
    return tvm::SolverFieldValue(annualPercent, forms) / periodsPerYear / 100;
}

AnalysisResult RunAnalysis(Analysis analysis, const AnalysisInputs& in) {
    AnalysisResult result;
    try {
        switch (analysis) {
            case Analysis::Irr:
            case Analysis::Npv:
            case Analysis::Fv:
                FlowAnalysis(analysis, in, result);
                break;
            case Analysis::Total:
                result.line = UndiscountedTotalLine(UndiscountedTotal(in.rows, in.forms), in.forms);
                break;
            case Analysis::Payback:
                result.payback = Payback(in.rows, in.ratePerPeriod,
                                         tvm::UnitSingular(tvm::UnitLabel(in.term)), in.forms);
                break;
        }
    } catch (const CalcError& error) {
        result.failure = error.what();
    }
    return result;
}

}  // namespace quorvex::cashflow
