/*
 * Finds the widest label by measuring each one on the given surface.
 */
#include "plot/Legends.h"

#include "plot/PlotGraphics.h"

#include <algorithm>

namespace Graphs {

int MaximumWidth(const PlotGraphics& g, const std::vector<QString>& labels)
{
    int widest = 0;
    // The cap keeps the cast within int's range.
    for (int i = 1; i <= UBound(labels); ++i)
        widest = std::max(widest, static_cast<int>(std::min(g.StringWidth(labels[i]), 1.0e6)));
    return widest;
}

} // namespace Graphs
