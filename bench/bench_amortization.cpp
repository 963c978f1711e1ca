// Generating amortization schedules: a 30-year monthly loan, as the table view
// shows it, and the longest schedule accepted, 100,000 bi-weekly payments over
// the initial term and six subsequent terms.

#include <benchmark/benchmark.h>

#include <variant>

#include "amortization/schedule.h"
#include "amortization/schedule_text.h"
#include "amortization_loans.h"

namespace {

using namespace quorvex::amortization;

// The generator alone, its rows merely counted.
void GenerateCounted(benchmark::State& state, const Loan& loan) {
    LoanState loanState;
    for (auto _ : state) {
        long rows = 0;
        GenerateSchedule(loanState, loan, LastPaymentRule::Magnitude,
                         [&rows](const ScheduleItem& item) {
                             rows += std::holds_alternative<ScheduleRow>(item) ? 1 : 0;
                         });
        state.counters["rows"] = static_cast<double>(rows);
    }
}

// The generator and the texts of every line, as the table view takes them.
void GenerateViewLines(benchmark::State& state, const Loan& loan) {
    LoanState loanState;
    for (auto _ : state) {
        ViewLineWriter writer;
        std::size_t characters = 0;
        GenerateSchedule(loanState, loan, LastPaymentRule::Magnitude,
                         [&](const ScheduleItem& item) {
                             if (auto line = writer.LineFor(item)) {
                                 characters += (*line)[5].size();
                             }
                         });
        benchmark::DoNotOptimize(characters);
    }
}

void BM_Schedule360(benchmark::State& state) {
    GenerateCounted(state, ThirtyYearLoan());
}
BENCHMARK(BM_Schedule360)->Unit(benchmark::kMicrosecond);

void BM_Schedule360ViewLines(benchmark::State& state) {
    GenerateViewLines(state, ThirtyYearLoan());
}
BENCHMARK(BM_Schedule360ViewLines)->Unit(benchmark::kMicrosecond);

void BM_Schedule100000SixTerms(benchmark::State& state) {
    GenerateCounted(state, LongestLoan());
}
BENCHMARK(BM_Schedule100000SixTerms)->Unit(benchmark::kMillisecond);

void BM_Schedule100000SixTermsViewLines(benchmark::State& state) {
    GenerateViewLines(state, LongestLoan());
}
BENCHMARK(BM_Schedule100000SixTermsViewLines)->Unit(benchmark::kMillisecond);

}  // namespace
