#pragma once
// The interval bars that stand on the level means of the effects plot: their kinds, the
// pooled error of the one-way layout they rest on, and the half-length of one bar.
#include <unordered_map>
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

// The half-lengths of the bars of one plot, at confidence 1 - alpha, among `levels` levels:
// "Individual" t(alpha/2, n - 1) sd / sqrt(n), "Pooled" t(alpha/2, dfe) sqrt(MSE / n), "HSD/2"
// half of q(alpha, levels, dfe) sqrt(MSE / n). Each quantile is found once: the pooled and
// HSD quantiles when made, an individual one once per level size. A search for the
// studentized range quantile takes some hundredths of a second, so a plot of thousands of
// levels that asked it per bar would not finish.
class BarLengths {
public:
    BarLengths(BarKind kind, const PooledError& pooled, double alpha, int levels);
    // The half-length of the bar of a level of n values with standard deviation sd. Not
    // finite where the bar is undefined (n under 2, no error degrees of freedom, one level
    // for "HSD/2"), and for None.
    double HalfLength(int n, double sd);

private:
    BarKind kind_;
    double alpha_;
    double mse_;
    // The pooled or HSD/2 quantile (half of q for HSD/2), NaN where undefined.
    double common_;
    // The individual t quantiles by level size n, found as first needed.
    std::unordered_map<int, double> individual_;
};

} // namespace Effects
