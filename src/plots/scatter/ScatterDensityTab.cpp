// The Density tab and the joint confidence region, both drawn on the window's one plot.
#include "plots/scatter/ScatterWindow.h"

#include "data/DataSource.h"
#include "data/PopupPosition.h"
#include "model/Extraction.h"
#include "density/Density2D.h"
#include "density/KernelAverages2D.h"
#include "density/ObservationLevels.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "plots/ModelObservationLevels.h"
#include "plots/scatter/DensityShading.h"
#include "plots/scatter/JointRegion.h"

#include <QComboBox>
#include <QLabel>

using namespace ScatterCurves;
using Arrays::At;
using KernelDensityEstimation::Grid;

namespace {

bool Squared(const Grid& grid) { return grid.UBound1() == DensityGridSize && grid.UBound2() == DensityGridSize; }

} // namespace

void ScatterWindow::DrawDensityPlot()
{
    if (!DataSet || !plotMade_) return;
    PlotClass& plot = *Plot;
    plot.Clear();
    Extraction::Pairs pairs = ExtractPairs(true);
    std::vector<double>& xs = pairs.X;
    std::vector<double>& ys = pairs.Y;
    if (UBound(xs) < 1) {
        plot.DisplayOnCanvas(DensityCanvas);
        return;
    }
    plot.Bottom = plot.Vectors.Height - 45;
    plot.Ymin = Numerics::Minimum(ys);
    plot.Ymax = Numerics::Maximum(ys);
    // A variable of one value has a widened range of zero width (the axes widen their own):
    // the pairs have no place on the grid, and the frame stays empty.
    bool zeroRange = plot.Ymin == plot.Ymax;
    plot.VerticalAxis(PopupText(YVariableMenu));
    plot.Xmin = Numerics::Minimum(xs);
    plot.Xmax = Numerics::Maximum(xs);
    zeroRange = zeroRange || plot.Xmin == plot.Xmax;
    plot.HorizontalAxis(PopupText(XVariableMenu));

    // The colouring: a numeric variable tints the shading by its local mean level.
    int tint = 0;
    const int colouring = DataSet->Model().ColourVariable();
    if (colouring <= 0) {
        MsgText->clear();
    } else if (DataSet->Model().IsCategoricalColumn(colouring)) {
        MsgText->setText(QStringLiteral("Categorical shading is not available"));
    } else {
        MsgText->clear();
        tint = DataSet->Model().NumericOfColumn(colouring);
    }
    if (zeroRange) {
        plot.DisplayOnCanvas(DensityCanvas);
        return;
    }

    const double t = XSlider / 100;
    if (UpdateDensity || !Squared(kTransformDensity)) {
        KernelDensityEstimation::KDEHistogram(xs, ys, DensityGridSize, kTransformDensity);
        KernelDensityEstimation::KDETransform(kTransformDensity);
    }
    Grid density;
    KernelDensityEstimation::KDE2D(density, DensityGridSize, t, kTransformDensity);
    const double peak = PeakDensity(density);
    Grid colours;
    if (tint > 0) {
        if (UpdateDensity || !Squared(kTransformColourDensity)) {
            KernelDensityEstimation::KDEAverage(ModelObservationLevels(DataSet->Model(), pairs.Rows, KernelDensityEstimation::MiddleLevel), tint, xs, ys, DensityGridSize,
                                                kTransformColourDensity);
            KernelDensityEstimation::KDETransform(kTransformColourDensity);
        }
        KernelDensityEstimation::KDE2D(colours, DensityGridSize, t, kTransformColourDensity);
    }
    const DensityShow show = ShownDensity();
    if (show != DensityShow::Contours) DrawDensityCells(plot, density, tint > 0 ? &colours : nullptr, peak);
    if (show != DensityShow::Density) DrawContours(plot, density, peak, show == DensityShow::Both);
    UpdateDensity = false;
    plot.DisplayOnCanvas(DensityCanvas);
}

void ScatterWindow::DrawJointCI()
{
    if (!DataSet || !plotMade_) return;
    PlotClass& plot = *Plot;
    plot.Clear();
    plot.Bottom = plot.Vectors.Height - 45;
    const Extraction::Pairs pairs = ExtractPairs(false);
    const auto region = JointConfidenceRegion(pairs.X, pairs.Y);
    if (!region) return;
    plot.Xmin = region->Xmin;
    plot.Xmax = region->Xmax;
    plot.Ymin = region->Ymin;
    plot.Ymax = region->Ymax;
    plot.VerticalAxis(PopupText(XVariableMenu));
    plot.HorizontalAxis(QStringLiteral("Constant"));
    if (region->PointOnly) {
        plot.DrawPoint(region->A, region->B, 0);
        return;
    }
    plot.SetColour(Colour{240, 240, 240});
    plot.FillCurveTransform(region->Vertices);
    plot.SetColour(Colours::Black);
    plot.DrawCurveTransform(region->Vertices);
}
