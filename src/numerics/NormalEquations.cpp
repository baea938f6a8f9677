#include "numerics/Fits.h"

#include "numerics/Arrays.h"
#include "numerics/Matrix.h"

#include <cmath>

namespace {

// 1/sqrt(diagonal) for each row of a normal matrix; 1 where the diagonal is 0 (a term that is
// identically zero), negative or not finite, so that such a term is treated as before.
std::vector<double> UnitDiagonalScale(const Matrix& a)
{
    std::vector<double> scale(static_cast<std::size_t>(a.Rows < 0 ? 0 : a.Rows + 1), 1.0);
    for (int i = 1; i <= a.Rows && i <= a.Columns; ++i) {
        const double s = 1.0 / std::sqrt(a.Cell(i, i));
        if (a.Cell(i, i) > 0.0 && std::isfinite(s)) scale[static_cast<std::size_t>(i)] = s;
    }
    return scale;
}

// Cell(i, j) := Cell(i, j) * scale(i) * scale(j) over the square part of a.
void ScaleSymmetric(Matrix& a, const std::vector<double>& scale)
{
    const int n = a.Rows < a.Columns ? a.Rows : a.Columns;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            a.Cell(i, j) = a.Cell(i, j) * scale[static_cast<std::size_t>(i)] * scale[static_cast<std::size_t>(j)];
}

void ScaleVector(DoubleVector& v, const std::vector<double>& scale)
{
    for (int i = 1; i <= v.Number() && i <= UBound(scale); ++i)
        v.Element[static_cast<std::size_t>(i)] *= scale[static_cast<std::size_t>(i)];
}

} // namespace

namespace Numerics {

std::optional<DoubleVector> SolveNormalEquations(const Matrix& normal, const DoubleVector& b)
{
    const std::vector<double> scale = UnitDiagonalScale(normal);
    Matrix scaled = normal.Copy();
    ScaleSymmetric(scaled, scale);
    DoubleVector rhs = b;
    ScaleVector(rhs, scale);
    std::optional<DoubleVector> solution = scaled.Solve(rhs);
    if (solution) ScaleVector(*solution, scale);
    return solution;
}

void InvertNormalMatrix(Matrix& normal)
{
    const std::vector<double> scale = UnitDiagonalScale(normal);
    ScaleSymmetric(normal, scale);
    normal.Invert();
    ScaleSymmetric(normal, scale);
}

} // namespace Numerics
