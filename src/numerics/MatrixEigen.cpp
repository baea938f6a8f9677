#include "numerics/Matrix.h"

#include "numerics/Arrays.h"
#include "numerics/MatrixProduct.h"
#include "numerics/Sorting.h"
#include "numerics/SymmetricEigen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

// Eigenvalues and eigenvectors for callers that hold the eigenvalues: each eigenvector is
// found afresh as a null vector of Cell - lambda I. The multivariate summaries take both
// from SymmetricEigen at once.

namespace {

constexpr double kPivotThreshold = 1e-7; // as in the elimination routines
constexpr double kClosedFormZero = 1e-5; // order 2: eigenvalues below this are 0

using Arrays::At;

} // namespace

void Matrix::Jacobi(std::vector<double>& eigenvalues) const
{
    RequireSquare("Jacobi");
    const int n = Rows;
    if (n != 2) {
        // The values of the full decomposition, in a time growing with the cube of the order;
        // rotations that each first search the matrix for its largest entry take the fourth
        // power, and stop short of full accuracy at an absolute threshold.
        eigenvalues = Numerics::SymmetricEigen(*this).Values;
        return;
    }
    eigenvalues.assign(At(3), 0.0);
    const double a = Cell(1, 1), b = Cell(1, 2), c = Cell(2, 1), d = Cell(2, 2);
    const double s = std::sqrt(((a * a + (4 * b) * c) - (2 * a) * d) + d * d);
    eigenvalues[1] = ((a + d) - s) / 2;
    eigenvalues[2] = (s + (a + d)) / 2;
    for (int i = 1; i <= 2; ++i)
        if (eigenvalues[At(i)] < kClosedFormZero) eigenvalues[At(i)] = 0.0;
    Numerics::OneSortDescending(eigenvalues);
}

namespace {

// The leading column of each row of a reduced Temp (0 for a row without one).
std::vector<int> LeadingColumns(const DoubleArray2D& reduced, int n)
{
    std::vector<int> lead(At(n + 1), 0);
    for (int row = 1; row <= n; ++row)
        for (int j = 1; j <= n && lead[At(row)] == 0; ++j)
            if (std::abs(reduced(row, j)) > kPivotThreshold) lead[At(row)] = j;
    return lead;
}

// The columns that lead no row: the free components of a null vector.
std::vector<int> FreeColumns(const std::vector<int>& lead, int n)
{
    std::vector<bool> leading(At(n + 1), false);
    for (int row = 1; row <= n; ++row) leading[At(lead[At(row)])] = true;
    std::vector<int> free;
    for (int j = 1; j <= n; ++j)
        if (!leading[At(j)]) free.push_back(j);
    return free;
}

// The null vector of the reduced system with the given values at the free columns, by
// back-substitution from the bottom row; every leading entry is 1, so nothing is divided.
std::vector<double> BackSubstitute(const DoubleArray2D& reduced, int n, const std::vector<int>& lead,
                                   std::vector<double> v)
{
    for (int row = n; row >= 1; --row) {
        const int j = lead[At(row)];
        if (j == 0) continue;
        v[At(j)] = 0.0;
        for (int i = j + 1; i <= n; ++i) v[At(j)] = v[At(j)] - reduced(row, i) * v[At(i)];
    }
    return v;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    for (std::size_t i = 1; i < a.size(); ++i) sum += a[i] * b[i];
    return sum;
}

// v less its components along the unit vectors of the basis (twice, so that rounding leaves
// nothing of them), then of unit length; false when too little of v is left to normalise.
bool Orthonormalise(std::vector<double>& v, const std::vector<std::vector<double>>& basis)
{
    const double before = std::sqrt(Dot(v, v));
    for (int pass = 0; pass < 2; ++pass)
        for (const std::vector<double>& u : basis) {
            const double along = Dot(v, u);
            for (std::size_t i = 1; i < v.size(); ++i) v[i] -= along * u[i];
        }
    const double after = std::sqrt(Dot(v, v));
    if (!(after > 1e-8 * before) || !std::isfinite(after)) return false;
    for (std::size_t i = 1; i < v.size(); ++i) v[i] /= after;
    return true;
}

} // namespace

