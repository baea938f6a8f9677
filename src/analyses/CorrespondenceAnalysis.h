#pragma once
// Correspondence analysis of a two-way table of counts: the singular value decomposition of
// its Pearson residuals C = (O - E) / sqrt(E), taken through the eigenvectors of the smaller
// of the residual matrix's two cross-products (C' C when the table has no more columns than
// rows, else C C'); the larger side's vectors are derived from the table itself, so time
// and memory grow with the cells of the table and the square of its smaller side only. The
// coordinates are the unit left and right singular vectors, neither scaled by the singular
// values nor weighted by masses; the eigenvalues are the squared singular values, adding
// up to the Pearson chi-square.
//
// The cost, for a table of L levels on its larger side and n on its smaller: the
// cross-product L n^2 / 2 multiply-adds, its eigen-decomposition about 9 n^3 (SymmetricEigen),
// the derived vectors 2 L n. No side is refused for its length: a table of 2,011 x 2,000
// levels takes 12 s of one core (1,011 x 1,000: 2 s), which the window spends beside itself
// (CorrespondenceWindow).
#include "model/TwoWayTable.h"
#include "numerics/Matrix.h"
#include "numerics/Progress.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

class DataModel;

namespace Multivariate {

// The multiply-adds of the decomposition of a table of that many non-empty rows and columns.
double DecompositionWork(int rows, int columns);

struct Decomposition {
    // The eigenvalues of the smaller product, largest first, from index 1: min(J, I) of them.
    std::vector<double> Eigen;
    // One row per non-empty row (column) of the table, in level order. The decomposed side
    // holds all its eigenvectors as columns; the other side only the first two, derived as
    // C' u / s or C v / s (left undivided where s is 0).
    Matrix RowVectors;
    Matrix ColumnVectors;
};

// Nothing when the table has fewer than two non-empty rows or columns, or when stop is
// raised (it is looked at between the larger side's levels and between the rows of the
// eigen-decomposition). The progress counts the passes over the larger side's levels.
std::optional<Decomposition> Decompose(const TwoWayTable& table, const Numerics::Progress& progress = {},
                                       const std::atomic<bool>* stop = nullptr);

// The analysis as the correspondence window makes it of categorical variables row by column:
// the two-way table, each row of the data counted as its count of observations, and its
// decomposition. No decomposition when the table is refused (too large to tabulate), has
// fewer than two non-empty rows or columns, or stop is raised.
struct Correspondence {
    TwoWayTable Table;
    std::optional<Decomposition> Decomposed;
};
Correspondence CorrespondenceOf(const DataModel& data, int row, int column, const Numerics::Progress& progress = {},
                                const std::atomic<bool>* stop = nullptr);

} // namespace Multivariate
