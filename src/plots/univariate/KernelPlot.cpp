#include "plots/univariate/KernelPlot.h"

#include "model/DataModel.h"
#include "density/DensityEstimates.h"
#include "density/KernelAverages1D.h"
#include "density/Kernels.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/ModelObservationLevels.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/SplitValues.h"
#include "plot/EmptyRange.h"
#include "plot/Legends.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Univariate {

namespace {

constexpr int kGrid = 256;

// Curve c of the table at grid point q (1..256); column 0 reads as 0.
using CurveTable = std::vector<std::vector<double>>;

// The grid points q from the one at or just left of xmin + offset steps to the one at or
// just right of xmax + offset steps, within lowest..256; a point within a rounding error
// (1e-9 steps) of xmin or xmax counts as on it. The grid lies three bandwidths beyond the
// data range, so both are whole numbers of steps well inside 0..256.
std::pair<int, int> DrawnPoints(const KernelGrid& grid, double xmin, double xmax, int offset, int lowest)
{
    constexpr double fuzz = 1e-9;
    const double first =
        std::max(std::floor((xmin - grid.Lo) / grid.Step + fuzz) + offset, static_cast<double>(lowest));
    const double last =
        std::min(std::ceil((xmax - grid.Lo) / grid.Step - fuzz) + offset, static_cast<double>(kGrid));
    return {static_cast<int>(first), static_cast<int>(std::max(last, first))};
}

void Vertex(std::vector<double>& vertices, const PlotClass& plot, double x, double y)
{
    vertices.push_back(plot.XTransform(x));
    vertices.push_back(plot.YTransform(y));
}

// The values of x by colour level 1..listed, then those of every later level together as
// level listed + 1: value i belongs to the level of its observation; values without a
// level belong to none.
std::vector<LevelValues> ValuesByLevel(const DataModel& data, const std::vector<double>& x,
                                       const std::vector<int>& rows, int variable, int listed)
{
    std::vector<int> codes(x.size(), 0);
    for (int i = 1; i <= UBound(x); ++i)
        codes[At(i)] = std::min(LevelCode(data, variable, i <= UBound(rows) ? rows[At(i)] : 0), listed + 1);
    return SplitByLevel(x, codes, rows, listed + 1);
}


} // namespace

std::optional<KernelGrid> GridFor(const std::vector<double>& x, const QString& kernel, double setting)
{
    if (UBound(x) < 1) return std::nullopt;
    KernelGrid grid;
    grid.Min = Numerics::Minimum(x);
    grid.Max = Numerics::Maximum(x);
    if (!std::isfinite(grid.Min) || !std::isfinite(grid.Max)) return std::nullopt;
    Graphs::WidenEmptyRange(grid.Min, grid.Max);
    grid.Bandwidth = KernelDensityEstimation::KernelEquivalence(kernel.toStdString()) * (grid.Max - grid.Min) / setting;
    grid.Lo = grid.Min - 3 * grid.Bandwidth;
    grid.Hi = grid.Max + 3 * grid.Bandwidth;
    grid.Step = (grid.Hi - grid.Lo) / kGrid;
    if (!std::isfinite(grid.Step) || !(grid.Step > 0)) return std::nullopt;
    return grid;
}

