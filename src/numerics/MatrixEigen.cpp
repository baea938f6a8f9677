#include "numerics/Matrix.h"

#include "numerics/Arrays.h"
#include "numerics/MatrixProduct.h"
#include "numerics/Sorting.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Eigenvalues and eigenvectors are found separately: Jacobi keeps none of its rotations, and
// each eigenvector is found afresh as a null vector of Cell - lambda I.

namespace {

constexpr double kPivotThreshold = 1e-7;  // as in the elimination routines
constexpr double kOffDiagonalLimit = 1e-6; // Jacobi stops below this; smaller eigenvalues are 0
constexpr double kClosedFormZero = 1e-5;   // order 2: eigenvalues below this are 0
// Classical Jacobi needs a handful of sweeps; rotations that neither converge nor stop (widely
// different diagonal entries, NaN entries, a non-symmetric matrix) end after this many.
constexpr int kMaxSweeps = 50;

using Arrays::At;

// Rotates A on (p, q), p < q, so that A(p, p) holds the smaller eigenvalue of the 2 x 2 block
// and A(q, q) the larger. A := P' A P with P the identity except in rows and columns p and q;
// only those rows and columns change, and each new entry is the term at the smaller index
// plus the term at the larger, as a full product would add them.
void Rotate(DoubleArray2D& a, int n, int p, int q)
{
    const double c = a(p, q);
    const double t = (a(p, p) - a(q, q)) / 2;
    const double r = std::sqrt(t * t + c * c);
    const double n1 = std::sqrt(c * c + (t + r) * (t + r));
    const double n2 = std::sqrt(c * c + (t - r) * (t - r));
    const double ppp = -c / n1, pqp = (t + r) / n1, ppq = -c / n2, pqq = (t - r) / n2;
    for (int j = 1; j <= n; ++j) { // A P
        const double ajp = a(j, p), ajq = a(j, q);
        a(j, p) = ajp * ppp + ajq * pqp;
        a(j, q) = ajp * ppq + ajq * pqq;
    }
    for (int k = 1; k <= n; ++k) { // P' (A P)
        const double cpk = a(p, k), cqk = a(q, k);
        a(p, k) = ppp * cpk + pqp * cqk;
        a(q, k) = ppq * cpk + pqq * cqk;
    }
}

} // namespace

void Matrix::Jacobi(std::vector<double>& eigenvalues) const
{
    RequireSquare("Jacobi");
    const int n = Rows;
    eigenvalues.assign(At(n < 0 ? 0 : n + 1), 0.0);
    if (n == 2) {
        const double a = Cell(1, 1), b = Cell(1, 2), c = Cell(2, 1), d = Cell(2, 2);
        const double s = std::sqrt(((a * a + (4 * b) * c) - (2 * a) * d) + d * d);
        eigenvalues[1] = ((a + d) - s) / 2;
        eigenvalues[2] = (s + (a + d)) / 2;
        for (int i = 1; i <= 2; ++i)
            if (eigenvalues[At(i)] < kClosedFormZero) eigenvalues[At(i)] = 0.0;
    } else {
        DoubleArray2D a;
        a.Redim(n, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) a(i, j) = Cell(i, j);
        const long pairs = static_cast<long>(n) * (n - 1) / 2;
        const long maxRotations = kMaxSweeps * std::max(1L, pairs);
        for (long rotation = 0; rotation < maxRotations; ++rotation) {
            double w = 0.0;
            int p = 0, q = 0;
            for (int i = 1; i < n; ++i)
                for (int j = i + 1; j <= n; ++j)
                    if (std::abs(a(i, j)) > w) {
                        w = std::abs(a(i, j));
                        p = i;
                        q = j;
                    }
            if (w < kOffDiagonalLimit) break;
            Rotate(a, n, p, q);
        }
        for (int i = 1; i <= n; ++i)
            eigenvalues[At(i)] = std::abs(a(i, i)) < kOffDiagonalLimit ? 0.0 : a(i, i);
    }
    Numerics::OneSortDescending(eigenvalues);
}

void Matrix::Eigenvector(double lambda, std::vector<double>& v)
{
    RequireSquare("Eigenvector");
    const int n = Rows;
    v.assign(At(n < 0 ? 0 : n + 1), 0.0);
    std::vector<bool> free(v.size(), true);
    TempCopy();
    for (int i = 1; i <= n; ++i) Temp(i, i) = Temp(i, i) - lambda;
    TempUpperTriangular();

    // Back-substitution from the bottom row; every leading entry is 1, so nothing is divided.
    for (int row = n; row >= 1; --row) {
        int lead = 0;
        for (int j = 1; j <= n && lead == 0; ++j)
            if (std::abs(Temp(row, j)) > kPivotThreshold) lead = j;
        if (lead == 0) continue;
        v[At(lead)] = 0.0;
        free[At(lead)] = false;
        for (int i = lead + 1; i <= n; ++i) {
            if (free[At(i)]) {
                v[At(i)] = 1.0;
                free[At(i)] = false;
            }
            v[At(lead)] = v[At(lead)] - Temp(row, i) * v[At(i)];
        }
    }
    // Free components are 1 before normalising, which fixes the sign.
    for (int i = 1; i <= n; ++i)
        if (free[At(i)]) v[At(i)] = 1.0;
    double sumSquares = 0.0;
    for (int i = 1; i <= n; ++i) sumSquares += v[At(i)] * v[At(i)];
    const double norm = std::sqrt(sumSquares);
    for (int i = 1; i <= n; ++i) v[At(i)] = v[At(i)] / norm;
}

Matrix Matrix::Eigenmatrix(const std::vector<double>& eigenvalues)
{
    const int count = std::max(0, UBound(eigenvalues));
    Matrix result(Rows, count);
    std::vector<double> x;
    for (int r = 1; r <= count; ++r) {
        Eigenvector(eigenvalues[At(r)], x);
        for (int s = 1; s <= Rows; ++s) result.Cell(s, r) = x[At(s)];
    }
    return result;
}

void Matrix::EigenvectorsUpperTriangular()
{
    RequireSquare("EigenvectorsUpperTriangular");
    Eigen.Redim(Rows, Rows);
    Eigenvalue.assign(At(Rows < 0 ? 0 : Rows + 1), 0.0);
    std::vector<double> x;
    for (int q = 1; q <= Rows; ++q) {
        Eigenvalue[At(q)] = Cell(q, q);
        Eigenvector(Eigenvalue[At(q)], x);
        for (int r = 1; r <= Rows; ++r) Eigen(r, q) = x[At(r)];
    }
    for (int q = 1; q <= Rows; ++q)
        for (int r = 1; r <= Columns; ++r) Cell(q, r) = Eigen(q, r);
    Invert();
}

Matrix Matrix::Exponential(double t)
{
    Eigen.Require(Rows, Rows, "Exponential");
    if (UBound(Eigenvalue) < Rows) throw std::out_of_range("Exponential: no eigen decomposition");
    Temp.Redim(Rows, Columns);
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) Temp(i, j) = std::exp(Eigenvalue[At(i)] * t) * Cell(i, j);
    const auto eigen = [this](int i, int k) { return Eigen(i, k); };
    const auto scaled = [this](int k, int j) { return Temp(k, j); };
    return ProductOf(Rows, Columns, Rows, eigen, scaled);
}
