/*
 * Computes the half lengths of the interval bars around level means. Pool merges the levels'
 * spreads into one error; BarLengths derives a common multiplier from it on construction, and
 * HalfLength scales that by level size. NaN stands for no length.
 */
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
        // A single value has no spread to add. Counts 3 and 5 with deviations 2 and 1 give (8 + 4)
        // / 6 = 2.
        if (counts[l] < 2) continue;
        sse += (counts[l] - 1) * sds[l] * sds[l];
        dfe += counts[l] - 1;
    }
    return {dfe, dfe > 0 ? sse / dfe : NaN};
}

BarLengths::BarLengths(BarKind kind, const PooledError& pooled, double alpha, int levels)
    : kind_(kind), alpha_(alpha), mse_(pooled.MSE), common_(NaN)
{
    if (pooled.Dfe < 1) return;
    if (kind == BarKind::Pooled) common_ = Numerics::StudentsInverse(alpha / 2, pooled.Dfe);
    // Halved so that the bars of two equally large levels just touch when their means differ by
    // the HSD.
    if (kind == BarKind::HalfHSD && levels >= 2)
        common_ = Numerics::StudentizedRangeInverse(alpha, pooled.Dfe, levels) / 2;
}

double BarLengths::HalfLength(int n, double sd)
{
    if (n < 2) return NaN;
    switch (kind_) {
    case BarKind::None:
        return NaN;
    case BarKind::Individual: {
        auto [at, added] = individual_.try_emplace(n, NaN);
        if (added) at->second = Numerics::StudentsInverse(alpha_ / 2, n - 1);
        return at->second * sd / std::sqrt(n);
    }
    case BarKind::Pooled:
    case BarKind::HalfHSD:
        return common_ * std::sqrt(mse_ / n);
    }
    return NaN;
}

} // namespace Effects
