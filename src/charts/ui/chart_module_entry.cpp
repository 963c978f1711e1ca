// The drawing module's exported entry (chart_module.h).

#include "charts/ui/chart_drawing.h"
#include "charts/ui/chart_module.h"

// C linkage leaves the name unmangled, so QLibrary finds it by kChartModuleFunction. The static
// entry lives for the program's run, so the address returned stays valid.
extern "C" __attribute__((visibility("default"))) const quorvex::charts::ChartModuleEntry*
quorvex_chart_module() {
    static const quorvex::charts::ChartModuleEntry entry{quorvex::charts::kChartModuleVersion,
                                                         &quorvex::charts::MakeChartDrawing};
    return &entry;
}
