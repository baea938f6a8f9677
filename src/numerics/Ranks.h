#pragma once
// Average ranks with the tie correction, and Spearman's rank correlation with its null
// distribution.
#include <cstdint>
#include <string>
#include <vector>

namespace Numerics {

// Sorts values (from index 1) ascending in place. ranks(i) becomes the rank of the i-th
// smallest value, tied values sharing the mean of the ranks they occupy; order becomes the
// sorting permutation (order(i) = input position of the value now at i; tied values, which
// share their rank, in an order left to the sort). Both are resized to the upper bound of
// values. Returns the tie correction: the sum over groups of t tied values of (t^3 - t) / 12,
// 0 without ties.
double RanksAverage(std::vector<double>& values, std::vector<double>& ranks, std::vector<int>& order);

// Spearman's coefficient of the pairs (x(i), y(i)), i = 1..n with n the upper bound of x:
// the correlation of their ranks, tied values taking the mean of the ranks they occupy
// (NaN when either side is all one value). x and y are left untouched.
double CorrelationSpearman(const std::vector<double>& x, const std::vector<double>& y);

// P(sum of squared rank differences >= S) for n pairs under independence (S is rounded up to
// even first): exact for n <= 6, an Edgeworth series beyond (AS 89).
double PRHO(int n, std::int64_t S);

// The lower critical value of the coefficient at level alpha, as four-significant-figure
// text; the empty string when no value of the statistic has a tail below alpha.
std::string SpearmanRhoCritical(int n, double alpha);

} // namespace Numerics
