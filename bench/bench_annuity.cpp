#include <benchmark/benchmark.h>

#include "core/annuity.h"
#include "core/calc_error.h"

// The solver calls one function per click, but the worksheet and the amortization
// reports call them once per row, so each should take well under a microsecond; RATE
// iterates and is measured both on an everyday loan and on cases that make a plain
// Newton iteration struggle.

namespace {

using quorvex::FV;
using quorvex::NPER;
using quorvex::PMT;
using quorvex::PV;
using quorvex::RATE;

// A 30-year monthly mortgage at 6 % a year.
constexpr double kRate = 0.005;
constexpr double kPeriods = 360;
constexpr double kLoan = 200000;
constexpr double kPayment = -1199.1010503055047;

void BM_FV(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FV(kRate, kPeriods, kPayment, kLoan, 0));
    }
}
BENCHMARK(BM_FV);

void BM_PV(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PV(kRate, kPeriods, kPayment, 0, 0));
    }
}
BENCHMARK(BM_PV);

void BM_PMT(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PMT(kRate, kPeriods, kLoan, 0, 0));
    }
}
BENCHMARK(BM_PMT);

void BM_NPER(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(NPER(kRate, kPayment, kLoan, 0, 0));
    }
}
BENCHMARK(BM_NPER);

void BM_RATE_Mortgage(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RATE(kPeriods, kPayment, kLoan, 0, 0, 0.1));
    }
}
BENCHMARK(BM_RATE_Mortgage);

// 360 years of monthly payments (0.3 % a month) from a guess of 500 % a month.
void BM_RATE_LongTermFarGuess(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RATE(4320, -300, 100000, 0, 0, 5.0));
    }
}
BENCHMARK(BM_RATE_LongTermFarGuess);

// A rate of about 1.4e-8, where the flows nearly cancel.
void BM_RATE_NearZero(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RATE(120, -100, 11999.99, 0, 0, 0.1));
    }
}
BENCHMARK(BM_RATE_NearZero);

// Flows that change sign twice with no rate that balances them: the whole range is
// searched before the error.
void BM_RATE_NoSolution(benchmark::State& state) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(RATE(2, -2.6, 1, 5, 0, 0.1));
        } catch (const quorvex::CalcError&) {
        }
    }
}
BENCHMARK(BM_RATE_NoSolution);

}  // namespace
