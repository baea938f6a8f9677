#pragma once
// Correspondence analysis of a two-way table of counts: the singular value decomposition of
// its Pearson residuals C = (O - E) / sqrt(E), taken through the eigenvectors of the smaller
// of the residual matrix's two cross-products (C' C when the table has no more columns than
// rows, else C C'); the larger side's vectors are derived from the table itself, so time
// and memory grow with the cells of the table and the square of its smaller side only. The
// coordinates are the unit left and right singular vectors, neither scaled by the singular
// values nor weighted by masses; the eigenvalues are the squared singular values, adding
// up to the Pearson chi-square.
#include "numerics/Matrix.h"
#include "numerics/Progress.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

class TwoWayTable;

namespace Multivariate {

// The most levels the smaller side of a decomposed table may have: its cross-product, of
// that many rows and columns, is decomposed in a time growing with the cube of that side.
constexpr int MaxDecomposedLevels = 200;
// Whether a table of that many non-empty rows and columns is decomposed.
inline bool Decomposable(int rows, int columns) { return std::min(rows, columns) <= MaxDecomposedLevels; }
// The refusal, naming the sizes: "Too many levels to decompose: 300 × 400 (the smaller
// side at most 200)."
QString TooManyToDecompose(int rows, int columns);

struct Decomposition {
    // The eigenvalues of the smaller product, largest first, from index 1: min(J, I) of them.
    std::vector<double> Eigen;
    // One row per non-empty row (column) of the table, in level order. The decomposed side
    // holds all its eigenvectors as columns; the other side only the first two, derived as
    // C' u / s or C v / s (left undivided where s is 0).
    Matrix RowVectors;
    Matrix ColumnVectors;
};

// Nothing when the table has fewer than two non-empty rows or columns, or is not
// Decomposable. The progress counts the passes over the larger side's levels.
std::optional<Decomposition> Decompose(const TwoWayTable& table, const Numerics::Progress& progress = {});

} // namespace Multivariate
