#pragma once
// The settings file of the Cash Flow panel's three period conventions:
// section "Settings", keys Due, Terms and Days, each the index of the
// selected option in its control array.
//
// Loading never fails: a missing or unreadable file, section or key, and a
// stored value that names no option of its group, give that key's default.
// Saving rewrites the whole file once, safely (see ReplaceFileSafely), changing
// only the three key lines; its failure comes back as a sentence a message box
// may show, or that the caller may ignore.

#include <cstdint>
#include <string>

namespace quorvex {

struct PeriodSettings {
    std::int16_t due = 1;    // Duebutton: 1 Arrear (end of period), 2 Advance (start)
    std::int16_t terms = 3;  // Termsoption: 1 Annual, 2 Quarterly, 3 Monthly, 4 Daily
    std::int16_t days = 0;   // Daysoption: 0 365, 1 366, 2 360 days a year

    friend bool operator==(const PeriodSettings&, const PeriodSettings&) = default;
};

// Reads Due, Terms and Days from section "Settings" of the file: at most 4
// characters of each value (the defaults "1", "3", "0" when missing), their
// leading number, rounded to a 16-bit integer with ties to even ("3.5" is 4,
// "2.5" is 2). A value outside its group's options (Due 1-2, Terms 1-4,
// Days 0-2), too large for 16 bits, or without a leading number gives the default.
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
