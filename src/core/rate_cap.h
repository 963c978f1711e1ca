#pragma once
// The cap on the rates the program shows: a nominal annual rate beyond 300 %
// is far more likely a mistyped figure than a real rate, so it is shown as a
// prompt to check the input, followed by the figure and a "+". The rate solver
// and the worksheet's IRR both cap their rates here; each writes the figure in
// its own form.

#include <string>
#include <string_view>

namespace quorvex {

// The highest nominal annual rate shown as a rate: 300 %.
inline constexpr double kRateCap = 3.0;

// Whether a nominal annual rate lies above the cap.
inline bool AboveRateCap(double annualRate) {
    return annualRate > kRateCap;
}

// Whether it lies beyond the cap either way.
inline bool BeyondRateCap(double annualRate) {
    return annualRate > kRateCap || annualRate < -kRateCap;
}

// "Check input.  " + the figure + "+": "Check input.  350.00%+".
inline std::string CheckInputLine(std::string_view figure) {
    return "Check input.  " + std::string(figure) + "+";
}

}  // namespace quorvex
