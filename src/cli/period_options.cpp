/*
 * Reads the --terms and --days options. The words are matched through the lookup tables below by
 * ChoiceOption, and periods per year come from tvm::PeriodsPerYear using the chosen term and
 * basis. When neither option is given, the defaults give monthly terms at 12 periods a year.
 */
#include "cli/period_options.h"

#include <array>
#include <utility>

namespace quorvex::cli {

namespace {

constexpr std::array<std::pair<std::string_view, tvm::Term>, 4> kTerms = {{
    {"annual", tvm::Term::Annual},
    {"quarterly", tvm::Term::Quarterly},
    {"monthly", tvm::Term::Monthly},
    {"daily", tvm::Term::Daily},
}};

constexpr std::array<std::pair<std::string_view, tvm::DayBasis>, 3> kDayBases = {{
    {"365", tvm::DayBasis::Days365},
    {"366", tvm::DayBasis::Days366},
    {"360", tvm::DayBasis::Days360},
}};

}  // namespace

const std::string_view kPeriodOptionsUsage =
    "  --terms annual|quarterly|monthly|daily\n"
    "                    the length of a period (monthly)\n"
    "  --days 365|366|360\n"
    "                    the days in a year of the daily term (365)\n";

PeriodChoice ReadPeriodOptions(const Arguments& args) {
    PeriodChoice choice;
    if (const auto terms = args.Value(kTermsOption))
        choice.term = ChoiceOption<tvm::Term>(kTermsOption, *terms, kTerms);
    // The 365-day basis also stands for the non-daily terms, which cannot set another.
    tvm::DayBasis basis = tvm::DayBasis::Days365;
    if (const auto days = args.Value(kDaysOption)) {
        // The term is read first, so this sees the chosen term. --days alone fails, because the
        // default term is monthly.
        if (choice.term != tvm::Term::Daily)
            throw UsageError(std::string(kDaysOption) + " goes with " + std::string(kTermsOption) +
                             " daily only.");
        basis = ChoiceOption<tvm::DayBasis>(kDaysOption, *days, kDayBases);
    }
    // This is derived after both options are read, so the two fields of the choice always agree.
    choice.periodsPerYear = tvm::PeriodsPerYear(choice.term, basis);
    return choice;
}

}  // namespace quorvex::cli
