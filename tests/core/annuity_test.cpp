#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/annuity.h"
#include "expect_calc_error.h"

// Expected values were computed to 60 significant digits from the same double inputs
// with an arbitrary-precision evaluation of the closed forms (a bracketing root search
// for the rate), independently of this code.

namespace quorvex {
namespace {

using testing::ThrowsCalcError;

// Far tighter than needed for a cent, but loose enough for the last few bits of
// exp and log; a rate formed as pow(1 + r, n) - 1 misses it by orders of magnitude at
// tiny rates.
constexpr double kTight = 1e-12;

::testing::AssertionResult Near(double actual, double expected, double relative,
                                double absolute = 0.0) {
    const double allowed = relative * std::fabs(expected) + absolute;
    if (std::fabs(actual - expected) <= allowed) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << actual << ", expected " << expected << " (difference " << actual - expected
           << ", allowed " << allowed << ")";
}

struct FvCase {
    double rate, nper, pmt, pv;
    int type;
    double expected;
};

TEST(AnnuityFV, KnownValues) {
    const FvCase cases[] = {
        {0.06 / 12, 120, -100, -1000, 0, 18207.331414678578},  // savings on a deposit
        {0.005, 120, 100, 0, 0, -16387.934680646264},          // payments received
        {0.005, 120, -100, 0, 1, 16469.874354049494},          // paid in advance
        {0.0, 12, -100, -1000, 0, 2200.0},                     // no interest
        {-0.02, 36, -50, 1000, 1, 782.9147076902773},          // negative rate
        {1e-10, 360, -100, -1000, 0, 37000.00068220001},       // tiny rate keeps its interest
        {-1e-10, 360, -100, 0, 1, 35999.99935020001},
        {0.01, 12.5, -100, 0, 0, 1324.4513995920952},   // fractional periods
        {0.0025, 4320, -10, 0, 0, 193454213.84624448},  // 360 years monthly
        {-1.0, 5, -100, -1000, 0, 100.0},               // everything lost but the last payment
        {-1.5, 3, -100, 100, 0, 87.5},                  // whole periods below -100 %
    };
    for (const FvCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "FV(" << c.rate << ", " << c.nper << ", " << c.pmt
                                          << ", " << c.pv << ", " << c.type << ")");
        EXPECT_TRUE(Near(FV(c.rate, c.nper, c.pmt, c.pv, c.type), c.expected, kTight));
    }
}

struct PvCase {
    double rate, nper, pmt, fv;
    int type;
    double expected;
};

TEST(AnnuityPV, KnownValues) {
    const PvCase cases[] = {
        {0.005, 120, 100, 0, 0, -9007.345332716865},
        {0.01, 12, -888.487886783417, 0, 0, 10000.0},
        {0.08 / 12, 360, -1500, 0, 1, 205788.0761422845},
        {0.0, 24, -100, -500, 0, 2900.0},
        {-0.03, 10, -100, -1000, 0, 2542.977429076489},
        {1e-10, 120, -100, -5000, 1, 16999.9998686},
        {0.01, 1e6, -100, 0, 0, 10000.0},  // a perpetuity: (1.01)^n overflows, the value does not
        {0.005, 60.25, -200, 0, 0, 10382.065353273436},
    };
    for (const PvCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "PV(" << c.rate << ", " << c.nper << ", " << c.pmt
                                          << ", " << c.fv << ", " << c.type << ")");
        EXPECT_TRUE(Near(PV(c.rate, c.nper, c.pmt, c.fv, c.type), c.expected, kTight));
    }
}

struct PmtCase {
    double rate, nper, pv, fv;
    int type;
    double expected;
};

TEST(AnnuityPMT, KnownValues) {
    const PmtCase cases[] = {
        {0.01, 12, 10000, 0, 0, -888.487886783417},       // 12 % a year, monthly, in arrear
        {0.01, 12, 10000, 0, 1, -879.6909770132843},      // the same in advance
        {0.01, 12, 10000, -5000, 0, -494.2439433917085},  // with a final balance
        {0.0, 12, 10000, 0, 0, -833.3333333333334},
        {0.005, 120, 0, 16387.93, 0, -99.99997143846156},  // savings target
        {-0.01, 24, 5000, 0, 1, -185.1454365487295},
        {1e-10, 360, 200000, 0, 0, -555.5555655833334},
        {0.0025, 4320, 100000, 0, 0, -250.00516918179304},
        {0.01, 100000, 1000, 0, 0, -10.0},  // the growth overflows, the payment does not
        {0.01, 18.5, 5000, 0, 1, -294.4415370317517},
    };
    for (const PmtCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "PMT(" << c.rate << ", " << c.nper << ", " << c.pv
                                          << ", " << c.fv << ", " << c.type << ")");
        EXPECT_TRUE(Near(PMT(c.rate, c.nper, c.pv, c.fv, c.type), c.expected, kTight));
    }
}

