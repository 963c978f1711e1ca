// The main window's cash-flow chart: the worksheet's NPV profile and its
// discounted payback curve, in a chart window built at its first opening.

#include <exception>
#include <vector>

#include "app/main_window.h"
#include "cashflow/ui/worksheet_analyses.h"
#include "cashflow/ui/worksheet_panel.h"
#include "charts/cashflow_charts.h"
#include "charts/ui/chart_window.h"
#include "widgets/platform.h"
#include "widgets/window_keys.h"

namespace quorvex {

// Stays nullptr until ShowCashFlowChart first builds the window; being a QPointer, the field also
// reads nullptr again if the window is destroyed.
ChartWindow* MainWindow::cashFlowChart() const {
    return cashFlowChart_;
}

void MainWindow::ShowCashFlowChart() {
    // An empty result ends the command at once, so the chart is neither built nor redrawn and
    // keeps whatever pictures it last showed.
    const std::optional<cashflow::AnalysisInputs> inputs = worksheetAnalyses_->ReadInputs();
    if (!inputs)
        return;
    charts::CashFlowPictures pictures;
    // The pictures are drawn before any window exists, so a drawing failure is reported in a
    // message box and leaves the chart window unbuilt, or as it was.
    try {
        pictures = charts::CashFlowCharts(*inputs, worksheetPanel_->session().RateText());
    } catch (const std::exception& error) {
        platform_.ShowMessage(QString::fromStdString(error.what()), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
        return;
    }
    // Built once, owned by the main window and reused by each later call; the check also catches a
    // chart window that has been destroyed.
    if (cashFlowChart_ == nullptr) {
        cashFlowChart_ = new ChartWindow(platform_, QStringLiteral("Cash Flow Chart"),
                                         QStringLiteral("CashFlowChartWindow"), this);
        CloseOnEscape(*cashFlowChart_);
    }
    std::vector<ChartWindow::View> views;
    views.push_back({QStringLiteral("&NPV Profile"), QStringLiteral("NpvProfileView"),
                     std::move(pictures.profile)});
    views.push_back({QStringLiteral("&Discounted Payback"), QStringLiteral("PaybackChartView"),
                     std::move(pictures.payback)});
    // When ShowViews refuses the new views, the window is neither shown nor raised.
    if (!cashFlowChart_->ShowViews(std::move(views)))
        return;
    cashFlowChart_->show();
    cashFlowChart_->raise();
    cashFlowChart_->activateWindow();
}

}  // namespace quorvex
