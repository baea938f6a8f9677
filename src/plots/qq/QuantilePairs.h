#pragma once
// The two computations of the Q-Q and Rank tabs on two sorted samples whose values each
// stand for their count of observations, both in time and memory that grow with the
// samples' runs of equal values, not with their observations: a billion counted observations
// cost what their rows cost.
#include "numerics/CountedValues.h"

#include <vector>

namespace TwoSample {

// A quantile pair and the number of consecutive i it stands for.
struct QuantilePair {
    double X = 0;
    double Y = 0;
    double Repeats = 1;
};

// The quantiles of both samples at p = (i - 0.5)/m, i = 1..m, m the smaller number of
// observations, each by Percentile's rule (position (N + 1)p, interpolated between the two
// order statistics about it, or the order statistic itself where the two are equal), pairs
// equal to the one before gathered into it. A stretch of i over which neither quantile can
// change (both positions inside runs of equal order statistics) is stepped over at once:
// every quantile is that of the expanded samples, found by a search of the cumulative counts.
std::vector<QuantilePair> QuantilePairs(const Numerics::CountedValues& x, const Numerics::CountedValues& y);

// One straight stretch of the rank plot's lattice path, from (X1, Y1) to (X2, Y2).
struct PathStretch {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The merged order of the two samples as a lattice path from (0, 0) to (NX, NY): an
// observation of x steps right, of y up, and equal values across the samples pair off as
// diagonal steps; consecutive steps in one direction are one stretch.
std::vector<PathStretch> RankPath(const Numerics::CountedValues& x, const Numerics::CountedValues& y);

} // namespace TwoSample
