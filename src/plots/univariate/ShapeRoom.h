#pragma once
// Room in a plot's picture for what a drawing is about to add: a shape or two per value (a
// line, a point's disc in a run of discs, its place in the hit list) and a few shapes per
// group. Grown by doubling, the lists of a million values would be copied about twenty
// times, each time into memory touched for the first time; made room for once, they grow in
// place.
#include "plot/PlotClass.h"

#include <algorithm>
#include <cstddef>

namespace Univariate {

// `lines` shapes and `points` points per value, of `values` values in `groups` groups (1 or
// 0 for a drawing without groups, whose points all stand in one run of discs).
inline void ReserveShapes(PlotClass& plot, int values, int lines, int points, int groups)
{
    const auto count = [](int n) { return static_cast<std::size_t>(std::max(n, 0)); };
    // Per group: its name, a summary (a box is seven shapes), a line or shading, its run
    // of discs.
    constexpr std::size_t kPerGroup = 16;
    constexpr std::size_t kFrame = 256; // axes, ticks and their texts
    plot.Vectors.Shapes.reserve(plot.Vectors.Shapes.size() + count(lines) * count(values) +
                                kPerGroup * count(groups) + kFrame);
    const std::size_t drawn = count(points) * count(values);
    plot.ReservePoints(drawn, groups <= 1 ? drawn : 0);
}

} // namespace Univariate
