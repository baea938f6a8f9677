#pragma once
// Summary numbers of one Double array, or of two paired arrays, used from index 1 (the items
// are elements 1..n, n the upper bound). Pure functions: nothing is resized or reordered, and
// degenerate input gives what the arithmetic gives (0/0 is NaN).
#include <vector>

namespace Numerics {

double Sum(const std::vector<double>& x);
double Mean(const std::vector<double>& x);
double SumSquares(const std::vector<double>& x);
double SquaredDeviations(const std::vector<double>& x);
// Sample standard deviation, divisor n - 1.
double StandardDeviation(const std::vector<double>& x);
// Smallest / largest item; need at least one item.
double Minimum(const std::vector<double>& x);
double Maximum(const std::vector<double>& x);
// The p-th percentile (0 <= p < 100) by interpolation between order statistics at position
// (n + 1)p/100. x must already be sorted ascending; it is read as it stands.
double Percentile(const std::vector<double>& x, double p);
double Median(const std::vector<double>& x);
// Moment ratios about the mean with divisor n; Kurtosis is the excess (normal near 0).
double Skewness(const std::vector<double>& x);
double Kurtosis(const std::vector<double>& x);
// exp of the mean log; 0 when a zero item comes first, -1 when a negative item comes first.
double GeometricMean(const std::vector<double>& x);
// Paired routines: n is taken from the first array.
double Correlation(const std::vector<double>& x, const std::vector<double>& y);
double Covariance(const std::vector<double>& x, const std::vector<double>& y);
// The sum of (x(i) - mx) (y(i) - my), i = 1..n, in that order; with the means, the sum of
// which Correlation and Covariance divide.
double CrossProducts(const std::vector<double>& x, const std::vector<double>& y, double mx, double my);
// Correlation from its sums over n pairs: the cross products of deviations and the squared
// deviations of each variable (what a caller that knows a variable's own sums has already).
double CorrelationOfSums(int n, double cross, double xx, double yy);
// Coefficient of repeatability of paired measurements: 1.96 * sqrt(2) * within-pair SD.
double Repeatability(const std::vector<double>& a, const std::vector<double>& b);
double OddsToProb(double odds);
double Log10(double x);

} // namespace Numerics
