#pragma once
// Matrix::Solve for a caller that must not use a singular system's answer. Solve passes
// over a column that has no usable pivot and returns what the elimination leaves; this form
// gives nothing then, and otherwise exactly what Solve gives.
#include "numerics/DoubleVector.h"

#include <optional>

class Matrix;

namespace Numerics {

// Solves A x = b with a.Solve (so a.Temp holds the reduced system afterwards); nothing when
// Solve gives nothing or passed over a column.
std::optional<DoubleVector> SolveEveryPivot(Matrix& a, const DoubleVector& b);

} // namespace Numerics
