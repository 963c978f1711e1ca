// Dated cash flows at the size a user pastes or imports: 10,000 rows read,
// answered with one sign change and with many (the whole range sampled), and
// a 10,000-line CSV file read. A click must answer within a frame (16 ms).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "dated/dated_analysis.h"
#include "dated/dated_csv.h"

namespace {

using quorvex::dated::DatedRow;

// A payment on each of 9,999 days and one sum taken out at the end; with
// `alternating`, every seventh day a withdrawal too, so the flows change sign
// thousands of times.
std::vector<DatedRow> TenThousandRows(bool alternating) {
    std::vector<DatedRow> rows;
    const quorvex::DateValue start = quorvex::MakeDate(2000, 1, 1);
    for (int i = 0; i < 9999; ++i) {
        const bool out = alternating && i % 7 == 6;
        rows.push_back({quorvex::dated::IsoDateText(start + i), out ? "450.75" : "-100.25"});
    }
    rows.push_back({quorvex::dated::IsoDateText(start + 9999), "1500000"});
    return rows;
}

void BM_AnswerOneSignChange(benchmark::State& state) {
    const quorvex::dated::DatedQuestion question{TenThousandRows(false), "8", "", true};
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::dated::AnswerDatedQuestion(question));
}
BENCHMARK(BM_AnswerOneSignChange)->Unit(benchmark::kMillisecond);

void BM_AnswerManySignChanges(benchmark::State& state) {
    const quorvex::dated::DatedQuestion question{TenThousandRows(true), "8", "", true};
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::dated::AnswerDatedQuestion(question));
}
BENCHMARK(BM_AnswerManySignChanges)->Unit(benchmark::kMillisecond);

void BM_ReadCsvFile(benchmark::State& state) {
    std::string text = "date,amount\r\n";
    for (const DatedRow& row : TenThousandRows(true))
        text += row.date + ",\"" + row.amount + "\"\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::dated::ReadDatedCsv(text));
}
BENCHMARK(BM_ReadCsvFile)->Unit(benchmark::kMillisecond);

}  // namespace
