#include "numerics/Matrix.h"

#include "numerics/Arrays.h"

#include <cmath>
#include <stdexcept>
#include <utility>

// Gauss-Jordan elimination on Temp. A pivot candidate is usable only when its magnitude exceeds
// 1e-7 of the largest magnitude in the matrix being reduced (a NaN never is), so that scaling
// a system by any factor changes none of the choices; the first usable candidate is taken, not
// the largest, and a column without one is passed over without a report.

namespace {

constexpr double kRelativePivotThreshold = 1e-7;

// The smallest magnitude a pivot must exceed: 1e-7 of the largest finite magnitude among
// a(1..rows, 1..columns).
double PivotThreshold(const DoubleArray2D& a, int rows, int columns)
{
    double largest = 0.0;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            const double m = std::abs(a(i, j));
            if (std::isfinite(m) && m > largest) largest = m;
        }
    return kRelativePivotThreshold * largest;
}

bool UsablePivot(double value, double threshold)
{
    return std::abs(value) > threshold;
}

void SwapRows(DoubleArray2D& a, int p, int q, int columns)
{
    for (int k = 1; k <= columns; ++k) std::swap(a(p, k), a(q, k));
}

// One Gauss-Jordan step: divides the pivot row by its entry in the column, then removes the
// column from every other row, each factor read once before its row changes. A right-hand
// side, when given, takes the same operations.
void Eliminate(DoubleArray2D& a, int pivotRow, int column, std::vector<double>* rhs)
{
    const int rowCount = a.UBound1(), columnCount = a.UBound2();
    const auto p = static_cast<std::size_t>(pivotRow);
    const double d = a(pivotRow, column);
    for (int k = 1; k <= columnCount; ++k) a(pivotRow, k) = a(pivotRow, k) / d;
    if (rhs) (*rhs)[p] = (*rhs)[p] / d;
    for (int r = 1; r <= rowCount; ++r) {
        if (r == pivotRow) continue;
        const double f = a(r, column);
        for (int k = 1; k <= columnCount; ++k) a(r, k) = a(r, k) - f * a(pivotRow, k);
        if (rhs) (*rhs)[static_cast<std::size_t>(r)] = (*rhs)[static_cast<std::size_t>(r)] - f * (*rhs)[p];
    }
}

} // namespace

std::optional<DoubleVector> Matrix::Solve(const DoubleVector& b)
{
    if (b.Number() != Columns) return std::nullopt;
    TempCopy();
    return GaussSolve(b);
}

DoubleVector Matrix::GaussSolve(const DoubleVector& b)
{
    const int rowCount = Temp.UBound1();
    const int columnCount = Temp.UBound2();
    DoubleVector y = b;
    if (y.Number() < rowCount) throw std::out_of_range("GaussSolve: right-hand side shorter than the system");
    std::vector<double>& r = y.Element;
    const double threshold = PivotThreshold(Temp, rowCount, columnCount);

    for (int i = 1; i <= columnCount; ++i) {
        int p = 0;
        for (int j = i; j <= rowCount && p == 0; ++j)
            if (UsablePivot(Temp(j, i), threshold)) p = j;
        if (p == 0) continue;
        if (p != i) {
            SwapRows(Temp, p, i, columnCount);
            std::swap(r[static_cast<std::size_t>(p)], r[static_cast<std::size_t>(i)]);
        }
        Eliminate(Temp, i, i, &r);
    }
    return y;
}

void Matrix::TempUpperTriangular()
{
    ReduceTemp(PivotThreshold(Temp, Temp.UBound1(), Temp.UBound2()));
}

int Matrix::ReduceTemp(double threshold, int counted)
{
    const int rowCount = Temp.UBound1();
    const int columnCount = Temp.UBound2();
    // A row stays available until it has served as a pivot row.
    std::vector<bool> available(static_cast<std::size_t>(rowCount < 0 ? 0 : rowCount + 1), true);
    int pivots = 0;

    for (int i = 1; i <= columnCount; ++i) {
        int p = 0;
        for (int r = 1; r <= rowCount && p == 0; ++r)
            if (available[static_cast<std::size_t>(r)] && UsablePivot(Temp(r, i), threshold)) p = r;
        if (p == 0) continue;
        if (i <= counted) ++pivots;
        // A pivot row above row i (possible after a passed-over column) stays where it is.
        if (p > i) {
            SwapRows(Temp, p, i, columnCount);
            p = i;
        }
        available[static_cast<std::size_t>(p)] = false;
        Eliminate(Temp, p, i, nullptr);
    }
    return pivots;
}

void Matrix::Invert() { InvertChecked(); }

bool Matrix::InvertChecked()
{
    RequireSquare("Invert");
    Temp.Redim(Rows, 2 * Columns);
    for (int i = 1; i <= Rows; ++i) {
        for (int j = 1; j <= Columns; ++j) {
            Temp(i, j) = Cell(i, j);
            Temp(i, Columns + j) = 0.0;
        }
        Temp(i, Columns + i) = 1.0;
    }
    // The threshold belongs to the matrix, not to the identity beside it; only the matrix's
    // own columns count, as the identity always completes the rank of the pair.
    const int pivots = ReduceTemp(PivotThreshold(Cell, Rows, Columns), Columns);
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) Cell(i, j) = Temp(i, Columns + j);
    return pivots == Columns;
}

// Row-oriented Cholesky on the upper triangle. The subtraction runs over every column, so the
// strictly lower entries are updated too but never divided; for a symmetric matrix they come
// out as 0 up to rounding. No test for definiteness: a negative remainder gives NaN, a zero one
// an infinity, and these spread through the later rows.
void Matrix::Cholesky()
{
    RequireSquare("Cholesky");
    for (int i = 1; i <= Rows; ++i) {
        for (int j = 1; j < i; ++j) {
            const double a = Cell(j, i);
            for (int k = 1; k <= Columns; ++k) Cell(i, k) = Cell(i, k) - a * Cell(j, k);
        }
        const double s = std::sqrt(Cell(i, i));
        for (int k = i; k <= Columns; ++k) Cell(i, k) = Cell(i, k) / s;
    }
}
