#include "model/GroupSummaries.h"

#include "model/DataModel.h"
#include "model/Extraction.h"

#include "numerics/Arrays.h"

#include <cmath>
#include <limits>

namespace Numerics {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using Arrays::At;

int LevelCount(const DataModel& data, int g)
{
    return g >= 1 && g <= UBound(data.Groups()) ? data.Groups()[At(g)] : 0;
}

// Calls visit(level, value, count) for every present value of numeric variable v on a row
// inside the slice whose level of categorical variable g is 1 .. levels, in row order, with
// the row's count of observations (1 without counts): one walk serves every level.
template <class Visit>
void EachLevelValue(const DataModel& data, int v, int g, int levels, Visit visit)
{
    const bool okay = levels >= 1 && g >= 1 && g <= UBound(data.Code()) && g <= UBound(data.Categorical());
    if (!okay) return;
    const auto& codes = data.Code()[At(g)];
    Extraction::Walk(
        data, {v}, true,
        [&](int r) {
            const int k = codes[At(r)];
            return k >= 1 && k <= levels;
        },
        [&](int r) { visit(codes[At(r)], data.Continuous()[At(v)][At(r)], data.CountOf(r)); });
}

// The observations and sums of v per level of g, from index 1, each value taken its row's
// count times. Each sum starts from 0 and adds its level's values (times 1 without counts) in
// row order, as Sum does over that level's extracted column, so the means agree to the last
// bit with the mean of each level's column.
struct LevelSums {
    std::vector<int> Counts;
    std::vector<double> Sums;
};

LevelSums SumsByLevel(const DataModel& data, int v, int g, int levels)
{
    LevelSums sums{std::vector<int>(At(levels) + 1, 0), std::vector<double>(At(levels) + 1, 0.0)};
    EachLevelValue(data, v, g, levels, [&](int k, double x, double count) {
        sums.Counts[At(k)] += static_cast<int>(count);
        sums.Sums[At(k)] += count * x;
    });
    return sums;
}

double MeanOrNaN(int n, double sum) { return n >= 1 ? sum / static_cast<double>(n) : NaN; }
} // namespace

void GroupMeans(const DataModel& data, int v, int g, std::vector<double>& means)
{
    const int levels = LevelCount(data, g);
    if (means.empty()) means.emplace_back();
    Redim(means, levels);
    const LevelSums sums = SumsByLevel(data, v, g, levels);
    for (int i = 1; i <= levels; ++i) means[At(i)] = MeanOrNaN(sums.Counts[At(i)], sums.Sums[At(i)]);
}

void GroupStats(const DataModel& data, int v, int g, std::vector<int>& counts, std::vector<double>& means,
                std::vector<double>& sds)
{
    const int levels = LevelCount(data, g);
    if (counts.empty()) counts.emplace_back();
    if (means.empty()) means.emplace_back();
    if (sds.empty()) sds.emplace_back();
    Redim(counts, levels);
    Redim(means, levels);
    Redim(sds, levels);
    const LevelSums sums = SumsByLevel(data, v, g, levels);
    for (int i = 1; i <= levels; ++i) {
        counts[At(i)] = sums.Counts[At(i)];
        means[At(i)] = MeanOrNaN(sums.Counts[At(i)], sums.Sums[At(i)]);
    }
    // The squared deviations from each level's mean, added in row order as
    // StandardDeviation adds them over the level's column: a second walk, not one per level.
    std::vector<double> squares(At(levels) + 1, 0.0);
    EachLevelValue(data, v, g, levels,
                   [&](int k, double x, double count) { squares[At(k)] += count * std::pow(x - means[At(k)], 2); });
    for (int i = 1; i <= levels; ++i) {
        const int n = counts[At(i)];
        if (n > 1) sds[At(i)] = std::sqrt(squares[At(i)] / (n - 1));
    }
}

double CorrelationJK(const DataModel& data, int a, int b)
{
    const int numerics = std::min(UBound(data.Present()), UBound(data.Continuous()));
    if (a < 1 || a > numerics || b < 1 || b > numerics) return NaN;
    double n = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    const auto& presentA = data.Present()[static_cast<std::size_t>(a)];
    const auto& presentB = data.Present()[static_cast<std::size_t>(b)];
    const auto& xa = data.Continuous()[static_cast<std::size_t>(a)];
    const auto& xb = data.Continuous()[static_cast<std::size_t>(b)];
    for (int r = 1; r <= data.Observations(); ++r) {
        const std::size_t at = static_cast<std::size_t>(r);
        if (!presentA[at] || !presentB[at]) continue;
        // Each pair its row's count of times (once without counts).
        const double w = data.CountOf(r);
        const double x = xa[at];
        const double y = xb[at];
        n += w;
        sx += w * x;
        sy += w * y;
        sxx += w * (x * x);
        syy += w * (y * y);
        sxy += w * (x * y);
    }
    if (n < 2.0) return NaN;
    const double devX = std::sqrt((sxx - sx * sx / n) / (n - 1.0));
    const double devY = std::sqrt((syy - sy * sy / n) / (n - 1.0));
    if (!(devX > 0.0) || !(devY > 0.0)) return NaN;
    return (sxy - sx * sy / n) / ((n - 1.0) * devX * devY);
}

} // namespace Numerics
