#include "tvm/tvm_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/format_value.h"
#include "core/number_text.h"
#include "expect_calc_error.h"

namespace quorvex::tvm {
namespace {

using testing::ThrowsCalcError;
using testing::ThrowsCalcErrorContaining;

// Rate, PV, FV, periods, PMT as typed.
using Fields = std::array<const char*, 5>;

SolveResult SolveFields(const Fields& typed, SolveFor target, Term term = Term::Monthly,
                        Timing timing = Timing::Arrear, DayBasis basis = DayBasis::Days365) {
    SolverFieldTexts texts;
    for (int i = 0; i < 5; ++i) {
        texts[i] = typed[i];
    }
    const SolverInputs inputs = ReadSolverFields(texts, PeriodsPerYear(term, basis), timing);
    return Solve(target, inputs, term);
}

struct LineCase {
    Term term;
    Fields fields;
    SolveFor target;
    const char* expected;
    Timing timing = Timing::Arrear;
};

TEST(TvmSolver, WritesResultLines) {
    using enum Term;
    using enum Timing;
    using enum SolveFor;
    const LineCase cases[] = {
        // A loan: its payment in arrear and in advance, its rate and its term.
        {Monthly, {"12", "10000", "", "12", ""}, Payment, "Payment per Month = $888.49"},
        {Monthly, {"12", "10000", "", "12", ""}, Payment, "Payment per Month = $879.69", Advance},
        {Monthly, {"", "10000", "", "12", "888.49"}, Rate, "Rate = 12.00% per annum"},
        {Monthly, {"12", "10000", "", "", "888.49"}, Periods, "Periods = 12.00 months"},
        // A fractional term is shown as it is.
        {Monthly, {"12", "10000", "", "", "1000"}, Periods, "Periods = 10.59 months"},
        // Savings of 100 a month, and what they are worth today.
        {Monthly, {"6", "", "", "120", "100"}, FutureValue, "Future value = $16,387.93"},
        {Monthly, {"6", "", "", "120", "100"}, PresentValue, "Present value = $9,007.35"},
        // A loan with a final balance; without payments it only grows away from it.
        {Monthly, {"12", "10000", "5000", "12", ""}, Payment, "Payment per Month = $494.24"},
        {Monthly, {"12", "10000", "5000", "", ""}, Periods, "Review input."},
        // Only rates above 300 % are queried; negative ones of any size are shown.
        {Annual, {"", "100", "", "1", "450"}, Rate, "Check input.  350.00%+"},
        {Annual, {"", "100", "", "1", "10"}, Rate, "Rate = -90.00% per annum"},
        {Monthly, {"", "10000", "9000", "12", ""}, Rate, "Rate = -10.49% per annum"},
        {Monthly, {"-5", "10000", "", "12", ""}, FutureValue, "Future value = $9,511.30"},
        // Fractional periods are fine where the rate is given.
        {Monthly, {"12", "", "", "12.5", "100"}, PresentValue, "Present value = $1,169.55"},
        // At a zero rate the amount is spread evenly.
        {Monthly, {"0", "1200", "", "12", ""}, Payment, "Payment per Month = $100.00"},
        // A double's digits past the 15th significant one are noise: zeros.
        {Monthly,
         {"12", "1e30", "", "12", ""},
         Payment,
         "Payment per Month = $88,848,788,678,341,700,000,000,000,000.00"},
        // The unit words follow the term.
        {Quarterly, {"8", "1000", "", "8", ""}, Payment, "Payment per Quarter = $136.51"},
        {Daily, {"10", "", "1000", "", "2"}, Periods, "Periods = 468.66 days"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(SolveFields(c.fields, c.target, c.term, c.timing).line, c.expected);
    }
}

// A computed half cent is a half: 2,000.01 over two periods at 0 % is
// 1,000.005 a period, held just below, and shows 1,000.01 as the money 2.675
// shows 2.68. Of 2,000 such ties most went down or up by the binary double.
TEST(TvmSolver, ComputedHalfCentsRoundAwayFromZero) {
    using enum SolveFor;
    struct Case {
        Fields fields;
        SolveFor target;
        const char* expected;
    };
    const Case cases[] = {
        {{"0", "2000.01", "", "2", ""}, Payment, "Payment per Month = $1,000.01"},
        {{"0", "2000.03", "", "2", ""}, Payment, "Payment per Month = $1,000.02"},
        {{"0", "0.03", "", "2", ""}, Payment, "Payment per Month = $0.02"},
        {{"0", "", "", "2", "1000.005"}, FutureValue, "Future value = $2,000.01"},
        {{"0", "2000.02", "", "2", ""}, Payment, "Payment per Month = $1,000.01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SolveFields(c.fields, c.target).line, c.expected);
    }
    // Every tie of cents at 0 % goes up: n.nn5 for n.nn from 0.00 to 19.99.
    for (int cents = 0; cents < 2000; ++cents) {
        const std::string pv = std::to_string(cents * 2 + 1) + "e-2";
        const std::string expected =
            FormatValue(Currency::FromUnits(cents * 100 + 100), "Currency");
        ASSERT_EQ(SolveFields({"0", pv.c_str(), "", "2", ""}, Payment).line,
                  "Payment per Month = " + expected)
            << pv;
    }
}

TEST(TvmSolver, RateNeedsWholePeriods) {
    const SolveResult result = SolveFields({"", "10000", "", "12.5", "888.49"}, SolveFor::Rate);
    EXPECT_TRUE(result.fractionsOfPeriods);
    EXPECT_EQ(result.line, "");
    EXPECT_EQ(kFractionsOfPeriodsText, "Fractions of periods are not permitted.");

    // A whole number written with decimals is whole.
    const SolveResult whole = SolveFields({"", "10000", "", "12.00", "888.49"}, SolveFor::Rate);
    EXPECT_FALSE(whole.fractionsOfPeriods);
    EXPECT_EQ(whole.line, "Rate = 12.00% per annum");
}

TEST(TvmSolver, FailuresThrowReadableErrors) {
    struct Case {
        const char* what;
        Fields fields;
        SolveFor target;
        const char* message;
    };
    const Case cases[] = {
        {"payment below the interest",
         {"12", "10000", "", "", "50"},
         SolveFor::Periods,
         "The loan is never paid off."},
        {"no periods to pay over",
         {"12", "10000", "", "0", ""},
         SolveFor::Payment,
         "Division by zero."},
        {"no periods for the rate",
         {"", "10000", "", "0", "100"},
         SolveFor::Rate,
         "The number of periods must be positive."},
        {"nothing to find a rate for",
         {"", "0", "", "12", "0"},
         SolveFor::Rate,
         "All amounts are zero: any rate fits."},
        {"beyond the double range",
         {"1000000", "1", "", "100000", ""},
         SolveFor::FutureValue,
         "Overflow."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(
            ThrowsCalcError([&] { return SolveFields(c.fields, c.target).line; }, c.message))
            << c.what;
    }
}

// A rate is shown only where it satisfies the identity. Where the amounts all
// fall on one day the rate does not enter: they balance at every rate or at
// none; other figures may have no rate above -100 % at all.
TEST(TvmSolver, UndeterminedRatesAreSaidSo) {
    struct Case {
        const char* what;
        Fields fields;  // PV, FV, periods, PMT; the rate is asked for
        Timing timing;
        std::string_view message;
    };
    using enum Timing;
    const Case cases[] = {
        {"advance, PV repaid at once", {"", "1000", "", "1", "1000"}, Advance, kAnyRateText},
        {"advance, more paid at once", {"", "1000", "", "1", "1010"}, Advance, kNoRateText},
        {"advance, less paid at once", {"", "1000", "", "1", "900"}, Advance, kNoRateText},
        {"arrear, FV paid in at its date", {"", "", "1000", "1", "1000"}, Arrear, kAnyRateText},
        {"arrear, FV not reached at its date", {"", "", "1000", "1", "900"}, Arrear, kNoRateText},
        // Paid 2.6 twice on a loan of 1 with 5 more to pay: positive at every rate.
        {"curve misses zero", {"", "1", "-5", "2", "2.6"}, Arrear, kNoRateText},
        // Received today and at the end: nothing balances it.
        {"both amounts received", {"", "1000", "-2000", "12", ""}, Arrear, kNoRateText},
    };
    for (const Case& c : cases) {
        try {
            const SolveResult result =
                SolveFields(c.fields, SolveFor::Rate, Term::Monthly, c.timing);
            ADD_FAILURE() << c.what << ": gave \"" << result.line << '"';
        } catch (const CalcError& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
    // Over two periods the second payment falls a month later, and there is a
    // rate: 1000 received against 510 paid now and 510 in a month.
    EXPECT_EQ(
        SolveFields({"", "1000", "", "2", "510"}, SolveFor::Rate, Term::Monthly, Advance).line,
        "Rate = 48.98% per annum");
}

// Every enabled combination, under every term, day basis and timing: the figure
// found, typed back with the others, satisfies the annuity identity. The typed
// figures below are built from the identity directly, so a wrong sign or a swapped
// argument anywhere in reading or solving shows as a different figure.
struct Combination {
    const char* filled;  // R rate, P PV, F FV, N periods, M PMT
    SolveFor target;
};

constexpr Combination kCombinations[] = {
    {"RPM", SolveFor::Periods},     {"RPF", SolveFor::Periods},
    {"RFM", SolveFor::Periods},     {"RFN", SolveFor::PresentValue},
    {"RFN", SolveFor::Payment},     {"RPN", SolveFor::FutureValue},
    {"RPN", SolveFor::Payment},     {"RNM", SolveFor::PresentValue},
    {"RNM", SolveFor::FutureValue}, {"RPFN", SolveFor::Payment},
    {"PNM", SolveFor::Rate},        {"FNM", SolveFor::Rate},
    {"PFNM", SolveFor::Rate},       {"PFN", SolveFor::Rate},
};

constexpr char kLetters[] = "RPFNM";
constexpr double kAnnualPercent = 12;
constexpr double kPeriods = 24;

bool Has(std::string_view letters, char letter) {
    return letters.find(letter) != std::string_view::npos;
}

// Typed (positive) figures for rate, PV, FV, periods, PMT that balance when the
// amounts named in `letters` are filled and signed by the reading's rule.
std::array<double, 5> BalancedFigures(std::string_view letters, int periodsPerYear, Timing timing) {
    const double r = kAnnualPercent / periodsPerYear / 100;
    const double growth = std::pow(1 + r, kPeriods);
    const double annuity = (1 + r * static_cast<int>(timing)) * (growth - 1) / r;
    double pv = 0;
    double fv = 0;
    double pmt = 0;
    if (Has(letters, 'P')) {
        // A loan of 10000: payments and any final balance are paid out.
        pv = 10000;
        fv = Has(letters, 'F') ? (Has(letters, 'M') ? 5000 : pv * growth) : 0;
        pmt = Has(letters, 'M') ? (pv * growth - fv) / annuity : 0;
    } else {
        // Savings: payments paid in grow to the future value received. Every
        // complete set without a present value has both.
        fv = 20000;
        pmt = fv / annuity;
    }
    return {kAnnualPercent, pv, fv, kPeriods, pmt};
}

std::string ExpectedLine(SolveFor target, double figure, Term term) {
    const std::string unit = UnitLabel(term);
    switch (target) {
        case SolveFor::Rate:
            return "Rate = " + FormatValue(figure / 100, "Percent") + " per annum";
        case SolveFor::PresentValue:
            return "Present value = " + FormatValue(figure, "Currency");
        case SolveFor::FutureValue:
            return "Future value = " + FormatValue(figure, "Currency");
        case SolveFor::Periods:
            return "Periods = " + FormatValue(figure, "Standard") + " " + UnitPlural(unit);
        case SolveFor::Payment:
            break;
    }
    return "Payment per " + UnitSingular(unit) + " = " + FormatValue(figure, "Currency");
}

TEST(TvmSolver, EveryEnabledCombinationSolvesBack) {
    struct Setting {
        Term term;
        DayBasis basis;
    };
    const Setting settings[] = {
        {Term::Annual, DayBasis::Days365},  {Term::Quarterly, DayBasis::Days365},
        {Term::Monthly, DayBasis::Days365}, {Term::Daily, DayBasis::Days365},
        {Term::Daily, DayBasis::Days366},   {Term::Daily, DayBasis::Days360},
    };
    for (const Setting& setting : settings) {
        const int perYear = PeriodsPerYear(setting.term, setting.basis);
        for (const Timing timing : {Timing::Arrear, Timing::Advance}) {
            for (const Combination& c : kCombinations) {
                const int target = static_cast<int>(c.target);
                const std::string complete = std::string(c.filled) + kLetters[target];
                const std::array<double, 5> figures = BalancedFigures(complete, perYear, timing);
                SolverFieldTexts texts;
                for (int i = 0; i < 5; ++i) {
                    if (Has(c.filled, kLetters[i])) {
                        texts[i] = PlainText(figures[i]);
                    }
                }
                const SolverInputs inputs = ReadSolverFields(texts, perYear, timing);
                EXPECT_EQ(Solve(c.target, inputs, setting.term).line,
                          ExpectedLine(c.target, figures[target], setting.term))
                    << c.filled << " -> " << kLetters[target] << ", " << perYear
                    << " a year, timing " << static_cast<int>(timing);
            }
        }
    }
}

TEST(ReadSolverFields, SignsAmountsByWhatIsGiven) {
    struct Case {
        Fields fields;
        double pv;
        double fv;
        double pmt;
    };
    const Case cases[] = {
        // A present value makes the other amounts outgoing.
        {{"", "100", "50", "", "10"}, 100, -50, -10},
        // Without one, a future value is received and the payments paid in.
        {{"", "", "50", "", "10"}, 0, 50, -10},
        // Payments alone keep their sign.
        {{"", "", "", "", "10"}, 0, 0, 10},
        // A zero counts as no amount for the rule.
        {{"", "0", "50", "", "10"}, 0, 50, -10},
        {{"", "0", "0", "", "10"}, 0, 0, 10},
        {{"", "$1,000.50", "", "", "1,000"}, 1000.5, 0, -1000},
    };
    for (const Case& c : cases) {
        SolverFieldTexts texts;
        for (int i = 0; i < 5; ++i) {
            texts[i] = c.fields[i];
        }
        const SolverInputs in = ReadSolverFields(texts, 12, Timing::Arrear);
        EXPECT_EQ(in.presentValue, c.pv) << c.fields[1] << " " << c.fields[2];
        EXPECT_EQ(in.futureValue, c.fv) << c.fields[1] << " " << c.fields[2];
        EXPECT_EQ(in.payment, c.pmt) << c.fields[1] << " " << c.fields[2];
    }
}

TEST(ReadSolverFields, RatesArePerPeriodFractions) {
    const SolverInputs in = ReadSolverFields({"12", "", "", "36", ""}, 4, Timing::Advance);
    EXPECT_DOUBLE_EQ(in.ratePerPeriod, 0.03);
    EXPECT_EQ(in.periods, 36);
    EXPECT_EQ(in.timing, Timing::Advance);
    EXPECT_EQ(in.periodsPerYear, 4);

    // The scale divides the solver's rate (the worksheet's is always a percentage).
    const SolverInputs scaled = ReadSolverFields({"12", "", "", "", ""}, 1, Timing::Arrear, 1);
    EXPECT_EQ(scaled.ratePerPeriod, 12);

    const SolverInputs empty = ReadSolverFields({}, 365, Timing::Arrear);
    EXPECT_EQ(empty.ratePerPeriod, 0);
}

TEST(ReadSolverFields, UnreadableFieldThrowsForTheFirstInOrder) {
    struct Case {
        SolverFieldTexts fields;
        const char* named;  // the text the message quotes
    };
    const Case cases[] = {
        // Blanks are text, not an empty field: they fail to read (quoted or not).
        {{"12", " ", "", "12", ""}, ""},
        {{".", "", "", "12", ""}, "\".\""},
        {{"12", "", "", "-", ""}, "\"-\""},
        {{"12", "10000", "abc", "12", "x"}, "\"abc\""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ThrowsCalcErrorContaining(
            [&] { ReadSolverFields(c.fields, 12, Timing::Arrear); }, c.named));
    }
}

}  // namespace
}  // namespace quorvex::tvm
