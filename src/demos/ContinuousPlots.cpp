#include "demos/ContinuousPlots.h"

#include "numerics/ContinuousDistributions.h"
#include "numerics/StringRoutines.h"
#include "plot/PlotClass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace ContinuousPlots {

namespace {

constexpr Colour Pink = Colour::RGB(255, 200, 200);
constexpr double NormalPeak = 0.3989422804014327; // 1 / sqrt(2 pi)

// The density as a share of the plot height at data value x.
using Share = std::function<double(double)>;

// Where the page puts data value 0 and how it draws its curve.
struct Page {
    double Zero;              // pixel column of x = 0
    Share Height;             // density at x as a share of the plot height
    bool WholeRows;           // curve rows brought to whole pixels
    double FirstRow;          // the curve's row at column Left
    bool SkipFirstSegment;    // the density is unbounded at 0
};

// The frame every page shares: the plot rectangle ends 25 pixels above the canvas bottom.
void Frame(PlotClass& plot, double xmin, double xmax)
{
    plot.Bottom = plot.Vectors.Height - 25;
    plot.Xmin = xmin;
    plot.Xmax = xmax;
}

double X(const PlotClass& plot, const Page& page, double column) { return (column - page.Zero) / plot.Xscale(); }

double Row(const PlotClass& plot, const Page& page, double column)
{
    return plot.Bottom - plot.Height() * page.Height(X(plot, page, column));
}

// The region under the curve from column start to column end, both whole and inside the
// plot; the vertices stay real.
void Shade(PlotClass& plot, const Page& page, int start, int end)
{
    std::vector<double> points{0, static_cast<double>(start), static_cast<double>(plot.Bottom)};
    points.reserve(2 * static_cast<std::size_t>(end - start + 1) + 5);
    for (int p = start; p <= end; ++p) {
        points.push_back(p);
        points.push_back(Row(plot, page, p));
    }
    points.push_back(end);
    points.push_back(plot.Bottom);
    plot.SetColour(Pink);
    plot.FillPolygon(points);
}

// A pixel position brought into [low, high] before its fraction is dropped, so that a
// statistic far outside the plot (or infinite) never reaches the cast.
int Column(double position, int low, int high)
{
    return static_cast<int>(std::clamp(position, static_cast<double>(low), static_cast<double>(high)));
}

// The symmetric pages shade a .. b: nothing when the interval's end lies left of its start,
// otherwise cut at the plot's edges.
void ShadeBetween(PlotClass& plot, const Page& page, double a, double b)
{
    const int start = Column(page.Zero + a * plot.Xscale(), plot.Left - 1, plot.Right + 1);
    const int end = Column(page.Zero + b * plot.Xscale(), plot.Left - 1, plot.Right + 1);
    if (end < start) return;
    const int from = std::max(start, plot.Left);
    const int to = std::min(end, plot.Right);
    if (from <= to) Shade(plot, page, from, to);
}

// The upper tail of the one-sided pages, from s to the right edge. The region never starts
// left of the axis' origin, nor at it where the density is unbounded there.
void ShadeUpperTail(PlotClass& plot, const Page& page, double s)
{
    int start = Column(plot.Left + s * plot.Xscale(), plot.Left, plot.Right + 1);
    if (start > plot.Right) return;
    if (page.SkipFirstSegment && start <= plot.Left) start = plot.Left + 1;
    Shade(plot, page, start, plot.Right);
}

void Axis(PlotClass& plot, const Page& page, int first, int last, int step, const char* pattern)
{
    plot.SetColour(Colours::Black);
    plot.DrawLine(plot.Left, plot.Bottom, plot.Right, plot.Bottom);
    for (int v = first; v <= last; v += step) {
        const int x = static_cast<int>(page.Zero + v * plot.Xscale());
        plot.DrawLine(x, plot.Bottom, x, plot.Bottom + 5);
        plot.DrawStringCenter(QString::fromStdString(StringRoutines::Format(v, pattern)), x, plot.Bottom + 3);
    }
}

// One segment per pixel column, from the row at column Left on.
void Curve(PlotClass& plot, const Page& page)
{
    auto row = [&](int column) {
        const double r = Row(plot, page, column);
        return page.WholeRows ? std::trunc(r) : r;
    };
    double previous = page.FirstRow;
    for (int i = 1; i <= plot.Width(); ++i) {
        const double next = row(plot.Left + i);
        if (i > 1 || !page.SkipFirstSegment) plot.DrawLine(plot.Left + i - 1, previous, plot.Left + i, next);
        previous = next;
    }
}

Page SymmetricPage(const PlotClass& plot, Share share)
{
    Page page{static_cast<double>(plot.CenterH()), std::move(share), true, 0, false};
    page.FirstRow = std::trunc(Row(plot, page, plot.Left));
    return page;
}

Share NormalShare()
{
    return [](double x) { return std::exp(-x * x / 2); };
}

Share StudentsShare(int df)
{
    const double nu = df;
    const double k = std::sqrt(2.0) * Numerics::Gamma2(df + 1) / (std::sqrt(nu) * Numerics::Gamma2(df));
    return [k, nu](double x) { return k / std::pow(1 + x * x / nu, (nu + 1) / 2); };
}

} // namespace

