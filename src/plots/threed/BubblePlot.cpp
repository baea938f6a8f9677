/*
 * Draws a plane of cases whose third variable sets the size of a bubble or the angle of a hand.
 * DrawBubbles sets the plot's ranges and axes, then passes once over the cases, turning each into
 * whole pixels, a fraction and a colour. With few cases each shape is drawn at once; with many,
 * the pass only adds to the cells of a CellGrid, and a second pass draws one shape per occupied
 * cell. Both ways fill the same hit list, case by case.
 */
#include "plots/threed/BubblePlot.h"

#include "plot/PlotClass.h"
#include "plot/WholePixels.h"
#include "plots/threed/CubeAxis.h"
#include "plots/threed/Triples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace ThreeD {

namespace {

// The cases that fall in one cell of the merged drawing.
struct Cell {
    int Cases = 0;
    double X = 0, Y = 0, T = 0; // sums
    double Red = 0, Green = 0, Blue = 0;
    double Largest = 0; // radius
};

// One case's bubble or hand at (x, y), of fraction t, in the plot's colour and opacity.
void DrawShape(PlotClass& plot, double x, double y, double t, double radius, double s, BubbleShape shape)
{
    if (shape == BubbleShape::Bubble) {
        plot.DrawOval(x, y, radius, radius);
        return;
    }
    plot.FillCircle(x, y, 2);
    const double length = 1.5 * s;
    // Pixel y grows downward, hence the minus. At t = 0.25 the hand points up and left: cos(0.75
    // pi) is about -0.71, sin(0.25 pi) about 0.71.
    plot.DrawLine(x, y, x + length * std::cos((1.0 - t) * std::numbers::pi), y - length * std::sin(t * std::numbers::pi));
}

// The cells of the merged drawing: squares of a side that gives at most MostShapes of them
// over the plot's frame; a point outside the frame joins the nearest cell.
class CellGrid {
public:
    // A frame of 800 by 600 gives sqrt(480000 / 20000) = 4.9, so a side of 5 and 161 by 121 =
    // 19481 cells.
    explicit CellGrid(const PlotClass& plot)
        : left_(plot.Left), top_(plot.Top),
          side_(std::max(1.0, std::ceil(std::sqrt(std::max(1.0, double(plot.Width()) * plot.Height()) / MostShapes)))),
          columns_(std::max(1, static_cast<int>(plot.Width() / side_) + 1)),
          rows_(std::max(1, static_cast<int>(plot.Height() / side_) + 1))
    {
        // The sides are whole pixels: a few more cells than MostShapes at most are made.
        while (static_cast<long long>(columns_) * rows_ > MostShapes + columns_ + rows_ + 1) {
            side_ += 1;
            columns_ = std::max(1, static_cast<int>(plot.Width() / side_) + 1);
            rows_ = std::max(1, static_cast<int>(plot.Height() / side_) + 1);
        }
        cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    }
    Cell& At(int px, int py, std::vector<std::size_t>& order)
    {
        const int c = std::clamp(static_cast<int>(std::floor((px - left_) / side_)), 0, columns_ - 1);
        const int r = std::clamp(static_cast<int>(std::floor((py - top_) / side_)), 0, rows_ - 1);
        const std::size_t k = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c);
        // A cell is listed at its first case, so the caller must raise Cases before asking for the
        // cell again, or it would be listed and drawn twice.
        if (cells_[k].Cases == 0) order.push_back(k);
        return cells_[k];
    }
    const Cell& operator[](std::size_t k) const { return cells_[k]; }

private:
    // Declared in this order because the constructor computes the columns and rows from side_.
    double left_, top_, side_;
    int columns_, rows_;
    std::vector<Cell> cells_;
};

} // namespace

double BubbleScale(double size) { return 20.0 * size + 2.0; }

double ThirdFraction(double z, double min, double max) { return min < max ? (z - min) / (max - min) : 0.5; }

void DrawBubbles(PlotClass& plot, const Triples& cases, const QString& xTitle, const QString& yTitle, double size,
                 BubbleShape shape)
{
    const int n = cases.Count();
    if (n >= 1) {
        const CubeAxis x = CubeAxis::Of(cases.X), y = CubeAxis::Of(cases.Y), z = CubeAxis::Of(cases.Z);
        plot.Xmin = x.Min;
        plot.Xmax = x.Max;
        plot.Ymin = y.Min;
        plot.Ymax = y.Max;
        plot.VerticalAxis(yTitle);
        plot.HorizontalAxis(xTitle);
        const double s = BubbleScale(size);
        const bool merged = n > MostShapes;
        std::optional<CellGrid> grid;
        std::vector<std::size_t> order;
        if (merged) grid.emplace(plot);
        if (shape == BubbleShape::Bubble) plot.Opacity = 20;
        for (int i = 1; i <= n; ++i) {
            const auto at = static_cast<std::size_t>(i);
            int px = 0, py = 0;
            // A case without a usable pixel in either direction is left out of the drawing, the
            // cells and the hit list alike.
            if (!WholePixels::Truncated(plot.XTransform(cases.X[at]), px) ||
                !WholePixels::Truncated(plot.YTransform(cases.Y[at]), py))
                continue;
            const double t = ThirdFraction(cases.Z[at], z.Min, z.Max);
            // With size 0.5, s is 12, so t = 0.25 gives 12 * 0.5 + 2 = 8 pixels; the 2 keeps a
            // case at t = 0 visible.
            const double r = s * std::sqrt(t) + 2.0;
            plot.CurrentObservation = cases.Rows.at(at);
            plot.SetObservationColour();
            if (merged) {
                Cell& cell = grid->At(px, py, order);
                ++cell.Cases;
                cell.X += px;
                cell.Y += py;
                cell.T += t;
                cell.Red += plot.CurrentColour.Red;
                cell.Green += plot.CurrentColour.Green;
                cell.Blue += plot.CurrentColour.Blue;
                cell.Largest = std::max(cell.Largest, r);
            } else {
                DrawShape(plot, px, py, t, r, s, shape);
            }
            // A merged case still records its own pixel, not its cell's mean centre.
            plot.SX.push_back(px);
            plot.SY.push_back(py);
            plot.SObs.push_back(cases.Rows.at(at));
        }
        // Without merging the order is empty, so the absent grid is not touched. A listed cell has
        // at least one case, so m is never zero.
        for (const std::size_t k : order) {
            const Cell& cell = (*grid)[k];
            const double m = cell.Cases;
            plot.SetColour(Colour::RGB(static_cast<int>(std::lround(cell.Red / m)), static_cast<int>(std::lround(cell.Green / m)),
                                       static_cast<int>(std::lround(cell.Blue / m))));
            // One case gives 20, as for a bubble drawn alone; three give 100 * (1 - 0.512),
            // rounded to 49.
            if (shape == BubbleShape::Bubble)
                plot.Opacity = std::clamp(static_cast<int>(std::lround(100.0 * (1.0 - std::pow(0.8, m)))), 20, 100);
            DrawShape(plot, cell.X / m, cell.Y / m, cell.T / m, cell.Largest, s, shape);
        }
    }
    plot.Opacity = 100;
}

} // namespace ThreeD
