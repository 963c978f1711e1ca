// Charting the longest schedule accepted (100,000 bi-weekly payments over the
// initial term and six subsequent terms), from the table view's kept lines as
// the Chart command takes them: the series and the picture alone, and the
// whole chart drawn in its view and painted. The goal is under 200 ms for the
// whole. Also the NPV profile of a worksheet with two close rates of return.
// Run under Xvfb or offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "amortization/schedule.h"
#include "amortization_loans.h"
#include "cashflow/worksheet.h"
#include "charts/cashflow_charts.h"
#include "charts/loan_chart.h"
#include "charts/ui/chart_drawing.h"

namespace {

using namespace quorvex;

std::vector<amortization::ScheduleItem> LongestSchedule() {
    amortization::LoanState state;
    std::vector<amortization::ScheduleItem> items;
    amortization::GenerateSchedule(
        state, amortization::LongestLoan(), amortization::LastPaymentRule::Magnitude,
        [&](const amortization::ScheduleItem& item) { items.push_back(item); });
    return items;
}

charts::Picture LoanPicture(const std::vector<amortization::ScheduleItem>& items) {
    charts::LoanSeriesBuilder series;
    for (const amortization::ScheduleItem& item : items)
        series.Add(item);
    return charts::LoanChart(series.Take());
}

void BM_LoanPicture100000(benchmark::State& state) {
    const auto items = LongestSchedule();
    for (auto _ : state) {
        const charts::Picture picture = LoanPicture(items);
        benchmark::DoNotOptimize(picture.panels.size());
    }
}
BENCHMARK(BM_LoanPicture100000)->Unit(benchmark::kMillisecond);

void BM_LoanChartDrawn100000(benchmark::State& state) {
    const auto items = LongestSchedule();
    QWidget host;
    host.resize(900, 650);
    charts::ChartDrawing* drawing = charts::MakeChartDrawing(&host);
    drawing->View()->resize(900, 650);
    QImage image(900, 650, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        drawing->Show(LoanPicture(items));
        QPainter painter(&image);
        drawing->Paint(painter, QRectF(0, 0, 900, 650), QSize(900, 650));
    }
}
BENCHMARK(BM_LoanChartDrawn100000)->Unit(benchmark::kMillisecond);

void BM_NpvProfileCloseRates(benchmark::State& state) {
    const std::vector<cashflow::WorksheetRow> rows = {
        {"-1000", "1"}, {"2205", "1"}, {"-1215.506", "1"}};
    const cashflow::Worksheet sheet = cashflow::ReadWorksheet(rows);
    for (auto _ : state) {
        const charts::NpvProfile profile = charts::BuildNpvProfile(sheet, 1, 0.08);
        benchmark::DoNotOptimize(profile.points.size());
        state.counters["points"] = double(profile.points.size());
    }
}
BENCHMARK(BM_NpvProfileCloseRates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
