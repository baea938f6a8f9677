#include "plots/univariate/SplitValues.h"

#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

namespace Univariate {

std::vector<LevelValues> SplitByLevel(const std::vector<double>& x, const std::vector<int>& codes,
                                      const std::vector<int>& rows, int levels)
{
    std::vector<LevelValues> split(At(std::max(levels, 0)) + 1);
    const int n = std::min({UBound(x), UBound(codes), UBound(rows)});
    // Each level's storage is taken once at its size: half a million levels grown value by
    // value are a few million allocations.
    std::vector<int> sizes(split.size(), 1);
    for (int i = 1; i <= n; ++i) {
        const int k = codes[At(i)];
        if (k >= 1 && k <= levels) ++sizes[At(k)];
    }
    for (std::size_t k = 1; k < split.size(); ++k) {
        split[k].Values.reserve(sizes[k]);
        split[k].Observations.reserve(sizes[k]);
    }
    for (int i = 1; i <= n; ++i) {
        const int k = codes[At(i)];
        if (k < 1 || k > levels) continue;
        split[At(k)].Values.push_back(x[At(i)]);
        split[At(k)].Observations.push_back(rows[At(i)]);
    }
    return split;
}

} // namespace Univariate
