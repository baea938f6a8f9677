#include "plots/effects/LevelBars.h"

#include "numerics/ContinuousDistributions.h"
#include "numerics/StudentizedRange.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace Effects {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

PooledError Pool(const std::vector<int>& counts, const std::vector<double>& sds)
{
    double sse = 0.0;
    int dfe = 0;
    for (std::size_t l = 1; l < counts.size() && l < sds.size(); ++l) {
        if (counts[l] < 2) continue;
        sse += (counts[l] - 1) * sds[l] * sds[l];
        dfe += counts[l] - 1;
    }
    return {dfe, dfe > 0 ? sse / dfe : NaN};
}

double HalfLength(BarKind kind, int n, double sd, const PooledError& pooled, double alpha, int levels)
{
    if (n < 2) return NaN;
    switch (kind) {
    case BarKind::None:
        return NaN;
    case BarKind::Individual:
        return Numerics::StudentsInverse(alpha / 2, n - 1) * sd / std::sqrt(n);
    case BarKind::Pooled:
        if (pooled.Dfe < 1) return NaN;
        return Numerics::StudentsInverse(alpha / 2, pooled.Dfe) * std::sqrt(pooled.MSE / n);
    case BarKind::HalfHSD:
        if (pooled.Dfe < 1 || levels < 2) return NaN;
        return Numerics::StudentizedRangeInverse(alpha, pooled.Dfe, levels) * std::sqrt(pooled.MSE / n) / 2;
    }
    return NaN;
}

} // namespace Effects
