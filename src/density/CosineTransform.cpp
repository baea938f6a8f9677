// The column-wise cosine transforms and the transpose behind the two-dimensional density: each
// cosine transform of length n is one complex transform of length n, made possible by reordering
// the column (even-indexed values ascending, odd-indexed descending) and weighting by
// exp(i pi k / 2n).
#include "density/Density2D.h"
#include "density/FourierTransform.h"
#include "density/PowerOfTwo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace KernelDensityEstimation {

namespace {

constexpr double Pi = 3.141592653589793;

bool IsSquareOfPowerOfTwo(const Grid& grid)
{
    return IsPowerOfTwo(grid.UBound1()) && grid.UBound2() == grid.UBound1();
}

// Complex weights scale * exp(i (k - 1) pi / 2n), k = 1..n, in Fourier1's layout.
std::vector<double> QuarterTurnWeights(int n, double scale)
{
    std::vector<double> w(2 * static_cast<std::size_t>(n) + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
        const double angle = (k - 1) * Pi / (2 * n);
        w[2 * static_cast<std::size_t>(k) - 1] = scale * std::cos(angle);
        w[2 * static_cast<std::size_t>(k)] = scale * std::sin(angle);
    }
    return w;
}

} // namespace

void DCT1D(Grid& grid)
{
    if (!IsSquareOfPowerOfTwo(grid)) return;
    const int n = grid.UBound1();
    std::vector<double> w = QuarterTurnWeights(n, 2);
    w[1] = 1; // the zero-frequency coefficient is not doubled
    w[2] = 0;
    std::vector<double> v(2 * static_cast<std::size_t>(n) + 1, 0.0);
    for (int c = 1; c <= n; ++c) {
        double* column = grid.Column(c);
        std::size_t k = 1;
        for (int row = 1; row <= n - 1; row += 2, k += 2) {
            v[k] = column[row];
            v[k + 1] = 0;
        }
        for (int row = n; row >= 2; row -= 2, k += 2) {
            v[k] = column[row];
            v[k + 1] = 0;
        }
        Numerics::Fourier1(v, n, 1);
        for (std::size_t j = 1; j <= static_cast<std::size_t>(n); ++j)
            column[j] = w[2 * j - 1] * v[2 * j - 1] - w[2 * j] * v[2 * j];
    }
}

void IDCT1D(Grid& grid)
{
    if (!IsSquareOfPowerOfTwo(grid)) return;
    const int n = grid.UBound1();
    const std::vector<double> u = QuarterTurnWeights(n, 1);
    std::vector<double> v(2 * static_cast<std::size_t>(n) + 1, 0.0);
    const auto re = [&v](int k) { return v[2 * static_cast<std::size_t>(k) - 1]; };
    for (int c = 1; c <= n; ++c) {
        double* column = grid.Column(c);
        for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k) {
            v[2 * k - 1] = column[k] * u[2 * k - 1];
            v[2 * k] = column[k] * u[2 * k];
        }
        Numerics::Fourier1(v, n, -1);
        for (std::size_t j = 1; j < v.size(); ++j) v[j] /= n;
        column[1] = re(1);
        for (int row = 2; row <= n; row += 2) column[row] = re(row / 2 + 1);
        for (int b = 0; b <= n / 2 - 2; ++b) column[2 * b + 3] = re(n - b);
    }
}

void TransposeArray(Grid& grid)
{
    const int n = std::min(grid.UBound1(), grid.UBound2());
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) std::swap(grid(i, j), grid(j, i));
}

} // namespace KernelDensityEstimation
