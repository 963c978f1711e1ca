#pragma once
// Chart files: a picture saved as SVG or PNG, chosen by the file's extension.
//
// WriteChartFile is declared here, in plain terms, for the chart program
// (quorvex-chart), whose command line is read by plain code; it is defined by
// the chart drawing's file library (ui/chart_file_writer.cpp), which that
// program links and which draws with Qt. Nothing else links it.

#include <optional>
#include <string>
#include <string_view>

#include "charts/chart_picture.h"
#include "core/safe_file.h"

namespace quorvex::charts {

enum class ChartFileFormat { Svg, Png };

// The size a chart file is laid out at, in pixels.
inline constexpr int kChartFileWidth = 960;
inline constexpr int kChartFileHeight = 640;

// The format of a path by its extension, any letter case: ".svg" or ".png";
// none for any other.
std::optional<ChartFileFormat> ChartFormatOf(std::string_view path);

// The message for a path of neither kind.
inline constexpr std::string_view kChartExtensionText =
    "A chart is saved as an .svg or a .png file.";

// Draws the picture offscreen and replaces the file with it safely
// (ReplaceFileSafely). Starts the offscreen Qt platform when no application
// runs yet.
FileResult WriteChartFile(const Picture& picture, const std::string& path);

}  // namespace quorvex::charts
