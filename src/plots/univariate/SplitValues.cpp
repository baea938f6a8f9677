/*
 * Gathers values by level with a counting sort. The constructor counts each level's values, turns
 * the counts into start positions and deals values and observations into two shared arrays. Count
 * and Take then read a level's run as the span between its start and the next one, and
 * SplitByLevel copies each run into a list of its own. The shared arrays start at 0, while the
 * lists passed in and handed out start at 1.
 */
#include "plots/univariate/SplitValues.h"

#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

namespace Univariate {

LevelRuns::LevelRuns(const std::vector<double>& x, const std::vector<int>& codes, const std::vector<int>& rows,
                     int levels, const std::vector<int>& visit)
{
    levels = std::max(levels, 0);
    const int n = std::min({UBound(x), UBound(codes), UBound(rows)});
    // A visit list shorter than n is ignored whole, and the values are then taken in row order.
    const bool ordered = UBound(visit) >= n && n >= 1;
    auto at = [&](int j) {
        const int i = ordered ? visit[At(j)] : j;
        return i >= 1 && i <= n ? i : 0;
    };
    // Counts, then where each level's run starts, then the values dealt into place.
    start_.assign(At(levels) + 2, 0);
    for (int j = 1; j <= n; ++j) {
        const int i = at(j);
        const int k = i > 0 ? codes[At(i)] : 0;
        if (k >= 1 && k <= levels) ++start_[At(k)];
    }
    int sum = 0;
    // The step past the last level stores the total, so the last run has an end too. Codes 2, 1, 2
    // with two levels give counts 1 and 2, hence starts 0 and 1 and the end 3.
    for (int k = 1; k <= levels + 1; ++k) {
        const int count = k <= levels ? start_[At(k)] : 0;
        start_[At(k)] = sum;
        sum += count;
    }
    values_.resize(At(sum));
    observations_.resize(At(sum));
    // Dealing moves these copies forward, so start_ keeps the run starts that Count and Take need.
    std::vector<int> next(start_.begin(), start_.end());
    for (int j = 1; j <= n; ++j) {
        const int i = at(j);
        const int k = i > 0 ? codes[At(i)] : 0;
        if (k < 1 || k > levels) continue;
        const std::size_t place = At(next[At(k)]++);
        values_[place] = x[At(i)];
        observations_[place] = rows[At(i)];
    }
}

int LevelRuns::Count(int level) const
{
    return level >= 1 && level <= Levels() ? start_[At(level + 1)] - start_[At(level)] : 0;
}

void LevelRuns::Take(int level, std::vector<double>& values, std::vector<int>& observations) const
{
    values.assign(1, 0.0);
    observations.assign(1, 0);
    if (level < 1 || level > Levels()) return;
    const auto from = static_cast<std::ptrdiff_t>(start_[At(level)]);
    const auto to = static_cast<std::ptrdiff_t>(start_[At(level + 1)]);
    values.insert(values.end(), values_.begin() + from, values_.begin() + to);
    observations.insert(observations.end(), observations_.begin() + from, observations_.begin() + to);
}

std::vector<LevelValues> SplitByLevel(const std::vector<double>& x, const std::vector<int>& codes,
                                      const std::vector<int>& rows, int levels)
{
    const LevelRuns runs(x, codes, rows, levels);
    std::vector<LevelValues> split(At(std::max(levels, 0)) + 1);
    for (int k = 1; k <= runs.Levels(); ++k) runs.Take(k, split[At(k)].Values, split[At(k)].Observations);
    return split;
}

} // namespace Univariate
