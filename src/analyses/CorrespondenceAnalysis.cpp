#include "analyses/CorrespondenceAnalysis.h"

#include "data/TwoWayTable.h"
#include "numerics/Arrays.h"

#include <cmath>

using Arrays::At;

namespace Multivariate {

namespace {

// The positions of the entries with a positive total, from index 1.
std::vector<int> NonEmpty(const std::vector<double>& totals, int count)
{
    std::vector<int> positions{0};
    for (int i = 1; i <= count && i <= UBound(totals); ++i)
        if (totals[At(i)] > 0) positions.push_back(i);
    return positions;
}

// The first two columns of the other side: residuals times the decomposed side's vectors,
// each divided by its singular value where that is positive.
Matrix DerivedVectors(const Matrix& residuals, const Matrix& vectors, const std::vector<double>& eigen)
{
    Matrix derived(residuals.Rows, 2);
    for (int k = 1; k <= 2; ++k)
        for (int r = 1; r <= residuals.Rows; ++r) {
            double sum = 0.0;
            for (int m = 1; m <= residuals.Columns; ++m) sum += residuals.Cell(r, m) * vectors.Cell(m, k);
            derived.Cell(r, k) = eigen[At(k)] > 0 ? sum / std::sqrt(eigen[At(k)]) : sum;
        }
    return derived;
}

} // namespace

std::optional<Decomposition> Decompose(const TwoWayTable& table)
{
    if (!table.Sums) return std::nullopt;
    const std::vector<int> rows = NonEmpty(table.RowTotal, table.Sums->Rows);
    const std::vector<int> columns = NonEmpty(table.ColumnTotal, table.Sums->Columns);
    const int j = UBound(rows);
    const int i = UBound(columns);
    if (j < 2 || i < 2) return std::nullopt;

    Matrix c(j, i);
    Matrix transpose(i, j);
    for (int r = 1; r <= j; ++r)
        for (int s = 1; s <= i; ++s) {
            const int a = rows[At(r)];
            const int b = columns[At(s)];
            const double expected = table.RowTotal[At(a)] * table.ColumnTotal[At(b)] / table.TotalSum;
            c.Cell(r, s) = transpose.Cell(s, r) = (table.Sums->Cell(a, b) - expected) / std::sqrt(expected);
        }
    Matrix cct = c.MultiplyByTranspose();
    Matrix ctc = transpose.MultiplyByTranspose();
    std::vector<double> eigen;
    if (j < i) {
        cct.Jacobi(eigen);
        Matrix rowVectors = cct.Eigenmatrix(eigen);
        Matrix columnVectors = DerivedVectors(transpose, rowVectors, eigen);
        return Decomposition{std::move(cct), std::move(ctc), std::move(eigen), std::move(rowVectors),
                             std::move(columnVectors)};
    }
    ctc.Jacobi(eigen);
    Matrix columnVectors = ctc.Eigenmatrix(eigen);
    Matrix rowVectors = DerivedVectors(c, columnVectors, eigen);
    return Decomposition{std::move(cct), std::move(ctc), std::move(eigen), std::move(rowVectors),
                         std::move(columnVectors)};
}

} // namespace Multivariate
