#pragma once
// The worksheet's analyses behind one entry point: the window's five buttons
// and quorvex-calc's worksheet commands both ask RunAnalysis, so the same rows,
// rate and term give the same answer in both.
//
// IRR, NPV and FV read the worksheet first (worksheet.h) and fill in the cells
// the reading fills in; the undiscounted total and the payback table work on
// the row texts as they stand.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cashflow/payback_table.h"
#include "cashflow/worksheet.h"
#include "core/locale.h"
#include "tvm/period_conventions.h"

namespace quorvex::cashflow {

enum class Analysis { Irr, Npv, Fv, Total, Payback };
inline constexpr std::array<Analysis, 5> kAnalyses = {Analysis::Irr, Analysis::Npv, Analysis::Fv,
                                                      Analysis::Total, Analysis::Payback};

// The worksheet's rate per period from its annual rate in percent as typed in
// `forms`: a text of length zero is 0. Throws CalcError when the text is no
// number.
double WorksheetRatePerPeriod(const std::string& annualPercent, int periodsPerYear,
                              const Locale& forms = Locale::UnitedStates());

struct AnalysisInputs {
    std::span<const WorksheetRow> rows;
    // NPV, FV and the payback table discount at this rate per period.
    double ratePerPeriod = 0;
    // The payback table's periods are of this term (its heading says which).
    tvm::Term term = tvm::Term::Monthly;
    // IRR's rate per period times this is the annual rate shown.
    int periodsPerYear = 12;
    // The forms the rows are read in and the lines and the table written in:
    // the user's in the window, the United States forms for a script.
    Locale forms = Locale::UnitedStates();
};

struct AnalysisResult {
    // The cells the worksheet's reading filled in, to be written into the
    // grid whatever else happened.
    std::vector<CellWrite> writes;
    // Why the worksheet could not be read or the answer not be worked out,
    // as the user reads it. When IRR, NPV or FV could not read the worksheet
    // there is still a `line`: the zero answer.
    std::optional<std::string> failure;
    // IRR found flows all of one sign (kNeedBothSignsText); `line` is the zero rate.
    bool needBothSigns = false;
    // The result line of IRR, NPV, FV and the total.
    std::optional<std::string> line;
    // The payback table.
    std::optional<PaybackTable> payback;
};

AnalysisResult RunAnalysis(Analysis analysis, const AnalysisInputs& inputs);

}  // namespace quorvex::cashflow
