#pragma once
// Room in a plot's picture for the shapes a drawing is about to add: a shape or two per
// value and a few per group. Grown by doubling, the list of a million values would be copied
// about twenty times, each time into memory touched for the first time; made room for once,
// it grows in place.
#include "plot/PlotClass.h"

#include <algorithm>
#include <cstddef>

namespace Univariate {

inline void ReserveShapes(PlotClass& plot, int values, int perValue, int groups)
{
    const auto count = [](int n) { return static_cast<std::size_t>(std::max(n, 0)); };
    // Per group: its name, a summary (a box is seven shapes) and a line or shading.
    constexpr std::size_t kPerGroup = 16;
    constexpr std::size_t kFrame = 256; // axes, ticks and their texts
    plot.Vectors.Shapes.reserve(plot.Vectors.Shapes.size() + count(perValue) * count(values) +
                                kPerGroup * count(groups) + kFrame);
}

} // namespace Univariate
