/*
 * Loads the chart module through QLibrary and asks the entry it exports for each new drawing. The
 * library and the resolved function are kept in function statics, so only the first successful
 * call loads anything. A failed resolve leaves the function null and is tried again on the next
 * call. The entry's version and maker are checked on every call.
 */
#include "charts/ui/chart_loader.h"

#include <QCoreApplication>
#include <QLibrary>

#include "charts/ui/chart_module.h"

namespace quorvex::charts {

QString ChartModulePath() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QStringLiteral(QUORVEX_CHART_MODULE_FROM_PROGRAM);
}

LoadedDrawing LoadChartDrawing(QWidget* parent) {
    // Loaded once and kept for the program's run: drawings made from it live
    // on in their windows.
    static QLibrary* module = nullptr;
    static ChartModuleFunction entry = nullptr;
    if (entry == nullptr) {
        if (module == nullptr)
            module = new QLibrary(ChartModulePath());
        // resolve loads the library if it is not loaded yet. Its error text, taken from the same
        // QLibrary, goes into the failure message.
        entry = reinterpret_cast<ChartModuleFunction>(module->resolve(kChartModuleFunction));
        if (entry == nullptr)
            return {
                nullptr,
                QStringLiteral("The charts could not be loaded: %1.").arg(module->errorString())};
    }
    // A null entry, another version or a missing maker each refuse the drawing, so a module from
    // another build never makes one.
    const ChartModuleEntry* made = entry();
    if (made == nullptr || made->version != kChartModuleVersion || made->makeDrawing == nullptr)
        return {nullptr, QStringLiteral("The charts could not be loaded: %1 is of another "
                                        "version of the program.")
                             .arg(ChartModulePath())};
    return {made->makeDrawing(parent), {}};
}

}  // namespace quorvex::charts
