#pragma once
// The eigenvalues and unit eigenvectors of a symmetric matrix together: a Householder
// reduction to tridiagonal form, then implicit QL steps with Wilkinson-like shifts. The time
// grows with the cube of the order (a 200 x 200 matrix takes milliseconds, 2,000 x 2,000 some
// 12 s), and the vectors come out orthonormal to rounding, repeated eigenvalues included.
//
// Sources: R. S. Martin, C. Reinsch and J. H. Wilkinson, "Householder's tridiagonalization of
// a symmetric matrix", Numerische Mathematik 11, 1968, 181-195 (tred2); A. Dubrulle,
// R. S. Martin and J. H. Wilkinson, "The implicit QL algorithm", Numerische Mathematik 12,
// 1968, 377-383 (imtql2); both collected in J. H. Wilkinson and C. Reinsch, Handbook for
// Automatic Computation II: Linear Algebra, Springer, 1971.
#include "numerics/Matrix.h"

#include <atomic>
#include <vector>

namespace Numerics {

struct SymmetricEigenSystem {
    // From index 1, largest first; a value below 1e-6 in magnitude is taken as 0, as the
    // multivariate summaries show it.
    std::vector<double> Values;
    // Rows x Rows, column k the unit eigenvector of Values(k), its last component that is not
    // negligible (above 1e-8) positive.
    Matrix Vectors{0, 0};
};

// Reads Cell(1..Rows, 1..Rows) of a square matrix, the lower triangle only; its upper triangle
// is taken to mirror it. The QL steps are bounded, so entries that are not numbers still end.
// A raised stop, looked at between rows of the work, ends it early with no values and a 0 x 0
// matrix of vectors.
SymmetricEigenSystem SymmetricEigen(const Matrix& a, const std::atomic<bool>* stop = nullptr);

} // namespace Numerics
