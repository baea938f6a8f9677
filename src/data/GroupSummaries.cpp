/*
 * Summarises numeric variables of a DataModel, by level of a grouping variable or as the
 * correlation of two variables. GroupMeans and GroupStats take the number of levels from
 * LevelCount, size the caller's arrays to it, then cut out one level's values at a time and reduce
 * them to a mean, count or deviation. CorrelationJK instead reads the data's columns directly in
 * one pass. Where there is nothing to compute from, means and correlations come back as NaN rather
 * than zero.
 */
#include "data/GroupSummaries.h"

#include "data/DataModel.h"
#include "data/Extraction.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <cmath>
#include <limits>

namespace Numerics {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A grouping variable outside 1 .. UBound(data.Groups) counts as having no levels, so the callers'
// loops do not run.
int LevelCount(const DataModel& data, int g)
{
    return g >= 1 && g <= UBound(data.Groups) ? data.Groups[static_cast<std::size_t>(g)] : 0;
}

double MeanOrNaN(const std::vector<double>& x) { return UBound(x) >= 1 ? Mean(x) : NaN; }
} // namespace

void GroupMeans(const DataModel& data, int v, int g, std::vector<double>& means)
{
    const int levels = LevelCount(data, g);
    // Gives an empty vector its unused entry 0 before Redim, since levels are stored from 1.
    if (means.empty()) means.emplace_back();
    Redim(means, levels);
    Extraction::Column level; // one storage for every level's values
    for (int i = 1; i <= levels; ++i) {
        Extraction::NumericalCut(data, v, g, i, QString(), level);
        means[static_cast<std::size_t>(i)] = MeanOrNaN(level.Values);
    }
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
    Extraction::Column level; // one storage for every level's values
    for (int i = 1; i <= levels; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        Extraction::NumericalCut(data, v, g, i, QString(), level);
        const std::vector<double>& values = level.Values;
        const int n = UBound(values);
        counts[at] = n;
        means[at] = MeanOrNaN(values);
        // A deviation divides by n - 1, so a level of one value or none keeps what Redim left in
        // its entry.
        if (n > 1) sds[at] = StandardDeviation(values);
    }
}

double CorrelationJK(const DataModel& data, int a, int b)
{
    const int numerics = std::min(UBound(data.Present), UBound(data.Continuous));
    if (a < 1 || a > numerics || b < 1 || b > numerics) return NaN;
    double n = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    const auto& presentA = data.Present[static_cast<std::size_t>(a)];
    const auto& presentB = data.Present[static_cast<std::size_t>(b)];
    const auto& xa = data.Continuous[static_cast<std::size_t>(a)];
    const auto& xb = data.Continuous[static_cast<std::size_t>(b)];
    for (int r = 1; r <= data.Observations; ++r) {
        const std::size_t at = static_cast<std::size_t>(r);
        // Only rows with both values present enter the sums, so both deviations and the cross
        // product rest on the same n rows.
        if (!presentA[at] || !presentB[at]) continue;
        const double x = xa[at];
        const double y = xb[at];
        n += 1.0;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    if (n < 2.0) return NaN;
    const double devX = std::sqrt((sxx - sx * sx / n) / (n - 1.0));
    const double devY = std::sqrt((syy - sy * sy / n) / (n - 1.0));
    // Written as a negation so that NaN, from a variance rounded below zero, is caught along with
    // a constant column's zero.
    if (!(devX > 0.0) || !(devY > 0.0)) return NaN;
    // For x = 1, 2, 3 and y = 2, 4, 6 the deviations are 1 and 2, giving (28 - 6 * 12 / 3) / (2 *
    // 1 * 2) = 1.
    return (sxy - sx * sy / n) / ((n - 1.0) * devX * devY);
}

} // namespace Numerics
