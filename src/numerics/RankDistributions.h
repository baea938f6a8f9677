#pragma once
// Exact null distributions of the rank-sum and signed-rank statistics, their tails and their
// critical values. A distribution array is indexed from 0 by the value of the statistic
// itself: element w holds the probability of the value w. The rank-sum distribution itself is
// WilcoxonClass's (WilcoxonClass.h).
//
// Sources: F. Wilcoxon, "Individual comparisons by ranking methods", Biometrics Bulletin 1,
// 1945, 80-83 (both statistics); the signed-rank distribution by adding one rank at a time to
// the distribution of the subset sums, the recursion of its generating function
// prod_{i=1..n} (1 + q^i) / 2 (as R's csignrank counts it).
#include <cstdint>
#include <vector>

namespace Numerics {

// The smallest rank sum w with P(W >= w) <= p, read from a rank-sum array that
// WilcoxonClass::Distribution filled; -1 when even the largest sum alone has probability
// above p.
int WilcoxonInverse(double p, const std::vector<double>& dist);

// The signed-rank distribution of W+ for n ranks; dist is resized to n(n + 1)/2. n <= 0 gives
// all mass at 0.
void SignedRankDistribution(int n, std::vector<double>& dist);
// P(W+ >= k) for n ranks (1 for k <= 0, 0 above n(n + 1)/2).
double SignedRank(int n, int k);
// The smallest w with P(W+ >= w) <= p, read from a filled signed-rank array; -1 when none.
int SignedRankInverse(double p, const std::vector<double>& dist);

} // namespace Numerics
