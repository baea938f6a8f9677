#include "numerics/SymmetricEigen.h"

#include "numerics/Arrays.h"
#include "numerics/StopFlag.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

using Arrays::At;

namespace {

constexpr double kZeroEigenvalue = 1e-6; // smaller eigenvalues are shown as 0
constexpr double kNegligibleComponent = 1e-8;
// A QL step roughly squares the subdiagonal entry it works on; a handful settle one
// eigenvalue, and entries that never settle (NaN) stop here.
constexpr int kMaxStepsPerEigenvalue = 60;

// A working square array of order n, 0-based, local to one decomposition and stored by rows
// or by columns, whichever its inner loops run along: the reduction's loops run down
// columns, the QL rotations along rows. At order 2,000 (32 MB) a loop across the storage
// order waits on memory for every cell and takes some ten times as long.
enum class Order { Rows, Columns };
class Square {
public:
    explicit Square(int n, Order order = Order::Rows)
        : n_(n), order_(order), cells_(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0)
    {
    }
    double& operator()(int i, int j) { return cells_[Index(i, j)]; }
    double operator()(int i, int j) const { return cells_[Index(i, j)]; }
    // Row i, of a square stored by rows.
    double* Row(int i) { return &cells_[Index(i, 0)]; }

private:
    std::size_t Index(int i, int j) const
    {
        const auto major = static_cast<std::size_t>(order_ == Order::Rows ? i : j);
        const auto minor = static_cast<std::size_t>(order_ == Order::Rows ? j : i);
        return major * static_cast<std::size_t>(n_) + minor;
    }
    int n_;
    Order order_;
    std::vector<double> cells_;
};

// Householder reduction of the symmetric v (lower triangle read) to tridiagonal form: on
// return d holds the diagonal, e the subdiagonal in e[1..n-1] (e[0] = 0), and v the
// orthogonal transformation that made it, by columns.

// Each of the three passes looks at stop once per row (some n^2 operations) and ends early,
// its results then unfinished, when it is raised.
void Tridiagonalise(Square& v, std::vector<double>& d, std::vector<double>& e, int n, const std::atomic<bool>* stop)
{
    for (int j = 0; j < n; ++j) d[At(j)] = v(n - 1, j);
    for (int i = n - 1; i > 0; --i) {
        if (Numerics::Stopped(stop)) return;
        double scale = 0.0, h = 0.0;
        for (int k = 0; k < i; ++k) scale += std::abs(d[At(k)]);
        if (scale == 0.0) {
            // Row i is already reduced: nothing to reflect.
            e[At(i)] = d[At(i - 1)];
            for (int j = 0; j < i; ++j) {
                d[At(j)] = v(i - 1, j);
                v(i, j) = 0.0;
                v(j, i) = 0.0;
            }
        } else {
            // Scaling by the row's absolute sum keeps the squares from overflowing.
            for (int k = 0; k < i; ++k) {
                d[At(k)] /= scale;
                h += d[At(k)] * d[At(k)];
            }
            double f = d[At(i - 1)];
            double g = f > 0 ? -std::sqrt(h) : std::sqrt(h);
            e[At(i)] = scale * g;
            h -= f * g;
            d[At(i - 1)] = f - g;
            for (int j = 0; j < i; ++j) e[At(j)] = 0.0;
            for (int j = 0; j < i; ++j) {
                f = d[At(j)];
                v(j, i) = f;
                g = e[At(j)] + v(j, j) * f;
                for (int k = j + 1; k <= i - 1; ++k) {
                    g += v(k, j) * d[At(k)];
                    e[At(k)] += v(k, j) * f;
                }
                e[At(j)] = g;
            }
            f = 0.0;
            for (int j = 0; j < i; ++j) {
                e[At(j)] /= h;
                f += e[At(j)] * d[At(j)];
            }
            const double hh = f / (h + h);
            for (int j = 0; j < i; ++j) e[At(j)] -= hh * d[At(j)];
            for (int j = 0; j < i; ++j) {
                f = d[At(j)];
                g = e[At(j)];
                for (int k = j; k <= i - 1; ++k) v(k, j) -= (f * e[At(k)] + g * d[At(k)]);
                d[At(j)] = v(i - 1, j);
                v(i, j) = 0.0;
            }
        }
        d[At(i)] = h;
    }
    // The product of the reflections, built from the last one back.
    for (int i = 0; i < n - 1; ++i) {
        if (Numerics::Stopped(stop)) return;
        v(n - 1, i) = v(i, i);
        v(i, i) = 1.0;
        const double h = d[At(i + 1)];
        if (h != 0.0) {
            for (int k = 0; k <= i; ++k) d[At(k)] = v(k, i + 1) / h;
            for (int j = 0; j <= i; ++j) {
                double g = 0.0;
                for (int k = 0; k <= i; ++k) g += v(k, i + 1) * v(k, j);
                for (int k = 0; k <= i; ++k) v(k, j) -= g * d[At(k)];
            }
        }
        for (int k = 0; k <= i; ++k) v(k, i + 1) = 0.0;
    }
    for (int j = 0; j < n; ++j) {
        d[At(j)] = v(n - 1, j);
        v(n - 1, j) = 0.0;
    }
    v(n - 1, n - 1) = 1.0;
    e[0] = 0.0;
}

// The eigenvalues of the tridiagonal (d, e) by implicit QL steps, into d; the rotations are
// applied to the rows of w (w the transpose of the transformation, so that row k becomes the
// eigenvector of d[k]).
void DiagonaliseTridiagonal(Square& w, std::vector<double>& d, std::vector<double>& e, int n,
                            const std::atomic<bool>* stop)
{
    for (int i = 1; i < n; ++i) e[At(i - 1)] = e[At(i)];
    e[At(n - 1)] = 0.0;
    const double eps = std::ldexp(1.0, -52);
    double f = 0.0, largest = 0.0;
    for (int l = 0; l < n; ++l) {
        if (Numerics::Stopped(stop)) return;
        largest = std::max(largest, std::abs(d[At(l)]) + std::abs(e[At(l)]));
        // The first negligible subdiagonal entry at or after l splits the matrix there
        // (e[n - 1] is 0, so the search ends by n - 1 whatever the entries hold).
        int m = l;
        while (m < n - 1 && !(std::abs(e[At(m)]) <= eps * largest)) ++m;
        for (int step = 0; m > l && step < kMaxStepsPerEigenvalue && std::abs(e[At(l)]) > eps * largest; ++step) {
            // The shift: the eigenvalue of the leading 2 x 2 block nearer d[l].
            double g = d[At(l)];
            double p = (d[At(l + 1)] - g) / (2.0 * e[At(l)]);
            double r = std::hypot(p, 1.0);
            if (p < 0) r = -r;
            d[At(l)] = e[At(l)] / (p + r);
            d[At(l + 1)] = e[At(l)] * (p + r);
            const double dl1 = d[At(l + 1)];
            double h = g - d[At(l)];
            for (int i = l + 2; i < n; ++i) d[At(i)] -= h;
            f += h;
            // The implicit QL sweep from m back to l, each plane rotation applied to w.
            p = d[At(m)];
            double c = 1.0, c2 = 1.0, c3 = 1.0, s = 0.0, s2 = 0.0;
            const double el1 = e[At(l + 1)];
            for (int i = m - 1; i >= l; --i) {
                c3 = c2;
                c2 = c;
                s2 = s;
                g = c * e[At(i)];
                h = c * p;
                r = std::hypot(p, e[At(i)]);
                e[At(i + 1)] = s * r;
                s = e[At(i)] / r;
                c = p / r;
                p = c * d[At(i)] - s * g;
                d[At(i + 1)] = h + s * (c * g + s * d[At(i)]);
                double* lower = w.Row(i);
                double* upper = w.Row(i + 1);
                for (int k = 0; k < n; ++k) {
                    const double next = upper[k];
                    upper[k] = s * lower[k] + c * next;
                    lower[k] = c * lower[k] - s * next;
                }
            }
            p = -s * s2 * c3 * el1 * e[At(l)] / dl1;
            e[At(l)] = s * p;
            d[At(l)] = c * p;
        }
        d[At(l)] += f;
        e[At(l)] = 0.0;
    }
}

} // namespace