void DrawNormal(PlotClass& plot, std::optional<double> s, Direction direction)
{
    Frame(plot, -3.2, 3.2);
    const Page page = SymmetricPage(plot, NormalShare());
    if (s) {
        switch (direction) {
        case Direction::Left: ShadeBetween(plot, page, -3.2, *s); break;
        case Direction::Right: ShadeBetween(plot, page, *s, 3.2); break;
        case Direction::Interval: ShadeBetween(plot, page, -*s, *s); break;
        }
    }
    Axis(plot, page, -3, 3, 1, "+0;-0;0");
    Curve(plot, page);
}

void DrawStudents(PlotClass& plot, std::optional<double> s, int df)
{
    Frame(plot, -3.2, 3.2);
    const Page page = SymmetricPage(plot, StudentsShare(df));
    if (s) ShadeBetween(plot, page, *s, 3.2);
    Axis(plot, page, -3, 3, 1, "+0;-0;0");
    Curve(plot, page);
}

void DrawChiSquare(PlotClass& plot, std::optional<double> s, int k)
{
    Frame(plot, 0, 30);
    const double half = k / 2.0;
    const double constant = 1 / (std::pow(2.0, half) * Numerics::Gamma2(k));
    constexpr double fullHeight = 0.2;
    Page page{static_cast<double>(plot.Left),
              [=](double x) { return std::pow(x, half - 1) * std::exp(-x / 2) * constant / fullHeight; }, false,
              static_cast<double>(plot.Bottom), k == 1};
    // Two degrees of freedom start at the density 1/2; more start on the axis.
    if (k == 2) page.FirstRow = plot.Bottom - plot.Height() * 0.5 / fullHeight;
    if (s) ShadeUpperTail(plot, page, *s);
    Axis(plot, page, 0, 30, 2, "0");
    Curve(plot, page);
}

void DrawF(PlotClass& plot, std::optional<double> s, int m, int n)
{
    Frame(plot, 0, 10);
    const double ratio = static_cast<double>(m) / n;
    const double constant =
        Numerics::Gamma2(m + n) * std::pow(ratio, m / 2.0) / (Numerics::Gamma2(m) * Numerics::Gamma2(n));
    Page page{static_cast<double>(plot.Left),
              [=](double x) { return constant * std::pow(x, m / 2.0 - 1) / std::pow(1 + ratio * x, (m + n) / 2.0); },
              false, static_cast<double>(plot.Bottom), true};
    if (s) ShadeUpperTail(plot, page, *s);
    page.SkipFirstSegment = m == 1;
    Axis(plot, page, 0, 10, 1, "0");
    Curve(plot, page);
}

} // namespace ContinuousPlots
