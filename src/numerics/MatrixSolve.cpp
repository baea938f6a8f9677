#include "numerics/Matrix.h"

#include "numerics/Arrays.h"
#include "platform/Platform.h"

#include <cmath>
#include <stdexcept>
#include <utility>

// Gauss-Jordan elimination on Temp. A pivot candidate is usable only when its magnitude exceeds
// the absolute threshold 1e-7 (a NaN never is); the first usable candidate is taken, not the
// largest, and a column without one is passed over without a report. The least-squares fits
// scale their normal equations to a unit diagonal first (Fits.h), so that for them the
// threshold only drops terms that are collinear.

namespace {

constexpr double kPivotThreshold = 1e-7;

bool UsablePivot(double value)
{
    return std::abs(value) > kPivotThreshold;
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
    if (b.Number() != Columns) {
        Platform::ShowMessage("Could not solve matrix equation.");
        return std::nullopt;
    }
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

    for (int i = 1; i <= columnCount; ++i) {
        int p = 0;
        for (int j = i; j <= rowCount && p == 0; ++j)
            if (UsablePivot(Temp(j, i))) p = j;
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
    const int rowCount = Temp.UBound1();
    const int columnCount = Temp.UBound2();
    // A row stays available until it has served as a pivot row.
    std::vector<bool> available(static_cast<std::size_t>(rowCount < 0 ? 0 : rowCount + 1), true);

    for (int i = 1; i <= columnCount; ++i) {
        int p = 0;
        for (int r = 1; r <= rowCount && p == 0; ++r)
            if (available[static_cast<std::size_t>(r)] && UsablePivot(Temp(r, i))) p = r;
        if (p == 0) continue;
        // A pivot row above row i (possible after a passed-over column) stays where it is.
        if (p > i) {
            SwapRows(Temp, p, i, columnCount);
            p = i;
        }
        available[static_cast<std::size_t>(p)] = false;
        Eliminate(Temp, p, i, nullptr);
    }
}

void Matrix::Invert()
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
    TempUpperTriangular();
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) Cell(i, j) = Temp(i, Columns + j);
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
