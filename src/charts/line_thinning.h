#pragma once
// The few points a long line is drawn with. Inline, so that the drawing module
// carries it without linking the plain libraries.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "charts/chart_picture.h"

namespace quorvex::charts {

// A line thinned for drawing to at most about 4 x `buckets` points: in each of
// `buckets` runs of points, the first, the lowest, the highest and the last,
// in order, so that the drawn line keeps its ends and every peak. Lines with
// fewer points come back as they are.
inline std::vector<Point> Thinned(const std::vector<Point>& points, std::size_t buckets) {
    if (buckets == 0 || points.size() <= 4 * buckets)
        return points;
    std::vector<Point> kept;
    kept.reserve(4 * buckets + 2);
    const std::size_t size = points.size();
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        const std::size_t begin = size * bucket / buckets;
        const std::size_t end = size * (bucket + 1) / buckets;
        std::size_t lowest = begin;
        std::size_t highest = begin;
        for (std::size_t i = begin; i < end; ++i) {
            if (points[i].y < points[lowest].y)
                lowest = i;
            if (points[i].y > points[highest].y)
                highest = i;
        }
        std::vector<std::size_t> picks = {begin, lowest, highest, end - 1};
        std::sort(picks.begin(), picks.end());
        picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
        for (const std::size_t i : picks)
            kept.push_back(points[i]);
    }
    return kept;
}

}  // namespace quorvex::charts
