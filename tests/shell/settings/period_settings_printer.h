#pragma once
// Period settings in a failed check's message, by their choices' numbers.

#include <ostream>

#include "shell/settings/period_settings.h"

namespace quorvex {

inline void PrintTo(const PeriodSettings& settings, std::ostream* out) {
    *out << "due " << static_cast<int>(settings.due) << ", term " << static_cast<int>(settings.term)
         << ", day basis " << static_cast<int>(settings.dayBasis);
}

}  // namespace quorvex
