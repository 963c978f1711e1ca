/*
 * Turns a `tvm` command line into one solve of the Cash Flow panel. TvmCommand reads the figure to
 * find from the positional words, then the period options and --due, then each given figure, which
 * is checked in the locale's forms and stored in United States form as the panel's field text. The
 * set of given figures must enable the panel's button for the target, checked through
 * tvm::EnabledSolveButtons. Only then are the texts read into solver inputs and solved, and the
 * solver's result line is printed.
 */
#include "cli/tvm_command.h"

#include <array>
#include <utility>

#include "cli/command_line.h"
#include "cli/period_options.h"
#include "core/calc_error.h"
#include "tvm/solve_buttons.h"
#include "tvm/tvm_solver.h"

namespace quorvex::cli {

namespace {

// In the order of the panel's fields and of tvm::SolveFor.
constexpr std::array<std::string_view, 5> kFigureOptions = {"--rate", "--pv", "--fv", "--periods",
                                                            "--pmt"};
// The words accepted after "solve" and the figure each names; ReadTarget both lists them in its
// errors and maps the given word through them.
constexpr std::array<std::pair<std::string_view, tvm::SolveFor>, 5> kTargets = {{
    {"rate", tvm::SolveFor::Rate},
    {"pv", tvm::SolveFor::PresentValue},
    {"fv", tvm::SolveFor::FutureValue},
    {"periods", tvm::SolveFor::Periods},
    {"pmt", tvm::SolveFor::Payment},
}};
constexpr std::string_view kDueOption = "--due";
// Four words for two timings: "end" and "beginning" are accepted as other spellings of arrear and
// advance.
constexpr std::array<std::pair<std::string_view, tvm::Timing>, 4> kTimings = {{
    {"arrear", tvm::Timing::Arrear},
    {"advance", tvm::Timing::Advance},
    {"end", tvm::Timing::Arrear},
    {"beginning", tvm::Timing::Advance},
}};
// Every option this command's Arguments accepts: the five figures, in the same spelling as
// kFigureOptions, then the two period options and --due.
constexpr std::array<std::string_view, 8> kOptions = {
    "--rate", "--pv", "--fv", "--periods", "--pmt", kTermsOption, kDaysOption, kDueOption};

// The figure's slot in kFigureOptions, and in `filled` and the field texts, which follow the same
// order; Index(SolveFor::Payment) picks "--pmt".
constexpr std::size_t Index(tvm::SolveFor figure) {
    return static_cast<std::size_t>(figure);
}

// The figure named by the positional words "solve <figure>".
tvm::SolveFor ReadTarget(const Arguments& line) {
    // At most two words: "solve" and the figure's name.
    line.RefuseWordsPast(2);
    const std::vector<std::string>& words = line.Positionals();
    const std::string figures = ChoiceWords<tvm::SolveFor>(kTargets, "|");
    if (words.empty() || !SameWord(words[0], "solve"))
        throw UsageError("Say which figure to find: solve " + figures + ".");
    if (words.size() < 2)
        throw UsageError("Name the figure to solve for: " + figures + ".");
    // The word after "solve" is mapped through kTargets, and the option named "solve" in any error
    // it throws.
    return ChoiceOption<tvm::SolveFor>("solve", words[1], kTargets);
}

// Why the panel's button for `target` would stay disabled: "pmt cannot be
// found from --rate and --pv alone; ...".
std::string UndeterminedText(const std::array<bool, 5>& filled, tvm::SolveFor target) {
    // The given figures' options, in panel order, whatever order they were typed in.
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < filled.size(); ++i) {
        if (filled[i])
            names.push_back(kFigureOptions[i]);
    }
    // substr(2) drops the leading "--", so the target reads as its solve word, e.g. "pmt".
    std::string text(kFigureOptions[Index(target)].substr(2));
    text += " cannot be found from ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Commas between names and " and " before the last: rate, pv and fv given gives "--rate,
        // --pv and --fv", and a single name stands alone.
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    // With nothing given the text reads "... cannot be found from no figures; see ...".
    text += names.empty() ? "no figures" : " alone";
    return text + "; see quorvex-calc tvm --help for the figures that find it.";
}

}  // namespace

