/*
 * Stores dense matrices in a block indexed from 1, with a spare row 0 and column 0, and multiplies
 * them with each other and with vectors. Sizing goes through RedimUnfilled, which Redim follows
 * with a full zero fill. Operations that return a new result leave the matrix alone, while
 * RightMultiply overwrites Cell and relies on a snapshot in Temp.
 */
#include "numerics/Matrix.h"

#include "numerics/Arrays.h"
#include "numerics/MatrixProduct.h"
#include "platform/LargePages.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// Every product is formed entry by entry from a fresh sum that starts at 0.0 and adds its
// terms in ascending order of the summation index (MatrixProduct.h).

void DoubleArray2D::Redim(int rows, int columns)
{
    RedimUnfilled(rows, columns);
    std::fill(values_.begin(), values_.end(), 0.0);
}

// Zeroes only row 0 and column 0; the caller must write the other entries before reading them.
// Bounds of 2 and 3 need 3 * 4 = 12 values. A negative bound becomes -1, which makes the size 0.
void DoubleArray2D::RedimUnfilled(int rows, int columns)
{
    rows_ = rows < 0 ? -1 : rows;
    columns_ = columns < 0 ? -1 : columns;
    const std::size_t size = static_cast<std::size_t>(rows_ + 1) * static_cast<std::size_t>(columns_ + 1);
    // The block asks for large pages: a fit's design of a million cases, faulted in small
    // page by small page, took longer to touch than to compute with.
    if (values_.capacity() < size) LargePages::Reserve(values_, size);
    values_.resize(size);
    // With no storage, the fills below would write past the end.
    if (size == 0) return;
    std::fill(values_.begin(), values_.begin() + columns_ + 1, 0.0);
    for (int i = 1; i <= rows_; ++i) values_[Index(i, 0)] = 0.0;
}

void DoubleArray2D::Require(int rows, int columns, const char* what) const
{
    if (UBound1() < rows || UBound2() < columns)
        throw std::out_of_range(std::string(what) + ": array smaller than the matrix");
}

Matrix::Matrix(int rows, int columns) : Rows(rows), Columns(columns)
{
    Cell.Redim(rows, columns);
}

// Starting at 0 by 0 avoids the constructor's zero fill of the full size.
Matrix Matrix::Unfilled(int rows, int columns)
{
    Matrix matrix(0, 0);
    matrix.Rows = rows;
    matrix.Columns = columns;
    matrix.Cell.RedimUnfilled(rows, columns);
    return matrix;
}

void Matrix::RequireSquare(const char* operation) const
{
    if (Rows != Columns) throw std::invalid_argument(std::string(operation) + " needs a square matrix");
}

// The row bound of the storage, not the number of entries.
int Matrix::Cells() const
{
    return Cell.UBound1();
}

void Matrix::TempCopy()
{
    Temp.Redim(Rows, Columns);
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) Temp(i, j) = Cell(i, j);
}

void Matrix::Zero()
{
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) Cell(i, j) = 0.0;
}

// The copy's Temp is not filled from this matrix.
Matrix Matrix::Copy() const
{
    Matrix result(Rows, Columns);
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) result.Cell(i, j) = Cell(i, j);
    return result;
}

// The second accessor swaps its indices, so no transposed matrix is built. A 2 by 3 matrix gives a
// 2 by 2 result, each entry a sum of 3 terms.
Matrix Matrix::MultiplyByTranspose() const
{
    const auto cell = [this](int i, int k) { return Cell(i, k); };
    const auto transposed = [this](int k, int j) { return Cell(j, k); };
    return ProductOf(Rows, Rows, Columns, cell, transposed);
}

// Here the summation runs over the rows: a 2 by 3 matrix gives 3 by 3, each entry a sum of 2
// terms.
Matrix Matrix::LeftMultiplyByTranspose() const
{
    const auto transposed = [this](int i, int k) { return Cell(k, i); };
    const auto cell = [this](int k, int j) { return Cell(k, j); };
    return ProductOf(Columns, Columns, Rows, transposed, cell);
}

DoubleVector Matrix::RightMultiplyVector(const std::vector<double>& x) const
{
    if (UBound(x) < Columns) throw std::out_of_range("RightMultiplyVector: vector shorter than Columns");
    DoubleVector result;
    Redim(result.Element, Rows);
    for (int i = 1; i <= Rows; ++i) {
        double& r = result.Element[static_cast<std::size_t>(i)];
        r = 0.0;
        for (int j = 1; j <= Columns; ++j) r += Cell(i, j) * x[static_cast<std::size_t>(j)];
    }
    return result;
}

DoubleVector Matrix::LeftMultiplyVector(const DoubleVector& v) const
{
    if (v.Number() < Rows) throw std::out_of_range("LeftMultiplyVector: vector shorter than Rows");
    DoubleVector result;
    Redim(result.Element, Columns);
    // A stretch of entries at a time, so that their sums stay in cache.
    constexpr int kStretch = 1024;
    // With 2500 columns the stretches start at 1, 1025 and 2049 and hold 1024, 1024 and 452
    // entries.
    for (int first = 1; first <= Columns; first += kStretch)
        LeftMultiplyStretch(v.Element.data(), first, std::min(kStretch, Columns - first + 1), result.Element.data() + first);
    return result;
}

// Sets out[i] to the product of v with column first + i. Taking the rows in the outer loop reads
// each row's cells in sequence, yet every sum still adds its terms in ascending row order. Nothing
// is checked here: v must reach index Rows and out must hold count values.
void Matrix::LeftMultiplyStretch(const double* v, int first, int count, double* out) const
{
    for (int i = 0; i < count; ++i) out[i] = 0.0;
    for (int j = 1; j <= Rows; ++j) {
        const double* row = Cell.RowData(j) + first;
        const double vj = v[j];
        for (int i = 0; i < count; ++i) out[i] += row[i] * vj;
    }
}

// Replaces this matrix by its product with the leading Columns by Columns part of b, so its shape
// stays the same.
void Matrix::RightMultiply(const Matrix& b)
{
    b.Cell.Require(Columns, Columns, "RightMultiply");
    // The snapshot must come first: writing Cell(i, 1) destroys a value that the later entries of
    // row i still need.
    TempCopy();
    // Temp holds the previous entries, so a matrix multiplied by itself reads them there.
    const DoubleArray2D& right = (&b == this) ? Temp : b.Cell;
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) {
            Cell(i, j) = 0.0;
            for (int k = 1; k <= Columns; ++k) Cell(i, j) += Temp(i, k) * right(k, j);
        }
}