struct NperCase {
    double rate, pmt, pv, fv;
    int type;
    double expected;
};

TEST(AnnuityNPER, KnownValues) {
    const NperCase cases[] = {
        {0.01, -888.487886783417, 10000, 0, 0, 12.0},
        {0.01, 0, 10000, -5000, 0, -69.66071689357489},     // negative: returned, not refused
        {0.005, -100, 0, 16387.93, 0, 119.99997420937189},  // not rounded
        {0.0, -100, 1000, 0, 0, 10.0},
        {0.01, -500, 10000, 0, 1, 22.17728891884647},
        {-0.02, -100, 1000, 0, 0, 9.024610114301286},
        {1e-10, -100, 10000, 0, 0, 100.000000505},
        {0.08 / 12, -1000, 100000, -20000, 0, 143.80394339896728},
        // A payment a hair above the interest: the term hangs on the difference.
        {0.01, -100.000001, 10000, 0, 0, 1851.2631419380227},
    };
    for (const NperCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "NPER(" << c.rate << ", " << c.pmt << ", " << c.pv
                                          << ", " << c.fv << ", " << c.type << ")");
        EXPECT_TRUE(Near(NPER(c.rate, c.pmt, c.pv, c.fv, c.type), c.expected, kTight));
    }
}

struct RateCase {
    double nper, pmt, pv, fv;
    int type;
    double guess;
    double expected;
};

TEST(AnnuityRATE, KnownValues) {
    const RateCase cases[] = {
        {12, -888.49, 10000, 0, 0, 0.1, 0.010000376438447162},
        {1, -450, 100, 0, 0, 0.1, 3.5},  // 350 % a period
        {360, -1000, 150000, 0, 0, 0.1, 0.005850253376759662},
        {120, -100, 0, 16387.93, 1, 0.1, 0.004924514970089428},
        {10, 0, 1000, -2000, 0, 0.1, 0.07177346253629316},    // no payments
        {24, -100, 2500, 0, 0, 0.1, -0.0032403097616733505},  // negative
        {12, -100, 1200, 0, 0, 0.1, 0.0},                     // exactly zero
        {120, -100, 11999.99, 0, 0, 0.1, 1.3774112399023994e-08},
        {120, -100, 12000.0000001, 0, 1, 0.1, -1.4005708886382648e-13},
        {12.5, -500, 5000, 0, 1, 0.1, 0.04150189085276486},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "RATE(" << c.nper << ", " << c.pmt << ", " << c.pv << ", " << c.fv << ", "
                     << c.type << ", " << c.guess << ")");
        EXPECT_TRUE(
            Near(RATE(c.nper, c.pmt, c.pv, c.fv, c.type, c.guess), c.expected, kTight, 1e-30));
    }
}

TEST(AnnuityRATE, ConvergesFromFarGuesses) {
    // 360 years of monthly payments: the curve is steep, and Newton's method alone
    // from a far guess overshoots past -100 % or off to huge rates.
    for (const double guess : {-0.999, -0.5, 0.0, 0.1, 5.0, 1e6}) {
        SCOPED_TRACE(guess);
        EXPECT_TRUE(Near(RATE(4320, -300, 100000, 0, 0, guess), 0.002999992803786042, kTight));
    }
    for (const double guess : {-0.9, 0.1, 50.0}) {
        SCOPED_TRACE(guess);
        EXPECT_TRUE(Near(RATE(120, -100, 11999.99, 0, 0, guess), 1.3774112399023994e-08, kTight));
    }
}

