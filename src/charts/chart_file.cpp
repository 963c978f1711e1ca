/*
 * Tells a chart file's format from the extension of its path, compared in lower case, so that
 * "chart.SVG" gives Svg.
 */
#include "charts/chart_file.h"

#include <algorithm>
#include <cctype>

namespace quorvex::charts {

std::optional<ChartFileFormat> ChartFormatOf(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory, as in "out.d/chart", so such a path has
    // no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::nullopt;
    std::string extension(path.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "svg")
        return ChartFileFormat::Svg;
    if (extension == "png")
        return ChartFileFormat::Png;
    return std::nullopt;
}

}  // namespace quorvex::charts