std::string TvmUsage() {
    return std::string(
               "usage: quorvex-calc tvm [options] solve rate|pv|fv|periods|pmt\n"
               "\n"
               "Finds one figure of a loan or savings plan from the others, as the solve\n"
               "buttons of the Cash Flow panel do, and prints the panel's result line.\n"
               "\n"
               "  --rate PERCENT    the annual interest rate: 12 is 12 %\n"
               "  --pv AMOUNT       the present value\n"
               "  --fv AMOUNT       the future value\n"
               "  --periods N       the number of periods\n"
               "  --pmt AMOUNT      the payment in each period\n") +
           std::string(kPeriodOptionsUsage) +
           "  --due arrear|advance\n"
           "                    payments at the end (arrear) or at the start (advance)\n"
           "                    of each period (arrear); end and beginning say the same\n"
           "\n"
           "Amounts and periods are figures of 0 or more, as typed into the panel; only\n"
           "the rate may be negative. The figures that find each one:\n"
           "  rate      pv, periods and pmt; fv, periods and pmt; pv, fv and periods\n"
           "            (with or without pmt)\n"
           "  pv, fv    rate, periods and pmt; pv from rate, fv and periods; fv from\n"
           "            rate, pv and periods\n"
           "  periods   rate, pv and pmt; rate, fv and pmt; rate, pv and fv\n"
           "  pmt       rate, pv and periods; rate, fv and periods; rate, pv, fv and\n"
           "            periods\n"
           "\n"
           "example: quorvex-calc tvm --rate 12 --pv 10000 --periods 12 solve pmt\n"
           "         Payment per Month = $888.49\n";
}

std::string TvmCommand(std::span<const std::string> args, const LineForms& forms) {
    const Arguments line(args, kOptions);
    const tvm::SolveFor target = ReadTarget(line);
    const PeriodChoice period = ReadPeriodOptions(line);
    tvm::Timing timing = tvm::Timing::Arrear;
    // Without --due the payments fall at the end of each period.
    if (const auto due = line.Value(kDueOption))
        timing = ChoiceOption<tvm::Timing>(kDueOption, *due, kTimings);

    // The fields as the panel would hold them: each given value as typed.
    tvm::SolverFieldTexts texts{};
    std::array<bool, 5> filled{};
    for (std::size_t i = 0; i < kFigureOptions.size(); ++i) {
        const auto value = line.Value(kFigureOptions[i]);
        if (!value)
            continue;
        // Only the rate is checked as a plain number; the others are checked as figures, matching
        // the usage rule that only the rate may be negative.
        if (i == Index(tvm::SolveFor::Rate))
            NumberOption(kFigureOptions[i], *value, forms.locale);
        else
            FigureOption(kFigureOptions[i], *value, forms.locale);
        texts[i] = UnitedStatesNumber(*value, forms.locale);
        filled[i] = true;
    }
    const std::string_view targetOption = kFigureOptions[Index(target)];
    // A target that was also given is refused rather than overwritten by the answer.
    if (filled[Index(target)])
        throw UsageError(std::string(targetOption) + " is the figure to find; leave it out.");
    // For example, --rate and --pv alone leave pmt disabled, which is reported as a UsageError
    // rather than left for the solver to fail on.
    if (!tvm::EnabledSolveButtons(filled)[Index(target)])
        throw UsageError(UndeterminedText(filled, target));

    const tvm::SolverInputs inputs = tvm::ReadSolverFields(texts, period.periodsPerYear, timing);
    const tvm::SolveResult result = tvm::Solve(target, inputs, period.term, forms.locale);
    // A result that needs fractions of periods is an error here, not a printed line.
    if (result.fractionsOfPeriods)
        throw CalcError(std::string(tvm::kFractionsOfPeriodsText));
    return result.line + "\n";
}

}  // namespace quorvex::cli
