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
    for (int i = 1; i <= n; ++i) {
        const int k = codes[At(i)];
        if (k < 1 || k > levels) continue;
        split[At(k)].Values.push_back(x[At(i)]);
        split[At(k)].Observations.push_back(rows[At(i)]);
    }
    return split;
}

} // namespace Univariate
