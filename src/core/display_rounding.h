#pragma once
// Rounding a double for display, exactly: the decimal digits of the value as
// stored are rounded with halves away from zero, so 0.125 (held exactly) shows
// 0.13 and 1.005 (held just below) shows 1.00. Scaling by a power of ten and
// adding 0.5 in floating point would get both wrong at some digit.

#include <string>

namespace quorvex {

struct DisplayDigits {
    std::string integerDigits;   // no leading zeros; empty when the integer part is 0
    std::string fractionDigits;  // exactly the number of decimals asked for
    bool IsZero() const;
};

// |value| x 10^shift rounded to `decimals` places. `value` must be finite;
// `shift` and `decimals` are not negative.
DisplayDigits RoundForDisplay(double value, int shift, int decimals);

}  // namespace quorvex
