// WriteChartFile (charts/chart_file.h): the chart program's drawing, offscreen.

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "charts/chart_file.h"
#include "charts/ui/chart_bytes.h"
#include "charts/ui/chart_drawing.h"

namespace quorvex::charts {

FileResult WriteChartFile(const Picture& picture, const std::string& path) {
    const std::optional<ChartFileFormat> format = ChartFormatOf(path);
    if (!format)
        return {false, std::string(kChartExtensionText)};
    // The chart program draws without a display: charts are made by scripts.
    std::unique_ptr<QApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        // Its standard error is quorvex-calc's message: Qt's notes about the
        // session it runs in have no place there.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                fprintf(stderr, "%s\n", qPrintable(text));
        });
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quorvex-chart";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }
    QByteArray bytes;
    {
        QWidget host;
        const QSize size(kChartFileWidth, kChartFileHeight);
        host.resize(size);
        ChartDrawing* drawing = MakeChartDrawing(&host);
        drawing->View()->resize(size);
        drawing->Show(picture);
        bytes = ChartBytes(*drawing, *format, size, QString::fromStdString(picture.title),
                           AxisTitles(picture));
    }
    return ReplaceFileSafely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace quorvex::charts
