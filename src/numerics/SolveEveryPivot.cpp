#include "numerics/SolveEveryPivot.h"

#include "numerics/Matrix.h"

namespace Numerics {

std::optional<DoubleVector> SolveEveryPivot(Matrix& a, const DoubleVector& b)
{
    std::optional<DoubleVector> x = a.Solve(b);
    if (!x) return std::nullopt;
    // Gauss-Jordan divides each pivot row by its pivot, so a column that found one keeps
    // exactly 1 on the diagonal of the reduced system (the later steps subtract multiples of
    // entries they have already made exactly 0). A passed-over column keeps there what lay
    // below the pivot bound.
    for (int i = 1; i <= a.Columns; ++i)
        if (a.Temp(i, i) != 1.0) return std::nullopt;
    return x;
}

} // namespace Numerics
