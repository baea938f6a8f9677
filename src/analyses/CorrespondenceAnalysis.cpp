#include "analyses/CorrespondenceAnalysis.h"

#include "model/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "numerics/StopFlag.h"
#include "numerics/SymmetricEigen.h"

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

// The Pearson residuals of the non-empty rows and columns, read cell by cell from the table
// rather than kept: a table of 500,000 × 20 levels needs no second copy of its cells.
class Residuals {
public:
    explicit Residuals(const TwoWayTable& table)
        : table_(table), rows_(NonEmpty(table.RowTotal, table.Sums->Rows)),
          columns_(NonEmpty(table.ColumnTotal, table.Sums->Columns))
    {
    }
    int Rows() const { return UBound(rows_); }
    int Columns() const { return UBound(columns_); }
    double operator()(int r, int s) const
    {
        const int a = rows_[At(r)];
        const int b = columns_[At(s)];
        const double expected = table_.RowTotal[At(a)] * table_.ColumnTotal[At(b)] / table_.TotalSum;
        return (table_.Sums->Cell(a, b) - expected) / std::sqrt(expected);
    }

private:
    const TwoWayTable& table_;
    std::vector<int> rows_;
    std::vector<int> columns_;
};

// The residuals seen from one side: Cell(i, m) is the residual of level i of that side and
// level m of the other, so that the row side reads C and the column side C'.
struct Side {
    const Residuals& residuals;
    bool rows;
    int Levels() const { return rows ? residuals.Rows() : residuals.Columns(); }
    int Others() const { return rows ? residuals.Columns() : residuals.Rows(); }
    double Cell(int i, int m) const { return rows ? residuals(i, m) : residuals(m, i); }
};

// The small side's cross-product: cell (p, q) the sum over the large side's levels of the
// products of the residuals of p and q (the lower half mirrored). The levels are taken in
// blocks of Block, each block's products summed on their own, in level order, and then
// added to the cell: the product, n^2 cells, is gone over once per block rather than once
// per level, which at 2,000 levels a side is what the time is spent on.
std::optional<Matrix> CrossProduct(const Side& large, const Numerics::Progress& progress, const std::atomic<bool>* stop)
{
    constexpr int Block = 64;
    const int n = large.Others();
    Matrix product(n, n);
    // block[p * Block + b]: the residual of small-side level p + 1 and large-side level first + b.
    std::vector<double> block(static_cast<std::size_t>(n) * Block, 0.0);
    for (int first = 1; first <= large.Levels(); first += Block) {
        const int count = std::min(Block, large.Levels() - first + 1);
        for (int b = 0; b < count; ++b)
            for (int p = 1; p <= n; ++p) block[static_cast<std::size_t>(p - 1) * Block + b] = large.Cell(first + b, p);
        for (int p = 1; p <= n; ++p) {
            const double* lineP = &block[static_cast<std::size_t>(p - 1) * Block];
            for (int q = p; q <= n; ++q) {
                const double* lineQ = &block[static_cast<std::size_t>(q - 1) * Block];
                double sum = 0.0;
                for (int b = 0; b < count; ++b) sum += lineP[b] * lineQ[b];
                product.Cell(p, q) += sum;
            }
        }
        if (Numerics::Stopped(stop)) return std::nullopt;
        Numerics::Report(progress, first + count - 1, 2LL * large.Levels());
    }
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q < p; ++q) product.Cell(p, q) = product.Cell(q, p);
    return product;
}

// The first two vectors of the large side: its residuals times the small side's vectors,
// each divided by its singular value where that is positive.
std::optional<Matrix> DerivedVectors(const Side& large, const Matrix& vectors, const std::vector<double>& eigen,
                                    const Numerics::Progress& progress, const std::atomic<bool>* stop)
{
    Matrix derived(large.Levels(), 2);
    for (int i = 1; i <= large.Levels(); ++i) {
        for (int k = 1; k <= 2; ++k) {
            double sum = 0.0;
            for (int m = 1; m <= large.Others(); ++m) sum += large.Cell(i, m) * vectors.Cell(m, k);
            derived.Cell(i, k) = eigen[At(k)] > 0 ? sum / std::sqrt(eigen[At(k)]) : sum;
        }
        if (i % 64 == 0 && Numerics::Stopped(stop)) return std::nullopt;
        if (i % 4096 == 0) Numerics::Report(progress, large.Levels() + i, 2LL * large.Levels());
    }
    return derived;
}

} // namespace

double DecompositionWork(int rows, int columns)
{
    const double n = std::min(rows, columns);
    const double large = std::max(rows, columns);
    return large * n * n / 2 + 9 * n * n * n + 2 * large * n;
}

std::optional<Decomposition> Decompose(const TwoWayTable& table, const Numerics::Progress& progress,
                                       const std::atomic<bool>* stop)
{
    if (!table.Sums) return std::nullopt;
    const Residuals residuals(table);
    const int j = residuals.Rows();
    const int i = residuals.Columns();
    if (j < 2 || i < 2) return std::nullopt;

    // The columns are decomposed unless the rows are fewer.
    const bool rowsDecomposed = j < i;
    const Side large{residuals, !rowsDecomposed};
    std::optional<Matrix> product = CrossProduct(large, progress, stop);
    if (!product) return std::nullopt;
    Numerics::SymmetricEigenSystem system = Numerics::SymmetricEigen(*product, stop);
    product.reset();
    if (Numerics::Stopped(stop)) return std::nullopt;
    std::vector<double> eigen = std::move(system.Values);
    Matrix vectors = std::move(system.Vectors);
    std::optional<Matrix> derived = DerivedVectors(large, vectors, eigen, progress, stop);
    if (!derived) return std::nullopt;
    if (rowsDecomposed) return Decomposition{std::move(eigen), std::move(vectors), std::move(*derived)};
    return Decomposition{std::move(eigen), std::move(*derived), std::move(vectors)};
}

Correspondence CorrespondenceOf(const DataModel& data, int row, int column, const Numerics::Progress& progress,
                                const std::atomic<bool>* stop)
{
    Correspondence analysis;
    analysis.Table.Weight = RowWeight::Counted;
    analysis.Table.TwoWayTableData(data, row, column, 0);
    if (analysis.Table.Refused || Numerics::Stopped(stop)) return analysis;
    analysis.Decomposed = Decompose(analysis.Table, progress, stop);
    return analysis;
}

} // namespace Multivariate