KernelResult DrawKernelPlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                            const ValueCounts& counts, const std::vector<int>& rows, const QString& label,
                            const KernelChoice& choice)
{
    KernelResult result;
    const std::optional<KernelGrid> found = GridFor(x, choice.Kernel, choice.Setting);
    if (!found) return result;
    const KernelGrid& grid = *found;
    result.Bandwidth = grid.Bandwidth;
    const std::string kernel = choice.Kernel.toStdString();
    plot.Xmin = grid.Min;
    plot.Xmax = grid.Max;

    const Colouring colouring = ColouringOf(data);
    const bool categorical = colouring.Is == Colouring::Kind::Levels;
    bool shaded = colouring.Is == Colouring::Kind::Shade;
    result.StackShown = categorical;

    std::vector<double> shade;
    if (shaded) {
        std::vector<double> transformed;
        KernelDensityEstimation::KDE1Average(ModelObservationLevels(data, rows), colouring.Variable, x, transformed,
                                             grid.Lo, grid.Hi);
        KernelDensityEstimation::KDE1D(kernel, transformed, shade, kGrid, grid.Bandwidth, grid.Hi - grid.Lo);
        if (UBound(shade) < kGrid) shaded = false;
    }

    // One column per level shown apart and one for the rest together (as the legend lists
    // them), or one for all values.
    const int listed = categorical ? Graphs::ListedLevels(colouring.Levels) : 1;
    const int columns = categorical && colouring.Levels > listed ? listed + 1 : listed;
    CurveTable cell(At(columns) + 1, std::vector<double>(kGrid + 1, 0.0));
    double ymax = 0;
    std::vector<double> density;
    const bool counted = counts.size() > 1;
    if (categorical) {
        const double n = ObservationsOf(counts, UBound(x));
        const auto byLevel = ValuesByLevel(data, x, rows, colouring.Variable, listed);
        for (int s = 1; s <= columns; ++s) {
            const std::vector<double>& values = byLevel[At(s)].Values;
            const ValueCounts levelCounts = counted ? CountsOfRows(data, byLevel[At(s)].Observations) : ValueCounts{0.0};
            const double ns = ObservationsOf(levelCounts, UBound(values));
            if (ns > 0)
                Numerics::DensityEstimates(kernel, values, grid.Bandwidth, grid.Lo, grid.Hi, density,
                                           counted ? &levelCounts : nullptr);
            for (int q = 1; q <= kGrid; ++q) {
                const double own = ns > 0 && UBound(density) >= kGrid ? density[At(q)] : 0.0;
                double& c = cell[At(s)][At(q)];
                c = choice.Stacked ? own * ns / n + cell[At(s - 1)][At(q)] : own;
                ymax = std::max(ymax, c);
            }
        }
    } else {
        Numerics::DensityEstimates(kernel, x, grid.Bandwidth, grid.Lo, grid.Hi, density, counted ? &counts : nullptr);
        if (UBound(density) < kGrid) return result;
        for (int q = 1; q <= kGrid; ++q) cell[1][At(q)] = density[At(q)];
        ymax = Numerics::Maximum(density);
    }
    if (!(ymax > 0) || !std::isfinite(ymax)) return result;

    plot.Ymin = 0;
    plot.Ymax = ymax;
    plot.VerticalAxis(QStringLiteral("Density Estimate"));
    plot.HorizontalAxis(label);

    std::vector<double> vertices{0.0};
    if (shaded) {
        plot.Opacity = 90;
        // One column per grid step, each in the shade of its right-hand point.
        const auto [first, last] = DrawnPoints(grid, plot.Xmin, plot.Xmax, 1, 2);
        for (int q = first; q <= last; ++q) {
            plot.SetColour(Graphs::ShadeColour(shade[At(q)]));
            vertices.assign(1, 0.0);
            Vertex(vertices, plot, grid.At(q - 1), 0);
            Vertex(vertices, plot, grid.At(q - 1), cell[1][At(q - 1)]);
            Vertex(vertices, plot, grid.At(q), cell[1][At(q)]);
            Vertex(vertices, plot, grid.At(q), 0);
            plot.FillPolygon(vertices);
        }
        return result;
    }

    // Overlaid levels show through one another; a single area or stacked bands fill fully.
    plot.Opacity = categorical && !choice.Stacked ? 90 : 100;
    const auto [first, last] = DrawnPoints(grid, plot.Xmin, plot.Xmax, 0, 1);
    for (int c = columns; c >= 1; --c) {
        plot.SetColour(!categorical ? Colours::Black : c <= listed ? Numerics::GroupColour(c) : RestOfLevels);
        vertices.assign(1, 0.0);
        Vertex(vertices, plot, grid.At(first), 0);
        for (int q = first; q <= last; ++q) Vertex(vertices, plot, grid.At(q), cell[At(c)][At(q)]);
        Vertex(vertices, plot, grid.At(last), 0);
        plot.FillPolygon(vertices);
    }
    return result;
}

} // namespace Univariate
