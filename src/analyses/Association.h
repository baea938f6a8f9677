#pragma once
// The association of two continuous variables over their complete pairs: covariance,
// Pearson's and Spearman's correlations with their tests of zero correlation, and the
// repeatability coefficient, as the label and value texts of the rows of a report.
#include "analyses/StatsChoice.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Numerics {
struct CountedPairs;
}

namespace Stats {

struct LabelledText {
    QString Label;
    QString Value;
};

// The rows after "n" for pairs (xs(i), ys(i)), i = 1..n (n = the upper bound of xs, at least
// 2): the measure's row, and for the two correlations three test rows ("SE", "T", "P" or
// "SD", "Z", "P").
std::vector<LabelledText> AssociationRows(Method method, const std::vector<double>& xs, const std::vector<double>& ys);
// The same for pairs that each stand for their count of observations: the rows of the
// expanded pairs, n their total count.
std::vector<LabelledText> AssociationRows(Method method, const Numerics::CountedPairs& pairs);

// A correlation with four decimals and its sign: "+0.5000", "-0.5000", "0.0000"; empty when
// it is undefined (a constant variable).
QString CorrelationText(double r);

// The test of a correlation r over n pairs. Pearson: the standard error of r, t with n - 2
// degrees of freedom and its two-sided P, only when |r| < 1. Spearman: the large-sample
// standard deviation sqrt(1 / (n - 1)), the normal score and its two-sided P. Both need at
// least three pairs; otherwise, and for the other measures, there is none.
struct CorrelationTest {
    double Spread = 0;
    double Statistic = 0;
    double P = 1;
};
std::optional<CorrelationTest> CorrelationTestOf(Method method, double n, double r);
// Its value texts, the three test rows' (all empty where there is no test).
std::array<QString, 3> AddTest(Method method, double n, double r);

} // namespace Stats
