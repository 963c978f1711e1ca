#pragma once
// Rounding a number for display, exactly: the decimal digits of the value are
// rounded with halves away from zero, so a double 0.125 (held exactly) shows
// 0.13 and a double 1.005 (held just below) shows 1.00, while money held as
// the exact amount 1.005 shows 1.01. Scaling by a power of ten and adding 0.5
// in floating point would get some of these wrong at some digit.

#include <string>

#include "core/currency.h"

namespace quorvex {

// A double carries about 15 significant decimal digits; the digits of its
// exact binary value past these are noise and show as zeros.
inline constexpr int kSignificantDigits = 15;

struct DisplayDigits {
    std::string integerDigits;   // no leading zeros; empty when the integer part is 0
    std::string fractionDigits;  // exactly the number of decimals asked for
    bool IsZero() const;
};

// |value| x 10^shift rounded to `decimals` places, on the value as stored, but
// never finer than its 15th significant digit: past that place the digits are
// zeros (1e30 / 7 shows 142,857,142,857,143,000,000,000,000,000.00). `value`
// must be finite; `shift` and `decimals` are not negative.
DisplayDigits RoundForDisplay(double value, int shift, int decimals);

// |value| x 10^shift rounded to `decimals` places on the money's exact amount,
// never through a double: every digit it holds counts.
DisplayDigits RoundForDisplay(Currency value, int shift, int decimals);

}  // namespace quorvex
