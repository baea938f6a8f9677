#pragma once
// Correspondence analysis of a two-way table of counts: the singular value decomposition of
// its Pearson residuals (O - E) / sqrt(E), taken through the eigenvectors of the smaller of
// the residual matrix's two cross-products. The coordinates are the unit left and right
// singular vectors, neither scaled by the singular values nor weighted by masses; the
// eigenvalues are the squared singular values, adding up to the Pearson chi-square.
#include "numerics/Matrix.h"

#include <optional>
#include <vector>

class TwoWayTable;

namespace Multivariate {

struct Decomposition {
    // C C' (rows by rows) and C' C (columns by columns), C the residuals of the non-empty
    // rows and columns in level order.
    Matrix CCT;
    Matrix CTC;
    // The eigenvalues of the smaller product, largest first, from index 1: min(J, I) of them.
    std::vector<double> Eigen;
    // One row per non-empty row (column) of the table. The decomposed side holds all its
    // eigenvectors as columns; the other side only the first two, derived as C' u / s or
    // C v / s (left undivided where s is 0).
    Matrix RowVectors;
    Matrix ColumnVectors;
};

// Nothing when the table has fewer than two non-empty rows or columns.
std::optional<Decomposition> Decompose(const TwoWayTable& table);

} // namespace Multivariate
