// The worksheet analyses at their largest: IRR over a full flow table (with one
// sign change and with many) and the payback table at its period limit. A click must answer well
// inside a frame (16 ms).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cashflow/internal_rate.h"
#include "cashflow/payback_table.h"
#include "cashflow/worksheet.h"
#include "core/calc_error.h"

namespace {

using quorvex::cashflow::WorksheetRow;

// An outlay, then 103 rows of monthly income with 300 periods each: 30,901
// periods in all.
std::vector<WorksheetRow> FullWorksheet() {
    std::vector<WorksheetRow> rows{{"-1,000,000.00", ""}};
    for (int i = 1; i < quorvex::cashflow::kFlowTableRows; ++i) {
        rows.push_back({std::to_string(100 + i) + ".25", "300"});
    }
    return rows;
}

// Reading the grid and finding the one rate of flows that change sign once.
void BM_IrrFullWorksheet(benchmark::State& state) {
    const std::vector<WorksheetRow> rows = FullWorksheet();
    for (auto _ : state) {
        const auto sheet = quorvex::cashflow::ReadWorksheet(rows);
        benchmark::DoNotOptimize(quorvex::cashflow::InternalRateOfReturn(sheet, 12));
    }
}
BENCHMARK(BM_IrrFullWorksheet)->Unit(benchmark::kMicrosecond);

// A loss over 104 daily periods: the rate lies below zero.
void BM_IrrLoss(benchmark::State& state) {
    std::vector<WorksheetRow> rows{{"-1,000.00", ""}};
    for (int i = 1; i < quorvex::cashflow::kFlowTableRows; ++i) {
        rows.push_back({"9.00", ""});
    }
    for (auto _ : state) {
        const auto sheet = quorvex::cashflow::ReadWorksheet(rows);
        benchmark::DoNotOptimize(quorvex::cashflow::InternalRateOfReturn(sheet, 360));
    }
}
BENCHMARK(BM_IrrLoss)->Unit(benchmark::kMicrosecond);

// The full worksheet with every other row paid out: flows that change sign
// 103 times, so the whole range of rates is sampled for every rate there is.
void BM_IrrManySignChanges(benchmark::State& state) {
    std::vector<WorksheetRow> rows = FullWorksheet();
    for (std::size_t i = 2; i < rows.size(); i += 2) {
        rows[i].amount = "-" + rows[i].amount;
    }
    for (auto _ : state) {
        const auto sheet = quorvex::cashflow::ReadWorksheet(rows);
        try {
            benchmark::DoNotOptimize(quorvex::cashflow::InternalRateOfReturn(sheet, 12));
        } catch (const quorvex::CalcError&) {
        }
    }
}
BENCHMARK(BM_IrrManySignChanges)->Unit(benchmark::kMicrosecond);

void BM_Payback32767Periods(benchmark::State& state) {
    const std::vector<WorksheetRow> rows{{"-1,000,000.00", ""}, {"100.00", "32766"}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvex::cashflow::Payback(rows, 0.001, "Month"));
    }
}
BENCHMARK(BM_Payback32767Periods)->Unit(benchmark::kMillisecond);

}  // namespace
