#pragma once
// The options both finance panels share: the compounding term ("--terms") and,
// for the daily term, the length of the year ("--days"), as the window's Terms
// and Days frames choose them. Monthly with 365 days is what a fresh window
// shows.

#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "tvm/period_conventions.h"

namespace quorvex::cli {

inline constexpr std::string_view kTermsOption = "--terms";
inline constexpr std::string_view kDaysOption = "--days";

// The usage lines of the two options.
extern const std::string_view kPeriodOptionsUsage;

struct PeriodChoice {
    tvm::Term term = tvm::Term::Monthly;
    int periodsPerYear = 12;
};

// Reads --terms and --days. Throws UsageError for a word not offered, and for
// --days with a term other than daily (the window shows the day basis only then).
PeriodChoice ReadPeriodOptions(const Arguments& args);

}  // namespace quorvex::cli
