#pragma once
// The null distribution of the two-sided two-sample Kolmogorov-Smirnov statistic
// D = max |F1(x) - F2(x)| for samples of sizes m and n without ties, and its inverse: exact
// while m*n < 10,000, the large-sample Kolmogorov limit beyond (as R's ks.test chooses).
// Both sizes must be at least 1; otherwise the results are NaN.
//
// Sources: the exact count of lattice paths that stay within the band, J. L. Hodges, "The
// significance probability of the Smirnov two-sample test", Arkiv for Matematik 3, 1958,
// 469-486 (the recursion R's psmirnov2x runs); the limit, A. N. Kolmogorov, "Sulla
// determinazione empirica di una legge di distribuzione", Giornale dell'Istituto Italiano
// degli Attuari 4, 1933, 83-91, and N. Smirnov, "Table for estimating the goodness of fit of
// empirical distributions", Annals of Mathematical Statistics 19, 1948, 279-281.
#include <cstdint>

namespace Numerics {

// Below this product of the sizes the merged orders are counted; from it on the limit is used.
constexpr std::int64_t KSExactBelow = 10000;

// P(m*n*D <= d): the fraction of the C(m + n, m) merged orders whose gap stays within
// d/(m*n), or from KSExactBelow on its limit KolmogorovLimit(sqrt(m n / (m + n)) d / (m n)).
double KSTwoEqual(int m, int n, std::int64_t d);
// d*/(m*n) for the smallest d* in 1..m*n with KSTwoEqual(m, n, d*) > p.
double InverseKSTwo(int m, int n, double p);
// The limiting distribution of sqrt(m n / (m + n)) D: the sum over all integers k of
// (-1)^k exp(-2 k^2 x^2), 0 for x <= 0, to full double precision.
double KolmogorovLimit(double x);

// The lattice points the exact counts have visited on this thread so far, so that a test can
// bound the work of a band without a clock.
long long KSLatticeSteps();

} // namespace Numerics
