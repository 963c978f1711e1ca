#pragma once
// --locale: the forms quorvex-calc reads its command line's numbers and dates
// in and prints its answers in. Without it the command line uses the United
// States forms on every machine, so that a script gives the same answer
// everywhere; "--locale system" takes the forms of the environment's locale
// (LC_ALL, LC_NUMERIC, LC_MONETARY, LC_TIME, LANG) and "--locale de_DE" those
// of a named locale installed on the machine. Files named on the command line
// are read in the United States forms whatever it says: they are written in
// those forms by the program on every machine.

#include <string>
#include <string_view>
#include <vector>

#include "core/locale.h"

namespace quorvex::cli {

inline constexpr std::string_view kLocaleOption = "--locale";

// The usage lines of --locale.
extern const std::string_view kLocaleOptionUsage;

// The forms a command line is read and printed in, and the option's words as
// given, to hand on to the chart program.
struct LineForms {
    Locale locale = Locale::UnitedStates();
    std::vector<std::string> words;
};

// Takes --locale and its value out of `args`, wherever it stands on the line,
// and gives the forms it names. Throws UsageError for a locale not installed
// on this machine, an option given twice or without a value.
LineForms TakeLocaleOption(std::vector<std::string>& args);

}  // namespace quorvex::cli
