/*
 * Paints a density grid over a scatterplot as shaded cells and as contour lines. PeakDensity
 * supplies the scale that both drawings take as their peak: shades are shares of it and contour
 * levels are sevenths of it. The grid reaches a quarter frame past each side of the plot, so both
 * drawings subtract that margin when turning grid positions into pixels, with columns running
 * along x and rows upwards.
 */
#include "plots/scatter/DensityShading.h"

#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ScatterCurves {

namespace {

using KernelDensityEstimation::Grid;

// Grid cells per frame width: 64 cells span one and a half frames.
constexpr double CellsPerFrame = 42.6667;

// A peak at or below this share is rounding noise of the transforms (the shares add up to 1).
constexpr double NoisePeak = 1e-12;

// Holds a point in grid units, column then row, and after conversion the same point in pixels.
struct Crossing {
    double U, V;
};

} // namespace

// Returns 0 for a peak that is mere noise; given that, DrawDensityCells paints each cell at level
// 1 and DrawContours draws nothing.
double PeakDensity(const Grid& density)
{
    double peak = 0;
    for (int i = 12; i <= 53; ++i)
        for (int j = 12; j <= 53; ++j) peak = std::max(peak, density(i, j));
    return peak > NoisePeak ? peak : 0.0;
}

void DrawDensityCells(PlotClass& plot, const Grid& density, const Grid* colours, double peak)
{
    const double W = plot.Width(), H = plot.Height();
    auto whole = [](double v) { return static_cast<double>(static_cast<int>(v)); };
    for (int i = 11; i <= 54; ++i) {
        for (int j = 11; j <= 54; ++j) {
            // The peak cell gets 0 and an empty cell 1; the test on peak avoids dividing by zero.
            const double f = peak > 0 ? 1 - density(i, j) / peak : 1.0;
            const Colour colour = colours ? Graphs::Lighter(Graphs::ShadeColour((*colours)(i, j)), f) : Graphs::GreyLevel(f);
            // The cell in picture pixels: its left and lower edges and its size, each made whole.
            const double x = whole(W * (j - 1) / CellsPerFrame - W / 4);
            const double lower = whole(H - H * (i - 1) / CellsPerFrame + H / 4);
            // Adding 1 before truncating keeps neighbouring cells from leaving gaps. For W = 600 a
            // cell is 14.06 pixels, made 15 wide: column 12 covers 4 to 19 and column 13 starts at
            // 18. Column 11 starts at -9 and is cut to 0 to 6.
            const double width = whole(W / CellsPerFrame + 1), height = whole(H / CellsPerFrame + 1);
            const double left = std::max(x, 0.0), right = std::min(x + width, W);
            const double top = std::max(lower - height, 0.0), bottom = std::min(lower, H);
            if (right <= left || bottom <= top) continue;
            RectShape cell;
            cell.X = plot.Left + (left + right) / 2;
            cell.Y = plot.Top + (top + bottom) / 2;
            cell.Width = right - left;
            cell.Height = bottom - top;
            cell.FillColour = colour;
            plot.Vectors.Shapes.emplace_back(cell);
        }
    }
}

void DrawContours(PlotClass& plot, const Grid& density, double peak, bool overShading)
{
    // Written as a negation so that a NaN peak returns too.
    if (!(peak > 0)) return;
    const double W = plot.Width(), H = plot.Height();
    auto pixel = [&](Crossing c) {
        return Crossing{plot.Left + c.U * W / CellsPerFrame - W / 4, plot.Bottom - c.V * H / CellsPerFrame + H / 4};
    };
    auto segment = [&](Crossing p, Crossing q) {
        const Crossing a = pixel(p), b = pixel(q);
        plot.DrawLine(a.U, a.V, b.U, b.V);
    };
    for (int k = 1; k <= 6; ++k) {
        // Six levels at 1/7 to 6/7 of the peak, so no contour is sought at zero or at the peak
        // itself.
        const double L = k * peak / 7;
        plot.SetColour(overShading ? Graphs::GreyLevel(0) : Graphs::GreyLevel(1 - L / peak));
        for (int i = 11; i <= 53; ++i) {
            for (int j = 11; j <= 53; ++j) {
                const double a = density(i, j), b = density(i + 1, j), c = density(i, j + 1), d = density(i + 1, j + 1);
                // Crossings are collected in a fixed order: left, lower, upper, then right edge of
                // the square between four cell centres.
                std::array<Crossing, 4> found{};
                int count = 0;
                // An edge is crossed when its ends lie strictly on opposite sides of L, which also
                // keeps the divisor from being zero. With a = 2, b = 6 and L = 3 the crossing lies
                // a quarter of the way from a to b. The 0.5 shifts from cell index to cell centre.
                if ((a - L) * (b - L) < 0) found[count++] = {j - 0.5, i + (L - a) / (b - a) - 0.5};
                if ((a - L) * (c - L) < 0) found[count++] = {j + (L - a) / (c - a) - 0.5, i - 0.5};
                if ((b - L) * (d - L) < 0) found[count++] = {j + (L - b) / (d - b) - 0.5, i + 0.5};
                if ((c - L) * (d - L) < 0) found[count++] = {j + 0.5, i + (L - c) / (d - c) - 0.5};
                if (count == 2) {
                    segment(found[0], found[1]);
                } else if (count == 4) {
                    if ((a - L) * (d - L) < (c - L) * (b - L)) {
                        segment(found[0], found[2]);
                        segment(found[1], found[3]);
                    } else {
                        segment(found[0], found[1]);
                        segment(found[2], found[3]);
                    }
                }
            }
        }
    }
}

} // namespace ScatterCurves
