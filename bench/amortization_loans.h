#pragma once
// The loans the amortization benchmarks run: a 30-year monthly loan, and the
// longest schedule accepted, 100,000 bi-weekly payments over the initial term
// and six subsequent terms.

#include "amortization/loan.h"

namespace quorvex::amortization {

inline Loan ThirtyYearLoan() {
    return {{"1/31/1997", "100,000.00", "8.5", "360", "768.91"},
            {},
            TermKind::Monthly,
            Timing::EndOfPeriod};
}

// 40,000 payments, then six terms of 10,000. At the long run's low rates the
// balance runs down steadily to about zero, so the amounts keep the digits of a
// real loan.
inline Loan LongestLoan() {
    return {{"1/3/1997", "1,000,000.00", "0.10", "40000", "42.57"},
            {{{"10000", "0.12", "35.54"},
              {"10000", "0.14", "34.40"},
              {"10000", "0.16", "31.79"},
              {"10000", "0.18", "27.65"},
              {"10000", "0.20", "21.99"},
              {"10000", "0.22", "14.81"}}},
            TermKind::BiWeekly,
            Timing::EndOfPeriod};
}

}  // namespace quorvex::amortization
