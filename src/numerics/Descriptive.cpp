#include "numerics/Descriptive.h"

#include "numerics/Arrays.h"

#include <cmath>

// Sums start from 0 and add their terms in ascending index order: the reported digits depend
// on that order, so no routine here reorders or compensates its sums.

namespace Numerics {

double Sum(const std::vector<double>& x)
{
    const int n = UBound(x);
    double s = 0;
    for (int i = 1; i <= n; ++i) s += x[i];
    return s;
}

double Mean(const std::vector<double>& x)
{
    return Sum(x) / static_cast<double>(UBound(x));
}

double SumSquares(const std::vector<double>& x)
{
    const int n = UBound(x);
    double s = 0;
    for (int i = 1; i <= n; ++i) s += x[i] * x[i];
    return s;
}

double SquaredDeviations(const std::vector<double>& x)
{
    const int n = UBound(x);
    const double m = Mean(x);
    double s = 0;
    for (int i = 1; i <= n; ++i) s += std::pow(x[i] - m, 2);
    return s;
}

double StandardDeviation(const std::vector<double>& x)
{
    const int n = UBound(x);
    return std::sqrt(SquaredDeviations(x) / (n - 1));
}

double Minimum(const std::vector<double>& x)
{
    const int n = UBound(x);
    if (n < 1) return std::nan(""); // no items: nothing to start from
    double m = x[1];
    for (int i = 1; i <= n; ++i)
        if (x[i] < m) m = x[i];
    return m;
}

double Maximum(const std::vector<double>& x)
{
    const int n = UBound(x);
    if (n < 1) return std::nan(""); // no items: nothing to start from
    double m = x[1];
    for (int i = 1; i <= n; ++i)
        if (x[i] > m) m = x[i];
    return m;
}

double Percentile(const std::vector<double>& x, double p)
{
    const int n = UBound(x);
    if (n < 0) return std::nan("");
    const double pos = ((n + 1) * p) / 100;
    const double k = std::floor(pos);
    const double f = pos - k;
    // Positions from n on give the largest item and positions below 1 the smallest. With no
    // items that is element 0; a p outside [0, 100) is held to those ends rather than read
    // past the array.
    if (k >= n) return x[n];
    if (!(k >= 1)) return x[n < 1 ? 0 : 1];
    const int j = static_cast<int>(k);
    return (1 - f) * x[j] + f * x[j + 1];
}

double Median(const std::vector<double>& x) { return Percentile(x, 50); }

namespace {

// The central moments sum((x - mean)^2) and sum((x - mean)^power) in one pass.
struct Moments {
    double s2 = 0;
    double sp = 0;
};

Moments CentralMoments(const std::vector<double>& x, double power)
{
    const int n = UBound(x);
    const double m = Mean(x);
    Moments r;
    for (int i = 1; i <= n; ++i) {
        r.s2 += std::pow(x[i] - m, 2);
        r.sp += std::pow(x[i] - m, power);
    }
    return r;
}

} // namespace

double Skewness(const std::vector<double>& x)
{
    const double n = UBound(x);
    const Moments s = CentralMoments(x, 3);
    return (s.sp / n) / std::pow(s.s2 / n, 1.5);
}

double Kurtosis(const std::vector<double>& x)
{
    const double n = UBound(x);
    const Moments s = CentralMoments(x, 4);
    return (s.sp / n) / std::pow(s.s2 / n, 2) - 3;
}

double GeometricMean(const std::vector<double>& x)
{
    const int n = UBound(x);
    double s = 0;
    for (int i = 1; i <= n; ++i) {
        if (x[i] == 0) return 0;
        if (x[i] < 0) return -1;
        s += std::log(x[i]);
    }
    return std::exp(s / n);
}

double CrossProducts(const std::vector<double>& x, const std::vector<double>& y, double mx, double my)
{
    const int n = UBound(x);
    double s = 0;
    for (int i = 1; i <= n; ++i) s += (x[i] - mx) * (y.at(i) - my);
    return s;
}

double CorrelationOfSums(int n, double cross, double xx, double yy)
{
    return cross / (((n - 1) * std::sqrt(xx / (n - 1))) * std::sqrt(yy / (n - 1)));
}

double Correlation(const std::vector<double>& x, const std::vector<double>& y)
{
    const int n = UBound(x);
    if (UBound(y) != n) return CrossProducts(x, y, Mean(x), Mean(y)) / (((n - 1) * StandardDeviation(x)) * StandardDeviation(y));
    // The same sums as the means, the cross products and the two standard deviations take,
    // each added in the same order, but side by side in two passes rather than six: the
    // additions of different sums overlap, and the result is the same to the last bit.
    double sx = 0, sy = 0;
    for (int i = 1; i <= n; ++i) {
        sx += x[i];
        sy += y[i];
    }
    const double mx = sx / static_cast<double>(n);
    const double my = sy / static_cast<double>(n);
    double sxy = 0, sxx = 0, syy = 0;
    for (int i = 1; i <= n; ++i) {
        const double dx = x[i] - mx;
        const double dy = y[i] - my;
        sxy += dx * dy;
        sxx += std::pow(dx, 2);
        syy += std::pow(dy, 2);
    }
    return CorrelationOfSums(n, sxy, sxx, syy);
}

double Covariance(const std::vector<double>& x, const std::vector<double>& y)
{
    const int n = UBound(x);
    return CrossProducts(x, y, Mean(x), Mean(y)) / (n - 1);
}

double Repeatability(const std::vector<double>& a, const std::vector<double>& b)
{
    const int n = UBound(a);
    double s = 0;
    for (int i = 1; i <= n; ++i) {
        const double m = (a[i] + b.at(i)) / 2;
        s += std::pow(a[i] - m, 2);
        s += std::pow(b[i] - m, 2);
    }
    return (1.96 * std::sqrt(2.0)) * std::sqrt(s / n);
}

double OddsToProb(double odds) { return odds / (1 + odds); }

double Log10(double x) { return std::log(x) / std::log(10.0); }

} // namespace Numerics
