#pragma once
// The one dense matrix type of the program: its entries and a scratch array that shows the
// working state of the last operation that used it. Eigen decompositions are
// Numerics::SymmetricEigen's.
//
// Everything is indexed from 1. Every array keeps a row 0 and a column 0, which hold 0.0 and
// which no operation reads or writes. Design matrices hold one row per model term and one
// column per observation, so MultiplyByTranspose gives X X', RightMultiplyVector(y) gives X y
// and LeftMultiplyVector(b) gives X' b.
//
// The loops take their bounds from Rows and Columns. Preconditions that would otherwise index
// out of range (a vector or right factor that is too short, a non-square matrix where a square
// one is needed, a Temp array that was never filled) throw std::out_of_range or
// std::invalid_argument instead of reading past the end.
#include "numerics/DoubleVector.h"
#include "numerics/UnfilledVector.h"

#include <optional>
#include <string>
#include <vector>

// A two-dimensional Double array with upper bounds (rows, columns), elements from (0, 0).
// The elements lie row after row in one block: a table of hundreds of thousands of rows is
// one allocation, not one per row.
class DoubleArray2D {
public:
    // Sets the upper bounds; every element becomes 0.0. Negative bounds give an empty array.
    void Redim(int rows, int columns);
    // As Redim, but only row 0 and column 0 become 0.0; the rest is left unset, for an array
    // whose maker writes every other element right away.
    void RedimUnfilled(int rows, int columns);
    int UBound1() const { return rows_; }
    int UBound2() const { return columns_; }
    double& operator()(int i, int j) { return values_[Index(i, j)]; }
    double operator()(int i, int j) const { return values_[Index(i, j)]; }
    // Row i's elements from column 0, one after another (UBound2() + 1 of them).
    const double* RowData(int i) const { return &values_[Index(i, 0)]; }
    // Throws std::out_of_range unless the array reaches at least (rows, columns).
    void Require(int rows, int columns, const char* what) const;

private:
    std::size_t Index(int i, int j) const
    {
#ifdef _GLIBCXX_ASSERTIONS
        // The block's own bound catches a row past the end; a column past the end would
        // read the next row.
        __glibcxx_assert(j >= 0 && j <= columns_);
#endif
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(columns_ + 1) + static_cast<std::size_t>(j);
    }
    UnfilledVector<double> values_;
    int rows_ = -1;
    int columns_ = -1;
};

class Matrix {
public:
    // Every entry of the new Cell is 0.0; Temp starts empty.
    Matrix(int rows, int columns);
    // Cell's row 0 and column 0 are 0.0 and every other entry unset: for a matrix its maker
    // fills whole right away (a design of a million cases), which zeros first would only slow.
    static Matrix Unfilled(int rows, int columns);

    DoubleArray2D Cell;
    int Rows = 0;
    int Columns = 0;
    DoubleArray2D Temp;

    // Storage and products.
    int Cells() const; // the allocated upper bound of Cell's first dimension
    void TempCopy();   // Temp := Cell (Rows x Columns)
    void Zero();
    // A new matrix with this one's entries; its Temp is fresh.
    Matrix Copy() const;
    Matrix MultiplyByTranspose() const;     // A A', Rows x Rows
    Matrix LeftMultiplyByTranspose() const; // A' A, Columns x Columns
    // A x, Rows elements; reads x(1..Columns).
    DoubleVector RightMultiplyVector(const std::vector<double>& x) const;
    // v' A, Columns elements; reads v(1..Rows).
    DoubleVector LeftMultiplyVector(const DoubleVector& v) const;
    // Entries first..first+count-1 of v' A into out[0..count-1], reading v[1..Rows]: each
    // entry's sum starts at 0.0 and adds the rows in order, as a loop down one column would,
    // while each row streams past once. LeftMultiplyVector is made of such stretches.
    void LeftMultiplyStretch(const double* v, int first, int count, double* out) const;
    // A := A b in place, b read as a Columns x Columns matrix (b may be this matrix).
    void RightMultiply(const Matrix& b);

    // Solving and inversion by Gauss-Jordan elimination. A pivot must exceed 1e-7 of the
    // largest magnitude in the matrix; the first usable row wins; a column without one is
    // passed over silently. Solve returns nothing, changing nothing, when b's length is not
    // Columns (the calling window then shows CouldNotSolveMessage); otherwise Cell is left
    // unchanged and Temp holds the reduced system. Nothing here shows a message.
    static constexpr const char* CouldNotSolveMessage = "Could not solve matrix equation.";
    std::optional<DoubleVector> Solve(const DoubleVector& b);
    DoubleVector GaussSolve(const DoubleVector& b); // on Temp as the caller filled it
    void Invert();                                  // Cell := its inverse, in place
    // As Invert, telling whether every column found its pivot: false means Cell holds only
    // the partial result of a singular matrix (or one holding a value that is not a number).
    bool InvertChecked();
    void TempUpperTriangular();                     // Temp := its reduced row-echelon form

    // Text forms and the Cholesky factor.
    std::string ToString() const;     // Cell, two significant figures
    std::string TempString() const;   // Temp(1..Rows, 1..Columns), two decimals
    std::string ToMathematica() const; // Cell as a list of lists, eight significant figures
    // Cell := the upper-triangular U with A = U' U, from the diagonal and upper triangle.
    void Cholesky();

private:
    void RequireSquare(const char* operation) const;
    // TempUpperTriangular with the given pivot threshold; returns the number of columns
    // among the first `counted` that found a pivot.
    int ReduceTemp(double threshold, int counted = 0);
};
