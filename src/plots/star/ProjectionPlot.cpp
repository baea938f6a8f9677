// The projection is fixed by one angle per plotted variable; the first two rows of the
// rotation product place each unit axis and each observation on the screen, about the
// canvas centre and scaled by a third of its smaller side. Positions are not flipped:
// a positive second coordinate is drawn below the centre.
#include "plots/star/ProjectionPlot.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "plot/PlotClass.h"
#include "plot/PointLabels.h"
#include "plots/star/StarFields.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

using Arrays::At;

namespace Multivariate {

namespace {

// Cells (p, p), (p, q), (q, p) and (q, q) of a plane rotation by phi.
void SetPlaneRotation(Matrix& m, int p, int q, double phi)
{
    m.Cell(p, p) = std::cos(phi);
    m.Cell(p, q) = -std::sin(phi);
    m.Cell(q, p) = -m.Cell(p, q);
    m.Cell(q, q) = m.Cell(p, p);
}

void SetIdentity(Matrix& m)
{
    m.Zero();
    for (int d = 1; d <= m.Rows; ++d) m.Cell(d, d) = 1.0;
}

// The scaled values of observation `row` at the plotted positions; false when the data no
// longer holds a value for each of them (a row or variable gone since the ranges were
// taken, or a cell emptied).
bool ScaledValues(const DataModel& data, const StarFields& star, int row, std::vector<double>& z)
{
    if (row < 1 || row > data.Observations()) return false;
    for (int d = 1; d <= star.Cts; ++d) {
        const int v = star.Include[At(d)];
        if (v < 1 || v > UBound(data.ContinuousVariable()) || !data.Present()[At(v)][At(row)]) return false;
        const double low = star.Mins[At(d)];
        z[At(d)] = (data.Continuous()[At(v)][At(row)] - low) / (star.Maxs[At(d)] - low);
    }
    return true;
}

// The name beside its axis's end, on the side away from the centre, inside the canvas and
// clear of the names written before (moved aside or left out where it is not); none for an
// axis that projects onto (nearly) a point.
void DrawAxisLabel(PointLabels& labels, const QString& name, double p1, double p2, double x, double y)
{
    if (!(std::fabs(p1) > 0.01 || std::fabs(p2) > 0.01)) return;
    labels.Write(name, x, y, p1 > 0 ? PointLabels::First::Right : PointLabels::First::Left);
}

} // namespace

std::vector<double> ProjectionAngles(const StarFields& star)
{
    std::vector<double> angles(At(star.Cts) + 1, 0.0);
    for (int c = 1; c <= star.Cts; ++c) {
        const int v = star.VariableID[At(c)];
        const double setting = v >= 1 && v <= UBound(star.Rotation) ? star.Rotation[At(v)] : DefaultRotation;
        angles[At(c)] = setting * 2 * std::numbers::pi - std::numbers::pi;
    }
    return angles;
}

Matrix ProjectionMatrix(const std::vector<double>& angles)
{
    const int n = std::max(UBound(angles), 0);
    Matrix m(n, n);
    if (n < 2) { // nothing to turn
        SetIdentity(m);
        return m;
    }
    if (n == 2) {
        SetPlaneRotation(m, 1, 2, angles[1] + angles[2]);
        return m;
    }
    SetIdentity(m);
    SetPlaneRotation(m, 2, 3, angles[1]);
    Matrix factor(n, n);
    for (int c = 2; c <= n; ++c) {
        SetIdentity(factor);
        if (c < n)
            SetPlaneRotation(factor, c - 1, c + 1, angles[At(c)]);
        else
            SetPlaneRotation(factor, n - 2, n - 1, angles[At(c)]);
        m.RightMultiply(factor);
    }
    return m;
}

void ProjectPoint(const std::vector<double>& x, const Matrix& m, std::vector<double>& p)
{
    const int n = UBound(x);
    if (m.Rows < 2 || m.Columns < n) throw std::out_of_range("ProjectPoint: vector longer than the matrix");
    p.assign(3, 0.0);
    for (int i = 1; i <= n; ++i) {
        p[1] += m.Cell(1, i) * x[At(i)];
        p[2] += m.Cell(2, i) * x[At(i)];
    }
}

void DrawProjectLine(PlotClass& plot, const std::vector<double>& from, const std::vector<double>& to,
                     const Matrix& m, double scale, QSize canvas)
{
    std::vector<double> f, t;
    ProjectPoint(from, m, f);
    ProjectPoint(to, m, t);
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    plot.DrawLine(cx + scale * f[1], cy + scale * f[2], cx + scale * t[1], cy + scale * t[2]);
}

void Normalize(std::vector<double>& v)
{
    double sum = 0;
    for (int i = 1; i <= UBound(v); ++i) sum += v[At(i)] * v[At(i)];
    const double length = std::sqrt(sum);
    if (!(length > 0)) return;
    for (int i = 1; i <= UBound(v); ++i) v[At(i)] /= length;
}

void DrawScatterPlot(PlotClass& plot, const DataModel& data, const StarFields& star, QSize canvas)
{
    plot.Clear();
    plot.g.SetTextSize(10);
    const int n = star.Cts;
    if (n < 2) return;
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double radius = std::min(canvas.width(), canvas.height()) / 3.0;
    const Matrix m = ProjectionMatrix(ProjectionAngles(star));

    const std::vector<double> origin(At(n) + 1, 0.0);
    std::vector<double> unit(At(n) + 1, 0.0);
    std::vector<double> p;
    PointLabels labels(plot);
    for (int c = 1; c <= n; ++c) {
        std::fill(unit.begin(), unit.end(), 0.0);
        unit[At(c)] = 1.0;
        DrawProjectLine(plot, origin, unit, m, radius, canvas);
        ProjectPoint(unit, m, p);
        DrawAxisLabel(labels, star.VariableName[At(c)], p[1], p[2], cx + radius * p[1], cy + radius * p[2]);
    }

    plot.Opacity = 80;
    std::vector<double> z(At(n) + 1, 0.0);
    for (int k = 1; k <= UBound(star.P); ++k) {
        const int row = star.P[At(k)];
        if (!ScaledValues(data, star, row, z)) continue;
        plot.CurrentObservation = row;
        ProjectPoint(z, m, p);
        plot.ColourPoint(cx + radius * p[1], cy + radius * p[2]);
    }
}

} // namespace Multivariate
