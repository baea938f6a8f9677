#include "plots/threed/ResponseSurface.h"

#include "numerics/SolveEveryPivot.h"
#include "plots/threed/CubeAxis.h"
#include "plots/threed/Triples.h"

#include "numerics/Arrays.h"

#include <numeric>
#include <utility>

namespace ThreeD {

namespace {

int Terms(SurfaceModel model) { return model == SurfaceModel::Linear ? 3 : 6; }

// The model's terms at (u, v) into column k of the design.
void PutTerms(Matrix& design, int k, double u, double v)
{
    design.Cell(1, k) = 1.0;
    design.Cell(2, k) = u;
    design.Cell(3, k) = v;
    if (design.Rows < 6) return;
    design.Cell(4, k) = u * u;
    design.Cell(5, k) = v * v;
    design.Cell(6, k) = u * v;
}

struct NormalEquations {
    Matrix Normal;
    DoubleVector Right;
};

// X X' and X z of the design.
NormalEquations Products(const Matrix& design, const std::vector<double>& z)
{
    return {design.MultiplyByTranspose(), design.RightMultiplyVector(z)};
}

// X W X' and X W z, W the counts on the diagonal.
NormalEquations CountedProducts(const Matrix& design, const std::vector<double>& z, const std::vector<double>& counts)
{
    Matrix weighted = design.Copy();
    for (int k = 1; k <= design.Columns; ++k)
        for (int s = 1; s <= design.Rows; ++s) weighted.Cell(s, k) *= counts[static_cast<std::size_t>(k)];
    Matrix normal(design.Rows, design.Rows);
    for (int s = 1; s <= design.Rows; ++s)
        for (int t = 1; t <= design.Rows; ++t) {
            double sum = 0;
            for (int k = 1; k <= design.Columns; ++k) sum += weighted.Cell(s, k) * design.Cell(t, k);
            normal.Cell(s, t) = sum;
        }
    return {std::move(normal), weighted.RightMultiplyVector(z)};
}

double Fitted(const DoubleVector& b, int terms, double u, double v)
{
    const auto c = [&b](int t) { return b.Element[static_cast<std::size_t>(t)]; };
    const double linear = c(1) + c(2) * u + c(3) * v;
    return terms < 6 ? linear : linear + c(4) * u * u + c(5) * v * v + c(6) * u * v;
}

} // namespace

std::optional<Matrix> SurfaceGrid(const Triples& cases, SurfaceModel model, int xSteps, int ySteps,
                                  const std::vector<double>& counts)
{
    const int n = cases.Count();
    if (n < 1 || xSteps < 1 || ySteps < 1) return std::nullopt;
    const bool counted = counts.size() > 1;
    if (counted && UBound(counts) < n) return std::nullopt;
    // The centring and scaling of the cube: u and v run over [-1, 1]; a constant x or y
    // becomes a column of zeros, which finds no pivot.
    const CubeAxis xAxis = CubeAxis::Of(cases.X), yAxis = CubeAxis::Of(cases.Y);
    const int terms = Terms(model);
    Matrix design(terms, n);
    for (int k = 1; k <= n; ++k) {
        const auto at = static_cast<std::size_t>(k);
        PutTerms(design, k, xAxis.Coordinate(cases.X[at]), yAxis.Coordinate(cases.Y[at]));
    }
    // The observations: the sum of the counts, or the cases.
    double observations = n;
    if (counted) observations = std::accumulate(counts.begin() + 1, counts.begin() + 1 + n, 0.0);
    if (!(observations > 0)) return std::nullopt;
    // Mean products rather than sums, so that the pivot bound, relative to the largest
    // entry (the intercept's 1), does not grow with the number of cases.
    auto [normal, right] = counted ? CountedProducts(design, cases.Z, counts) : Products(design, cases.Z);
    for (int s = 1; s <= terms; ++s) {
        for (int t = 1; t <= terms; ++t) normal.Cell(s, t) /= observations;
        right.Element[static_cast<std::size_t>(s)] /= observations;
    }
    const std::optional<DoubleVector> b = Numerics::SolveEveryPivot(normal, right);
    if (!b) return std::nullopt;

    // Node j along X lies at x_j = Xmin + Xrange j / xSteps, whose centred and scaled u is
    // 2 j / xSteps - 1 (also where the drawing puts it); likewise along Y.
    Matrix grid(ySteps, xSteps);
    for (int i = 0; i <= ySteps; ++i) {
        const double v = 2.0 * i / ySteps - 1.0;
        for (int j = 0; j <= xSteps; ++j) grid.Cell(i, j) = Fitted(*b, terms, 2.0 * j / xSteps - 1.0, v);
    }
    return grid;
}

} // namespace ThreeD
