#pragma once
// Rounding a number for display, exactly: the decimal digits of the value are
// rounded with halves away from zero, so a double 0.125 (held exactly) shows
// 0.13, and money held as the exact amount 1.005 shows 1.01. A double is
// first rounded to its 15 significant digits, which is all it carries: a
// computed payment of 1,000.005 (held just below, as 1000.00499999...) is the
// half it stands for and shows 1,000.01, as the money 1.005 does. Scaling by a
// power of ten and adding 0.5 in floating point would get some of these wrong
// at some digit.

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

// |value| x 10^shift rounded to `decimals` places: the value as stored is
// rounded to 15 significant digits (halves away from zero), then to the
// places. Past the 15th significant digit the digits are zeros (1e30 / 7
// shows 142,857,142,857,143,000,000,000,000,000.00). `value` must be finite;
// `shift` and `decimals` are not negative.
DisplayDigits RoundForDisplay(double value, int shift, int decimals);

// |value| x 10^shift rounded to `decimals` places on the money's exact amount,
// never through a double: every digit it holds counts.
DisplayDigits RoundForDisplay(Currency value, int shift, int decimals);

}  // namespace quorvex