namespace Numerics {

SymmetricEigenSystem SymmetricEigen(const Matrix& a, const std::atomic<bool>* stop)
{
    const int n = std::max(0, std::min(a.Rows, a.Columns));
    SymmetricEigenSystem system;
    Redim(system.Values, n);
    system.Vectors = Matrix(n, n);
    if (n == 0) return system;

    Square v(n, Order::Columns);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) v(i, j) = v(j, i) = a.Cell(i + 1, j + 1);
    std::vector<double> d(At(n)), e(At(n));
    Tridiagonalise(v, d, e, n, stop);
    Square w(n); // row k: the eigenvector of d[k]
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) w(i, k) = v(k, i);
    DiagonaliseTridiagonal(w, d, e, n, stop);
    if (Numerics::Stopped(stop)) return {};

    // Cleared to 0 first, then largest first; equal values keep their order.
    for (double& value : d)
        if (std::abs(value) < kZeroEigenvalue) value = 0.0;
    std::vector<int> order(At(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&d](int x, int y) { return d[At(x)] > d[At(y)]; });
    for (int k = 1; k <= n; ++k) {
        const int from = order[At(k - 1)];
        system.Values[At(k)] = d[At(from)];
        const double* vector = w.Row(from);
        int last = n - 1;
        while (last > 0 && !(std::abs(vector[last]) > kNegligibleComponent)) --last;
        const double sign = vector[last] < 0 ? -1.0 : 1.0;
        for (int i = 1; i <= n; ++i) system.Vectors.Cell(i, k) = sign * vector[i - 1];
    }
    return system;
}

} // namespace Numerics
