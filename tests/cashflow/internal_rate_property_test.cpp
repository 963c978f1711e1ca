// IRR over generated worksheets: whatever rate it shows balances the flows,
// and a worksheet it finds no rate for has none.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cashflow/internal_rate.h"
#include "core/calc_error.h"
#include "core/format_value.h"

namespace quorvex::cashflow {
namespace {

// A worksheet as typed, and its flows period by period.
struct Generated {
    std::vector<WorksheetRow> rows;
    std::vector<long double> flows;  // flows[k]: the sum falling at period k
    int periodsPerYear = 1;

    std::string Describe() const {
        std::string text = std::to_string(periodsPerYear) + " a year:";
        for (const WorksheetRow& row : rows) {
            text += " [" + row.amount + " x" + row.count + "]";
        }
        return text;
    }
};

// Worksheets from a fixed seed. The engine's raw output is fixed by the
// standard (unlike the library's distributions), so every run and every
// standard library draws the same worksheets.
class WorksheetGenerator {
public:
    explicit WorksheetGenerator(std::uint32_t seed) : engine_(seed) {}

    // A whole number from 0 to n - 1.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

    // A few rows of amounts between 0.01 and 10,000 either way, some rows
    // empty, some without an amount, some repeated.
    Generated Worksheet() {
        Generated sheet;
        const int periodsPerYear[] = {1, 4, 12, 365};
        sheet.periodsPerYear = periodsPerYear[Below(4)];
        const int rows = 2 + Below(6);
        for (int i = 0; i < rows; ++i) {
            AddRow(sheet, Below(8) == 0 ? 0 : Amount(), Below(3) == 0 ? 1 + Below(24) : 0);
        }
        return sheet;
    }

    // A rate per period from -60 % to 150 %.
    double Rate() { return -0.6 + 2.1 * Below(10000) / 10000.0; }

    // Adds a row of `cents` (none when 0) repeated `count` times (empty when 0).
    static void AddRow(Generated& sheet, std::int64_t cents, int count) {
        WorksheetRow row;
        if (cents != 0) {
            row.amount = FormatValue(static_cast<double>(cents) / 100, "Standard");
        }
        if (count != 0) {
            row.count = std::to_string(count);
        }
        const int periods = count != 0 ? count : cents != 0 ? 1 : 0;
        for (int k = 0; k < periods; ++k) {
            sheet.flows.push_back(static_cast<long double>(cents) / 100);
        }
        sheet.rows.push_back(row);
    }

private:
    // Cents, of either sign, spread evenly over six orders of magnitude.
    std::int64_t Amount() {
        const double magnitude = std::pow(10.0, 6.0 * Below(100000) / 100000.0);
        const auto cents = static_cast<std::int64_t>(std::llround(magnitude));
        return Below(2) == 0 ? -cents : cents;
    }

