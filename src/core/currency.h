#pragma once
// Money as 64-bit fixed point with four decimals, as the worksheet analyses use
// it: every value is held at the nearest 0.0001, so sums of many amounts do not
// drift. Arithmetic that leaves the 64-bit range throws CalcError "Overflow.".

#include <compare>
#include <cstdint>

namespace quorvex {

class Currency {
public:
    constexpr Currency() = default;

    // Rounds to the nearest 0.0001, halves away from zero, going by the shortest
    // decimal text of the double (so 1.00005 gives 1.0001 even where the double
    // lies just below it); throws "Overflow." when out of range, NaN or infinite.
    static Currency FromDouble(double value);
    static constexpr Currency FromUnits(std::int64_t tenThousandths) {
        Currency c;
        c.units_ = tenThousandths;
        return c;
    }

    // The nearest double to the exact amount.
    double ToDouble() const;
    constexpr std::int64_t Units() const { return units_; }

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    // Multiplying by a count (the worksheet's repeat counts).
    Currency operator*(std::int64_t count) const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);

    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t units_ = 0;
};

}  // namespace quorvex
