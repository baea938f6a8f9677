// The Density tab: the kernel density of the pairs on a 64 by 64 grid, as shading, contours
// or both. With counts, each pair weighs as its count in the density and in the colouring's
// averages, and the pairs of rows counted 0 are left out of both and of the ranges: the
// tab draws what it draws for the table with each row repeated its count times.
#include "plots/scatter/ScatterTabs.h"

#include "density/Density2D.h"
#include "density/KernelAverages2D.h"
#include "density/ObservationLevels.h"
#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/PlotClass.h"
#include "plots/ModelObservationLevels.h"
#include "plots/scatter/DensityShading.h"
#include "plots/scatter/PairCounts.h"

namespace ScatterCurves {

using KernelDensityEstimation::Grid;

namespace {

bool Squared(const Grid& grid) { return grid.UBound1() == DensityGridSize && grid.UBound2() == DensityGridSize; }

} // namespace

void DrawDensityTab(PlotClass& plot, const DataModel& data, const ScatterChoice& choice, ScatterDrawn& drawn)
{
    Extraction::Pairs pairs = ChosenPairs(data, choice, true);
    const PairCounts counts = KeepCountedPairs(data, pairs);
    const std::vector<double>& xs = pairs.X;
    const std::vector<double>& ys = pairs.Y;
    if (UBound(xs) < 1) return;
    plot.Ymin = Numerics::Minimum(ys);
    plot.Ymax = Numerics::Maximum(ys);
    // A variable of one value has a widened range of zero width (the axes widen their own):
    // the pairs have no place on the grid, and the frame stays empty.
    bool zeroRange = plot.Ymin == plot.Ymax;
    plot.VerticalAxis(choice.YName);
    plot.Xmin = Numerics::Minimum(xs);
    plot.Xmax = Numerics::Maximum(xs);
    zeroRange = zeroRange || plot.Xmin == plot.Xmax;
    plot.HorizontalAxis(choice.XName);

    // The colouring: a numeric variable tints the shading by its local mean level.
    int tint = 0;
    const int colouring = data.ColourVariable();
    drawn.Message = QString();
    if (colouring >= 1 && data.IsCategoricalColumn(colouring))
        drawn.Message = QStringLiteral("Categorical shading is not available");
    else if (colouring >= 1)
        tint = data.NumericOfColumn(colouring);
    if (zeroRange) return;

    const double t = choice.XSlider / 100;
    drawn.Density = choice.Density;
    // Both transforms rescale the pairs in place: each is given the pairs as extracted.
    if (!Squared(drawn.Density)) {
        std::vector<double> x = xs, y = ys;
        KernelDensityEstimation::KDEHistogram(x, y, DensityGridSize, drawn.Density, counts.size() > 1 ? &counts : nullptr);
        KernelDensityEstimation::KDETransform(drawn.Density);
    }
    Grid density;
    KernelDensityEstimation::KDE2D(density, DensityGridSize, t, drawn.Density);
    const double peak = PeakDensity(density);
    Grid colours;
    if (tint > 0) {
        drawn.ColourDensity = choice.ColourDensity;
        if (!Squared(drawn.ColourDensity)) {
            const ModelObservationLevels levels(data, pairs.Rows, KernelDensityEstimation::MiddleLevel);
            std::vector<double> x = xs, y = ys;
            KernelDensityEstimation::KDEAverage(levels, tint, x, y, DensityGridSize, drawn.ColourDensity);
            KernelDensityEstimation::KDETransform(drawn.ColourDensity);
        }
        KernelDensityEstimation::KDE2D(colours, DensityGridSize, t, drawn.ColourDensity);
    }
    if (choice.Show != DensityShow::Contours) DrawDensityCells(plot, density, tint > 0 ? &colours : nullptr, peak);
    if (choice.Show != DensityShow::Density) DrawContours(plot, density, peak, choice.Show == DensityShow::Both);
}

} // namespace ScatterCurves
