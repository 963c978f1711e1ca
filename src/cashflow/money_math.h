#pragma once
// Small helpers shared by the worksheet analyses: money products and sums.
// Internal to the cashflow library.

#include <cstdint>
#include <string_view>

#include "core/currency.h"

namespace quorvex::cashflow {

// Currency units (ten-thousandths) in one whole amount or period.
inline constexpr std::int64_t kUnitsPerWhole = 10000;

// count x amount as money: the exact product rounded to the nearest 0.0001,
// halves away from zero, as Currency::FromDouble rounds. Throws "Overflow."
// when it leaves the money range.
Currency Multiply(Currency a, Currency b);

// A sum of money whose terms and running value may pass the money range on the
// way: outflows and inflows of the largest amounts cancel, and only the sum
// itself must fit (Value). Held in 128-bit units.
class MoneySum {
public:
    // A computed value rounded to money, as Currency::FromDouble rounds within
    // the money range. Throws "Overflow." only for NaN, infinities and values
    // far beyond any money (past 10^30).
    void Add(double value);
    void Add(Currency value);
    // The exact product of a count and an amount, rounded as Multiply rounds.
    void AddProduct(Currency count, Currency amount);

    int Sign() const { return units_ < 0 ? -1 : units_ > 0 ? 1 : 0; }
    MoneySum operator-() const;
    bool operator==(const MoneySum&) const = default;
    double ToDouble() const;
    // The sum as money; throws "Overflow." when it does not fit.
    Currency Value() const;

private:
    __extension__ using Wide = __int128;
    Wide units_ = 0;
};

}  // namespace quorvex::cashflow
