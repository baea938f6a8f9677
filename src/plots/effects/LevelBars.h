#pragma once
// The interval bars that stand on the level means of the effects plot: their kinds, the
// pooled error of the one-way layout they rest on, and the half-length of one bar.
#include <vector>

namespace Effects {

// The items of the bar popup, in its order.
enum class BarKind { None, Individual, Pooled, HalfHSD };

// The pooled within-level error over the levels with two or more values: the error
// degrees of freedom (the sum of n - 1) and the mean square (undefined when dfe is 0).
struct PooledError {
    int Dfe = 0;
    double MSE = 0.0;
};

// counts and sds used from index 1, one element per level; a level of fewer than two
// values adds nothing.
PooledError Pool(const std::vector<int>& counts, const std::vector<double>& sds);

// The half-length of the bar of a level of n values with standard deviation sd, at
// confidence 1 - alpha, among `levels` levels: "Individual" t(alpha/2, n - 1) sd / sqrt(n),
// "Pooled" t(alpha/2, dfe) sqrt(MSE / n), "HSD/2" half of q(alpha, levels, dfe) sqrt(MSE / n).
// Not finite where the bar is undefined (n under 2, no error degrees of freedom, one
// level for "HSD/2"), and for None.
double HalfLength(BarKind kind, int n, double sd, const PooledError& pooled, double alpha, int levels);

} // namespace Effects