    std::mt19937 engine_;
};

// The flows' value at a rate per period: at period 0 for rates from zero up,
// at the last period below zero, where discounting to period 0 would magnify
// every rounding.
long double ValueAt(const std::vector<long double>& flows, long double rate) {
    long double value = 0;
    if (rate >= 0) {
        const long double discount = 1 / (1 + rate);
        for (auto it = flows.rbegin(); it != flows.rend(); ++it) {
            value = value * discount + *it;
        }
    } else {
        for (const long double flow : flows) {
            value = value * (1 + rate) + flow;
        }
    }
    return value;
}

// Whether the value changes sign anywhere from -100 % (not included) to
// about e^30 per period.
bool ChangesSign(const std::vector<long double>& flows) {
    int previous = 0;
    for (long double u = -40; u <= 30; u += 0.005L) {
        const long double value = ValueAt(flows, std::expm1(u));
        const int sign = value > 0 ? 1 : value < 0 ? -1 : 0;
        if (sign != 0 && previous != 0 && sign != previous) {
            return true;
        }
        previous = sign != 0 ? sign : previous;
    }
    return false;
}

bool AllOfOneSign(const std::vector<long double>& flows) {
    bool in = false;
    bool out = false;
    for (const long double flow : flows) {
        in = in || flow > 0;
        out = out || flow < 0;
    }
    return !(in && out);
}

struct Outcomes {
    int rates = 0;
    int severalRates = 0;
    int noRate = 0;
    int oneSign = 0;
};

// Checks the properties every worksheet's IRR has, counts which way it went
// and returns the rates found.
std::vector<double> CheckIrr(const Generated& sheet, Outcomes& outcomes) {
    SCOPED_TRACE(sheet.Describe());
    IrrResult result;
    try {
        result = InternalRateOfReturn(ReadWorksheet(sheet.rows), sheet.periodsPerYear);
    } catch (const CalcError& e) {
        // A message, and only where no rate balances the flows.
        EXPECT_EQ(e.what(), kNoRateOfReturnText);
        EXPECT_FALSE(ChangesSign(sheet.flows)) << "a rate was there";
        ++outcomes.noRate;
        return {};
    }
    if (result.needBothSigns) {
        EXPECT_TRUE(AllOfOneSign(sheet.flows));
        EXPECT_EQ(result.line, IrrLine(0));
        ++outcomes.oneSign;
        return {};
    }
    EXPECT_FALSE(result.ratesPerPeriod.empty()) << result.line;
    for (const double rate : result.ratesPerPeriod) {
        EXPECT_GT(rate, -1.0);
        EXPECT_LE(std::fabs(ValueAt(sheet.flows, rate)), 0.01L)
            << "at " << rate << " a period, line " << result.line;
    }
    // The line shows the rate nearest zero.
    if (result.ratesPerPeriod.empty()) {
        return {};
    }
    const double nearest = result.ratesPerPeriod.front();
    for (const double rate : result.ratesPerPeriod) {
        EXPECT_LE(std::fabs(nearest), std::fabs(rate));
    }
    const double annual = nearest * sheet.periodsPerYear;
    if (std::fabs(annual) <= 3) {
        EXPECT_EQ(std::fabs(result.annualRate), std::fabs(annual));
        EXPECT_EQ(result.line.rfind(IrrLine(result.annualRate), 0), 0u) << result.line;
        EXPECT_EQ(result.line.find("also fit") != std::string::npos,
                  result.ratesPerPeriod.size() > 1)
            << result.line;
    } else {
        EXPECT_EQ(result.line.rfind("Check input.  ", 0), 0u) << result.line;
    }
    ++outcomes.rates;
    outcomes.severalRates += result.ratesPerPeriod.size() > 1 ? 1 : 0;
    return result.ratesPerPeriod;
}

TEST(IrrProperties, RandomWorksheets) {
    WorksheetGenerator generator(20240611);
    Outcomes outcomes;
    for (int i = 0; i < 400; ++i) {
        CheckIrr(generator.Worksheet(), outcomes);
    }
    // The worksheets reach every outcome, so each property above was tried.
    EXPECT_GT(outcomes.rates, 0);
    EXPECT_GT(outcomes.severalRates, 0);
    EXPECT_GT(outcomes.noRate, 0);
    EXPECT_GT(outcomes.oneSign, 0);
}

// Worksheets closed by a last amount that balances them at a chosen rate.
// Rounding that amount to the cent moves the rate, a little or (for small
// amounts) a lot; wherever the value still crosses zero close to the chosen
// rate, a rate must be found in that stretch.
TEST(IrrProperties, WorksheetsBalancedAtAChosenRate) {
    WorksheetGenerator generator(7);
    Outcomes outcomes;
    int crossings = 0;
    for (int i = 0; i < 300; ++i) {
        Generated sheet = generator.Worksheet();
        const long double chosen = generator.Rate();
        // The amount at the period after the last that brings the value at
        // period 0 to zero.
        long double atStart = 0;
        for (std::size_t k = 0; k < sheet.flows.size(); ++k) {
            atStart += sheet.flows[k] * std::pow(1 + chosen, -static_cast<long double>(k));
        }
        const long double owed =
            -atStart * std::pow(1 + chosen, static_cast<long double>(sheet.flows.size()));
        if (!(std::fabs(owed) < 1e10L) || std::llround(owed * 100) == 0) {
            continue;
        }
        WorksheetGenerator::AddRow(sheet, std::llround(owed * 100), 0);
        SCOPED_TRACE("balanced at " + std::to_string(static_cast<double>(chosen)) + " a period");
        const std::vector<double> rates = CheckIrr(sheet, outcomes);

        const long double low = chosen - 1e-3L * (1 + std::fabs(chosen));
        const long double high = chosen + 1e-3L * (1 + std::fabs(chosen));
        // Values at different dates, but each a positive multiple of the
        // value at period 0: their signs compare.
        if ((ValueAt(sheet.flows, low) < 0) == (ValueAt(sheet.flows, high) < 0)) {
            continue;
        }
        ++crossings;
        bool found = false;
        for (const double rate : rates) {
            found = found || (rate >= low && rate <= high);
        }
        EXPECT_TRUE(found) << sheet.Describe();
    }
    EXPECT_GT(crossings, 100);
    EXPECT_GT(outcomes.severalRates, 0);
}

}  // namespace
}  // namespace quorvex::cashflow
