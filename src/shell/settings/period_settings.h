#pragma once
// The settings file of the Cash Flow panel's three period conventions:
// section "Settings", keys Due, Terms and Days. Each key stores its choice as
// the number the file has always used for it: Due 1 Arrear, 2 Advance; Terms 1
// Annual, 2 Quarterly, 3 Monthly, 4 Daily; Days 0 for 365, 1 for 366, 2 for 360
// days a year. Those numbers live in period_settings.cpp alone.
//
// Loading never fails: a missing or unreadable file, section or key, and a
// stored value that names no choice of its key, give that key's default.
// Saving rewrites the whole file once, safely (see ReplaceFileSafely), changing
// only the three key lines; its failure comes back as a sentence a message box
// may show, or that the caller may ignore.

#include <string>

#include "tvm/period_conventions.h"

namespace quorvex {

struct PeriodSettings {
    tvm::Timing due = tvm::Timing::Arrear;
    tvm::Term term = tvm::Term::Monthly;
    tvm::DayBasis dayBasis = tvm::DayBasis::Days365;

    friend bool operator==(const PeriodSettings&, const PeriodSettings&) = default;
};

// Reads Due, Terms and Days from section "Settings" of the file: at most 4
// characters of each value (the defaults' numbers when missing), their leading
// number, rounded to a 16-bit integer with ties to even ("3.5" is 4, "2.5" is
// 2). A number that stands for no choice of its key, one too large for 16 bits,
// or a value without a leading number gives the default.
PeriodSettings LoadPeriodSettings(const std::string& iniPath);

struct SettingsSaveResult {
    bool ok = true;
    // When !ok: "The settings could not be saved to <path>: <reason>."
    std::string error;
};

// Writes Due, Terms and Days, in that order, into section "Settings" as decimal
// text, keeping every other line of the file; creates the file and any missing
// folders above it. A file that exists but cannot be read is left alone (and
// reported), so that it is never replaced by one holding only these keys.
[[nodiscard]] SettingsSaveResult SavePeriodSettings(const std::string& iniPath,
                                                    const PeriodSettings& settings);

}  // namespace quorvex
