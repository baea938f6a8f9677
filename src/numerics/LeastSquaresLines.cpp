#include "numerics/Fits.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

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

// coef := (intercept, slope) from the (weighted) sums; total is n or the total weight.
void SetLine(double total, double sx, double sy, double sxy, double sxx, std::vector<double>& coef)
{
    Redim(coef, 1);
    coef[1] = (sxy - (sx * sy) / total) / (sxx - (sx * sx) / total);
    coef[0] = sy / total - coef[1] * (sx / total);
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
    const double n = UBound(x);
    const double sx = Sum(x), sy = Sum(y), sxy = SumCross(x, y), sxx = SumSquares(x);
    SetLine(n, sx, sy, sxy, sxx, coef);
}

void WeightedLeastSquares(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w,
                          std::vector<double>& coef)
{
    const double total = Sum(w);
    const double swx = WeightedSum(x, w), swy = WeightedSum(y, w), swxy = WeightedSumCross(x, y, w),
                 swxx = WeightedSumSquares(x, w);
    SetLine(total, swx, swy, swxy, swxx, coef);
}

} // namespace Numerics
