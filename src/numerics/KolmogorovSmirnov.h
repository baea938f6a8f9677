#pragma once
// The exact null distribution of the two-sided two-sample Kolmogorov-Smirnov statistic
// D = max |F1(x) - F2(x)| for samples of sizes m and n without ties, and its inverse.
// Both sizes must be at least 1; otherwise the results are NaN.
#include <cstdint>

namespace Numerics {

// P(m*n*D <= d): the fraction of the C(m + n, m) merged orders whose gap stays within d/(m*n).
double KSTwoEqual(int m, int n, std::int64_t d);
// d*/(m*n) for the smallest d* in 1..m*n with KSTwoEqual(m, n, d*) > p.
double InverseKSTwo(int m, int n, double p);

} // namespace Numerics