TEST(AnnuityRATE, TakesTheRootNearestTheGuess) {
    // (1+r)^2 - 2.6*(2+r) + 4.25 = 0 holds at 10 % and at 50 %.
    struct {
        double guess, expected;
    } const cases[] = {
        {-0.5, 0.09999999999999953}, {0.0, 0.09999999999999953}, {0.2, 0.09999999999999953},
        {0.4, 0.5000000000000006},   {1.0, 0.5000000000000006},  {20.0, 0.5000000000000006},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guess);
        EXPECT_TRUE(Near(RATE(2, -2.6, 1, 4.25, 0, c.guess), c.expected, kTight));
    }
    // Roots at 30 % and 30.01 %, closer together than the steps of a search for a change
    // of sign; so close that the amounts' last digits move them by about 1e-11.
    EXPECT_TRUE(Near(RATE(2, -2.6001, 1, 4.29023, 0, 0.1), 0.3000000000054179, 1e-10));
    EXPECT_TRUE(Near(RATE(2, -2.6001, 1, 4.29023, 0, 1.0), 0.300099999994582, 1e-10));
}

TEST(Annuity, AnyTypeOtherThanZeroPaysInAdvance) {
    for (const int type : {2, -1, 100}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(FV(0.01, 12, -100, -1000, type), FV(0.01, 12, -100, -1000, 1));
        EXPECT_EQ(PV(0.01, 12, -100, 500, type), PV(0.01, 12, -100, 500, 1));
        EXPECT_EQ(PMT(0.01, 12, 10000, 0, type), PMT(0.01, 12, 10000, 0, 1));
        EXPECT_EQ(NPER(0.01, -500, 10000, 0, type), NPER(0.01, -500, 10000, 0, 1));
        EXPECT_EQ(RATE(12, -880, 10000, 0, type, 0.1), RATE(12, -880, 10000, 0, 1, 0.1));
    }
    EXPECT_NE(PMT(0.01, 12, 10000, 0, 0), PMT(0.01, 12, 10000, 0, 1));
}

// pv*(1+r)^n + pmt*(1+r*t)*((1+r)^n - 1)/r + fv, in long double and relative to the
// size of its terms, so that a result that satisfies it is known to be a solution.
long double Residual(double rate, double nper, double pmt, double pv, double fv, int type) {
    const long double r = rate;
    const long double n = nper;
    const long double g = std::exp(n * std::log1p(r));
    const long double annuity = r == 0 ? n : std::expm1(n * std::log1p(r)) / r;
    const long double payments = pmt * (1 + r * (type == 0 ? 0 : 1)) * annuity;
    const long double sum = pv * g + payments + fv;
    return sum / (std::fabs(pv * g) + std::fabs(payments) + std::fabs(fv));
}

void ExpectRoundTrip(double rate, double nper, double pmt, double pv, double fv, int type) {
    SCOPED_TRACE(::testing::Message() << "rate " << rate << ", nper " << nper << ", pmt " << pmt
                                      << ", pv " << pv << ", fv " << fv << ", type " << type);
    EXPECT_LT(std::fabs(Residual(rate, nper, pmt, pv, fv, type)), 1e-13L);
    EXPECT_TRUE(Near(FV(rate, nper, pmt, pv, type), fv, 1e-11));
    EXPECT_TRUE(Near(PV(rate, nper, pmt, fv, type), pv, 1e-11));
    EXPECT_TRUE(Near(PMT(rate, nper, pv, fv, type), pmt, 1e-11));
    EXPECT_TRUE(Near(NPER(rate, pmt, pv, fv, type), nper, 1e-10));
    // Near zero the rate hangs on the last digits of the amounts, hence the floor;
    // a rate found through pow(1 + r, n) - 1 is off by far more.
    EXPECT_TRUE(Near(RATE(nper, pmt, pv, fv, type, 0.1), rate, 1e-10, 1e-15));
}

TEST(Annuity, EachUnknownSolvesTheIdentityAgain) {
    for (const double rate : {-0.02, -1e-10, 0.0, 1e-10, 1e-4, 0.01, 0.05}) {
        for (const double nper : {1.0, 12.5, 120.0}) {
            for (const int type : {0, 1}) {
                // Savings: a deposit and payments in, a sum out.
                ExpectRoundTrip(rate, nper, -30, -1000, FV(rate, nper, -30, -1000, type), type);
                // A loan with a final balance of 2000.
                ExpectRoundTrip(rate, nper, PMT(rate, nper, 10000, -2000, type), 10000, -2000,
                                type);
            }
        }
    }
}

struct FailureCase {
    const char* call;
    double (*run)();
    const char* message;
};

