#pragma once
// Pairs of values that each stand for a whole number of alike observations (their count),
// used from index 1, and their association: every figure is that of the expanded pairs,
// each pair repeated its count times, found without making them. Counts are positive.
// With every count 1 each routine agrees with its uncounted twin (Descriptive.h, Ranks.h)
// to rounding; the windows call these only when the data set has counts.
#include <vector>

namespace Numerics {

struct CountedPairs {
    std::vector<double> X{0.0};
    std::vector<double> Y{0.0};
    std::vector<double> Counts{0.0};
};

// sum(w (x - mx)(y - my)) / (N - 1), the means counted.
double CountedCovariance(const CountedPairs& p);
// Pearson's correlation: the counted cross products over the counted squared deviations.
double CountedCorrelation(const CountedPairs& p);
// Spearman's coefficient of the expanded pairs: the counted Pearson correlation of the
// average ranks each side takes in the expanded array (CountedRanksAverage), which equals
// the expanded pairs' correlation of ranks whether or not they hold ties.
double CountedSpearman(const CountedPairs& p);
// 1.96 sqrt(2) times the within-pair standard deviation: sqrt(sum(w ((x - m)^2 + (y - m)^2)) / N),
// m the pair's mean.
double CountedRepeatability(const CountedPairs& p);

// The average rank in the expanded array of each value of x (in input order) with its count.
std::vector<double> CountedRanksInInputOrder(const std::vector<double>& x, const std::vector<double>& counts);

} // namespace Numerics
