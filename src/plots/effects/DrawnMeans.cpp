#include "plots/effects/DrawnMeans.h"

#include <algorithm>
#include <cmath>

namespace Effects {

std::vector<int> DrawnMeans(int k, int columns, const std::function<double(int)>& column,
                            const std::function<double(int)>& mean)
{
    std::vector<int> drawn;
    if (k <= columns) {
        // Each mean has its column: all are drawn, those without a value too, so that the
        // line through them breaks there.
        for (int i = 1; i <= k; ++i) drawn.push_back(i);
        return drawn;
    }
    for (int i = 1; i <= k;) {
        const double shared = column(i);
        int low = 0, high = 0;
        double lowest = 0, highest = 0;
        for (; i <= k && column(i) == shared; ++i) {
            const double m = mean(i);
            if (!std::isfinite(m)) continue;
            if (low == 0 || m < lowest) low = i, lowest = m;
            if (high == 0 || m > highest) high = i, highest = m;
        }
        if (low > 0) drawn.push_back(std::min(low, high));
        if (high != low) drawn.push_back(std::max(low, high));
    }
    return drawn;
}

} // namespace Effects