void Matrix::Eigenvector(double lambda, std::vector<double>& v)
{
    RequireSquare("Eigenvector");
    const int n = Rows;
    TempCopy();
    for (int i = 1; i <= n; ++i) Temp(i, i) = Temp(i, i) - lambda;
    TempUpperTriangular();
    // Free components are 1 before normalising, which fixes the sign.
    v = BackSubstitute(Temp, n, LeadingColumns(Temp, n), std::vector<double>(At(n < 0 ? 0 : n + 1), 1.0));
    v[0] = 0.0;
    double sumSquares = 0.0;
    for (int i = 1; i <= n; ++i) sumSquares += v[At(i)] * v[At(i)];
    const double norm = std::sqrt(sumSquares);
    for (int i = 1; i <= n; ++i) v[At(i)] = v[At(i)] / norm;
}

std::vector<std::vector<double>> Matrix::EigenspaceBasis(double lambda)
{
    const int n = Rows;
    std::vector<double> first;
    Eigenvector(lambda, first);
    const std::vector<int> lead = LeadingColumns(Temp, n);
    const std::vector<int> free = FreeColumns(lead, n);
    std::vector<std::vector<double>> basis;
    if (free.empty()) return basis;
    basis.push_back(first);
    for (std::size_t k = 0; k < free.size() && basis.size() < free.size(); ++k) {
        std::vector<double> unit(At(n + 1), 0.0);
        unit[At(free[k])] = 1.0;
        std::vector<double> v = BackSubstitute(Temp, n, lead, unit);
        if (Orthonormalise(v, basis)) basis.push_back(std::move(v));
    }
    return basis;
}

Matrix Matrix::Eigenmatrix(const std::vector<double>& eigenvalues)
{
    RequireSquare("Eigenmatrix");
    const int count = std::max(0, UBound(eigenvalues));
    const int n = Rows;
    // Column r's vector, empty while it has none.
    std::vector<std::vector<double>> vectors(At(count + 1));
    for (int r = 1; r <= count; ++r) {
        if (!vectors[At(r)].empty()) continue;
        std::vector<std::vector<double>> basis = EigenspaceBasis(eigenvalues[At(r)]);
        if (basis.empty()) continue;
        // A simple eigenvalue keeps the unit null vector with positive free components. A
        // repeated one spans a space of several free columns: that vector leads an orthonormal
        // basis of it, whose members go to the coinciding eigenvalues that follow.
        vectors[At(r)] = basis[0];
        for (int s = r + 1, k = 1; s <= count && k < static_cast<int>(basis.size()); ++s, ++k) {
            if (EigenspaceBasis(eigenvalues[At(s)]).size() < 2) break;
            vectors[At(s)] = basis[At(k)];
        }
    }
    // Distinct components never share a vector: one that repeats an earlier one, and one the
    // reduction found none for (an eigenvalue cleared to 0 that is not quite singular), take
    // a unit vector orthogonal to all the others, its last component positive. For a
    // symmetric matrix whose other eigenvectors are known that is its own eigenvector.
    std::vector<std::vector<double>> accepted;
    for (int r = 1; r <= count; ++r) {
        std::vector<double>& v = vectors[At(r)];
        bool distinct = !v.empty();
        for (const std::vector<double>& u : accepted)
            if (distinct && !(std::abs(Dot(v, u)) < 1e-3)) distinct = false;
        if (distinct) accepted.push_back(v);
        else v.clear();
    }
    for (int r = 1; r <= count; ++r) {
        std::vector<double>& v = vectors[At(r)];
        if (!v.empty()) continue;
        double best = 0.0;
        for (int j = 1; j <= n; ++j) {
            std::vector<double> candidate(At(n + 1), 0.0);
            candidate[At(j)] = 1.0;
            // The standard direction that keeps most of itself is the best conditioned.
            if (Orthonormalise(candidate, accepted) && std::abs(candidate[At(j)]) > best) {
                best = std::abs(candidate[At(j)]);
                v = candidate;
            }
        }
        if (v.empty()) v.assign(At(n + 1), std::numeric_limits<double>::quiet_NaN());
        else {
            // As with a free component, the last component that is not negligible is positive.
            int last = n;
            while (last > 1 && std::abs(v[At(last)]) < 1e-12) --last;
            if (v[At(last)] < 0)
                for (int i = 1; i <= n; ++i) v[At(i)] = -v[At(i)];
            accepted.push_back(v);
        }
    }
    Matrix result(n, count);
    for (int r = 1; r <= count; ++r)
        for (int s = 1; s <= n; ++s) result.Cell(s, r) = vectors[At(r)][At(s)];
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
