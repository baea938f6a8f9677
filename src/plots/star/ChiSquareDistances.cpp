#include "plots/star/ChiSquareDistances.h"

#include "model/DataModel.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/CountedPairs.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/Matrix.h"
#include "numerics/Sorting.h"
#include "plots/star/PlottedValues.h"
#include "plots/star/StarFields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Multivariate {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The values of plotted variable k at the plotted observations, from index 1.
std::vector<double> PlottedColumn(const DataModel& data, const StarFields& star, int k, int n)
{
    std::vector<double> values(At(n + 1), 0.0);
    for (int r = 1; r <= n; ++r) values[At(r)] = PlottedValue(data, star, k, r);
    return values;
}

} // namespace

std::optional<ChiSquarePoints> ChiSquarePointsOf(const DataModel& data, const StarFields& star)
{
    const int m = star.Cts;
    const int n = PlottedObservations(star);
    if (m < 1 || n < 1 || !PlottedStateFits(data, star)) return std::nullopt;
    // Each plotted row stands for its count of observations while the data set names counts.
    const bool counted = data.Counted();
    std::vector<double> counts(At(n + 1), counted ? 0.0 : 1.0);
    double observations = counted ? 0 : n;
    if (counted)
        for (int r = 1; r <= n; ++r) observations += counts[At(r)] = data.CountOf(star.P[At(r)]);
    // A sample covariance of N observations has rank N - 1 at most.
    if (observations <= m) return std::nullopt;

    std::vector<std::vector<double>> columns(At(m + 1));
    std::vector<double> means(At(m + 1), 0.0);
    for (int k = 1; k <= m; ++k) {
        columns[At(k)] = PlottedColumn(data, star, k, n);
        means[At(k)] = counted ? Numerics::CountedMean({columns[At(k)], counts}) : Numerics::Mean(columns[At(k)]);
    }
    Matrix S(m, m);
    for (int i = 1; i <= m; ++i)
        for (int j = i; j <= m; ++j) {
            S.Cell(i, j) = counted ? Numerics::CountedCovariance({columns[At(i)], columns[At(j)], counts})
                                   : Numerics::Covariance(columns[At(i)], columns[At(j)]);
            S.Cell(j, i) = S.Cell(i, j);
        }

    // The inverse is taken of the correlation form D^-1/2 S D^-1/2, D the variances, which
    // the distances share: the elimination's pivot test then judges how nearly the variables
    // are linear functions of each other, not the units they are measured in.
    std::vector<double> spread(At(m + 1), 0.0);
    for (int k = 1; k <= m; ++k) {
        spread[At(k)] = std::sqrt(S.Cell(k, k));
        if (!(spread[At(k)] > 0) || !std::isfinite(spread[At(k)])) return std::nullopt;
    }
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) S.Cell(i, j) = S.Cell(i, j) / (spread[At(i)] * spread[At(j)]);
    if (!S.InvertChecked()) return std::nullopt;

    std::vector<double> distance(At(n + 1), 0.0);
    std::vector<double> z(At(m + 1), 0.0);
    for (int r = 1; r <= n; ++r) {
        for (int k = 1; k <= m; ++k) z[At(k)] = (columns[At(k)][At(r)] - means[At(k)]) / spread[At(k)];
        double sum = 0;
        for (int j = 1; j <= m; ++j)
            for (int k = 1; k <= m; ++k) sum += z[At(j)] * S.Cell(j, k) * z[At(k)];
        distance[At(r)] = sum;
    }

    ChiSquarePoints points;
    std::vector<int> order;
    Numerics::Permutation(distance, order);
    points.Distance = std::move(distance);
    // Each row at the middle of its observations' plotting positions (r - 0.5)/N among the
    // sorted ones, (c + w/2)/N after c nearer observations: (r - 0.5)/n counted once each; a
    // row counted 0 on the boundary between its neighbours, held inside the extreme
    // observations' positions.
    std::vector<double> upperTail(At(n + 1), 0.0);
    points.Observation.resize(At(n + 1), 0);
    const double first = 0.5 / observations, last = 1 - first;
    double before = 0;
    for (int r = 1; r <= n; ++r) {
        const double w = counts[At(order[At(r)])];
        upperTail[At(r)] = 1 - std::clamp((before + w / 2) / observations, first, last);
        before += w;
        points.Observation[At(r)] = star.P[At(order[At(r)])];
    }
    points.Quantile = Numerics::ChiSquareInverses(upperTail, m);
    return points;
}

} // namespace Multivariate
