#include "numerics/Fits.h"

#include "numerics/Arrays.h"

#include <stdexcept>

namespace {

using Arrays::At;

// The companions of a sum over the first array's items must reach its upper bound.
int ItemsOf(const std::vector<double>& first, const std::vector<double>& companion)
{
    const int n = UBound(first);
    if (UBound(companion) < n) throw std::out_of_range("paired arrays of unequal length");
    return n;
}

// coef := (intercept, slope) of the (weighted) line, from sums of deviations about the
// weighted means: the raw sums S xx - Sx^2 / W cancel away every digit of a slope when x sits
// far from 0 (years, or x offset by 30000). Degenerate data give NaN (0/0).
void SetLine(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>* w,
             std::vector<double>& coef)
{
    const int n = ItemsOf(x, y);
    if (w) ItemsOf(x, *w);
    auto weight = [w](int i) { return w ? (*w)[At(i)] : 1.0; };
    double total = 0.0, sx = 0.0, sy = 0.0;
    for (int i = 1; i <= n; ++i) {
        total += weight(i);
        sx += x[At(i)] * weight(i);
        sy += y[At(i)] * weight(i);
    }
    const double mx = sx / total, my = sy / total;
    double sxx = 0.0, sxy = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double dx = x[At(i)] - mx;
        sxx += dx * dx * weight(i);
        sxy += dx * (y[At(i)] - my) * weight(i);
    }
    Redim(coef, 1);
    coef[1] = sxy / sxx;
    coef[0] = my - coef[1] * mx;
}

} // namespace

namespace Numerics {

double SumCross(const std::vector<double>& x, const std::vector<double>& y)
{
    const int n = ItemsOf(x, y);
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += x[At(i)] * y[At(i)];
    return s;
}

double WeightedSum(const std::vector<double>& x, const std::vector<double>& w)
{
    return SumCross(x, w);
}

double WeightedSumSquares(const std::vector<double>& x, const std::vector<double>& w)
{
    const int n = ItemsOf(x, w);
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += (x[At(i)] * x[At(i)]) * w[At(i)];
    return s;
}

double WeightedSumCross(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w)
{
    const int n = ItemsOf(x, y);
    ItemsOf(x, w);
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += (x[At(i)] * y[At(i)]) * w[At(i)];
    return s;
}

void LeastSquaresLine(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& coef)
{
    SetLine(x, y, nullptr, coef);
}

void WeightedLeastSquares(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w,
                          std::vector<double>& coef)
{
    SetLine(x, y, &w, coef);
}

} // namespace Numerics
