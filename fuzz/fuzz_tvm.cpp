// The Cash Flow panel's solver over any field texts.
//
// Input: a choice byte, then the six field texts one a line (annual rate,
// present value, future value, periods, payment, the worksheet's rate). The
// choice picks the figure to solve for (low three bits, taken modulo 5), the
// timing (bit 3), the term (bits 4 and 5) and the day basis (bits 6 and 7,
// modulo 3).
//
// Properties: reading and solving fail only with a calculation error; a solved
// figure is one of the result lines the box can show, with an empty line only
// when the rate was asked over fractions of periods; a periods figure carried
// to another term is a number text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/number_text.h"
#include "fuzz_support.h"
#include "tvm/period_conventions.h"
#include "tvm/tvm_solver.h"

using namespace quorvex;
using namespace quorvex::fuzz;
using namespace quorvex::tvm;

namespace {

constexpr std::array<std::string_view, 7> kLineStarts = {
    "Rate = ",    "Check input.",  "Present value = ", "Future value = ",
    "Periods = ", "Review input.", "Payment per ",
};

bool IsResultLine(std::string_view line) {
    for (std::string_view start : kLineStarts) {
        if (line.starts_with(start)) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    const auto target = static_cast<SolveFor>((input.choice & 7) % 5);
    const Timing timing = (input.choice & 8) != 0 ? Timing::Advance : Timing::Arrear;
    const Term term = kEveryTerm[(input.choice >> 4) & 3];
    const DayBasis basis = kEveryDayBasis[(input.choice >> 6) % 3];
    const int periodsPerYear = PeriodsPerYear(term, basis);

    const auto fields = Fields(input.rest, 6);
    SolverFieldTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = fields[i];
    }

    const Term otherTerm = term == Term::Daily ? Term::Annual : Term::Daily;
    if (const auto converted =
            ConvertPeriodsText(texts[3], periodsPerYear, PeriodsPerYear(otherTerm, basis))) {
        Require(IsNumberText(*converted), "a converted periods figure is a number",
                Quoted(*converted));
    }

    try {
        const SolverInputs inputs = ReadSolverFields(texts, periodsPerYear, timing);
        const SolveResult result = Solve(target, inputs, term);
        if (result.fractionsOfPeriods) {
            Require(target == SolveFor::Rate && result.line.empty(),
                    "only a rate asks for whole periods", result.line);
        } else {
            Require(IsResultLine(result.line), "a solved figure is a result line",
                    Quoted(result.line));
        }
    } catch (const CalcError&) {
        // A message for the user: the figures cannot be read or solved.
    }
    return 0;
}