TEST(Annuity, RefusesWhatHasNoValue) {
    const FailureCase cases[] = {
        {"FV growth overflows", [] { return FV(0.5, 5000, -100, 0, 0); }, "Overflow."},
        {"FV at -100 % for negative periods", [] { return FV(-1, -2, -100, 1000, 0); },
         "Overflow."},
        {"FV fractional periods below -100 %", [] { return FV(-1.5, 2.5, -100, 0, 0); },
         "The rate is out of range."},
        {"FV of an infinite amount", [] { return FV(0.01, 12, HUGE_VAL, 0, 0); }, "Overflow."},
        {"FV of NaN", [] { return FV(std::nan(""), 12, -100, 0, 0); }, "Overflow."},
        {"PV at -100 %", [] { return PV(-1, 10, -100, 1000, 0); }, "Division by zero."},
        {"PV discount overflows", [] { return PV(-0.9, 1000, -100, 1000, 0); }, "Overflow."},
        {"PMT over no periods", [] { return PMT(0.01, 0, 10000, 0, 0); }, "Division by zero."},
        {"PMT over no periods at 0 %", [] { return PMT(0, 0, 10000, 0, 0); }, "Division by zero."},
        {"PMT in advance at -100 %", [] { return PMT(-1, 10, 1000, 0, 1); }, "Division by zero."},
        {"NPER without payment at 0 %", [] { return NPER(0, 0, 1000, 0, 0); }, "Division by zero."},
        {"NPER payment below the interest", [] { return NPER(0.01, -50, 10000, 0, 0); },
         "The loan is never paid off."},
        {"NPER payment equal to the interest", [] { return NPER(0.01, -100, 10000, 0, 0); },
         "The loan is never paid off."},
        {"NPER balance moving away", [] { return NPER(-0.5, -100, 0, 1000, 0); },
         "The future value is never reached."},
        {"NPER at -100 %", [] { return NPER(-1, -100, 1000, 0, 0); }, "The rate is out of range."},
        {"NPER below -100 %", [] { return NPER(-1.5, -100, 1000, 0, 0); },
         "The rate is out of range."},
        {"RATE over no periods", [] { return RATE(0, -100, 1000, 0, 0, 0.1); },
         "The number of periods must be positive."},
        {"RATE over negative periods", [] { return RATE(-12, -100, 1000, 0, 0, 0.1); },
         "The number of periods must be positive."},
        {"RATE guess at -100 %", [] { return RATE(12, -100, 1000, 0, 0, -1); },
         "The rate is out of range."},
        {"RATE flows all paid", [] { return RATE(12, -100, -1000, 0, 0, 0.1); },
         "The rate did not converge."},
        {"RATE flows all received", [] { return RATE(12, 100, 1000, 500, 1, 0.1); },
         "The rate did not converge."},
        {"RATE no payments, one sign", [] { return RATE(10, 0, 1000, 500, 0, 0.1); },
         "The rate did not converge."},
        {"RATE no payments, nothing today", [] { return RATE(10, 0, 0, 500, 0, 0.1); },
         "The rate did not converge."},
        // (1+r)^2 - 2.6*(2+r) + 5 is positive for every r: both sign changes, no root.
        {"RATE curve misses zero", [] { return RATE(2, -2.6, 1, 5, 0, 0.1); },
         "The rate did not converge."},
        // The identity only tends to zero towards -100 %: a limit, not a root.
        // 1000 received and 1010 paid at the start of the one period;
        {"RATE same day, more paid", [] { return RATE(1, -1010, 1000, 0, 1, 0.1); },
         "The rate did not converge."},
        {"RATE same day, less paid", [] { return RATE(1, -900, 1000, 0, 1, 0.1); },
         "The rate did not converge."},
        // 100 paid and received at the end of the first period, 100 paid at the
        // ends of the other two and 50 paid today.
        {"RATE nothing left but -100 %", [] { return RATE(3, -100, -50, 100, 0, 0.1); },
         "The rate did not converge."},
        {"RATE of NaN", [] { return RATE(12, std::nan(""), 1000, 0, 0, 0.1); }, "Overflow."},
    };
    for (const FailureCase& c : cases) {
        EXPECT_TRUE(ThrowsCalcError(c.run, c.message)) << c.call;
    }
}

}  // namespace
}  // namespace quorvex
