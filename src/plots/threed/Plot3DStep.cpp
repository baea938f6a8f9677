/*
 * Turns one choice into a finished picture in two stages: the columns it needs are cut out of the
 * model, then the cases are extracted or taken over, drawn on a new plot and rendered. Both stages
 * ask the same question of the earlier cases, so a part cut without its variables goes only with
 * cases that replace them. Scatter drawings may add a fitted surface, while bubble drawings work
 * from the extracted values directly. The stop flag is looked at between the stages and within the
 * point loop.
 */
#include "plots/threed/Plot3DStep.h"

#include "data/ModelColours.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/threed/ResponseSurface.h"
#include "plots/threed/ScatterCube.h"
#include "plots/univariate/ValueCounts.h"


#include <vector>

namespace ThreeD {

// Defaulted here and not in the header because the unique_ptr member needs PlotClass complete to
// delete it, and the header only declares that class.
Plot3DDrawn::Plot3DDrawn() = default;
Plot3DDrawn::Plot3DDrawn(Plot3DDrawn&&) noexcept = default;
Plot3DDrawn& Plot3DDrawn::operator=(Plot3DDrawn&&) noexcept = default;
Plot3DDrawn::~Plot3DDrawn() = default;

bool Matches(const Plot3DCases* cases, const Plot3DChoice& choice)
{
    if (!cases || cases->Revision != choice.Revision) return false;
    // Roles count as well as columns: the same variables with X and Y swapped do not match, since
    // axes and cube coordinates are kept per role.
    const TripleChoice& a = cases->Variables;
    const TripleChoice& b = choice.Variables;
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.XTransform == b.XTransform && a.YTransform == b.YTransform &&
           a.ZTransform == b.ZTransform;
}

DataModel Plot3DPart(const DataModel& model, const Plot3DChoice& choice)
{
    // Cases kept from the drawing before need no variable of theirs, only the colouring.
    std::vector<int> numerics;
    if (!Matches(choice.Cases.get(), choice)) numerics = {choice.Variables.X, choice.Variables.Y, choice.Variables.Z};
    std::vector<int> categoricals;
    return model.ColouredPart(numerics, categoricals, false);
}

namespace {

using Numerics::Stopped;

// How many points are drawn between two looks at the stop flag.
constexpr std::size_t kPointsBetweenLooks = 1 << 16;

std::shared_ptr<const Plot3DCases> CasesOf(const DataModel& data, const Plot3DChoice& choice)
{
    if (Matches(choice.Cases.get(), choice)) return choice.Cases;
    auto cases = std::make_shared<Plot3DCases>();
    cases->Variables = choice.Variables;
    cases->Revision = choice.Revision;
    cases->Values = ExtractTriples(data, choice.Variables);
    cases->Counts = Univariate::CountsOfRows(data, cases->Values.Rows);
    // CubeAxis::Of reads element 1 and throws when there is none; with no cases the axes stay 0 to
    // 0, and DrawCube leaves before using them.
    if (cases->Values.Count() >= 1) {
        cases->X = CubeAxis::Of(cases->Values.X);
        cases->Y = CubeAxis::Of(cases->Values.Y);
        cases->Z = CubeAxis::Of(cases->Values.Z);
        // Values 2, 4 and 10 on one axis become -1, -0.5 and 1.
        cases->Cube = CubeCoordinates(cases->Values, cases->X, cases->Y, cases->Z);
    }
    return cases;
}

std::shared_ptr<const Plot3DSurface> SurfaceOf(const Plot3DCases& cases, const Plot3DChoice& choice, bool casesKept)
{
    // A surface carries no mark of the cases it was fitted to, so it is reused only when those
    // cases were kept too. One with an empty Grid is reused as well, which saves repeating a fit
    // that gave nothing.
    if (casesKept && choice.Surface && choice.Surface->Fit == choice.Fit) return choice.Surface;
    auto surface = std::make_shared<Plot3DSurface>();
    surface->Fit = choice.Fit;
    surface->Grid = SurfaceGrid(cases.Values,
                                choice.Fit == SurfaceFit::Quadratic ? SurfaceModel::Quadratic : SurfaceModel::Linear,
                                10, 10, cases.Counts);
    return surface;
}

// The Scatter tab: axes, path, points and surface; false when stopped.
bool DrawCube(PlotClass& plot, const Plot3DChoice& choice, Plot3DDrawn& drawn, bool casesKept,
              const std::atomic<bool>* stop)
{
    const Plot3DCases& cases = *drawn.Cases;
    const ViewThreeD& view = choice.View;
    plot.SetColour(Colours::Black);
    if (cases.Values.Count() < 1) return true;
    DrawCubeAxes(plot, view, choice.XTitle, choice.YTitle, choice.ZTitle);
    const Triples& cube = cases.Cube;
    if (choice.ObservationPath) DrawCasePath(plot, view, cube);

    plot.Opacity = 80;
    std::vector<double> p(3, 0.0);
    for (std::size_t i = 1; i < cube.X.size(); ++i) {
        if (i % kPointsBetweenLooks == 0 && Stopped(stop)) return false;
        plot.CurrentObservation = cases.Values.Rows[i];
        view.ScreenCoords(cube.X[i], cube.Y[i], cube.Z[i], p);
        // Cube coordinates stay within [-1, 1], so the projection is a finite pixel.
        plot.ColourPoint(static_cast<int>(p[1]), static_cast<int>(p[2]));
    }
    plot.Opacity = 100;

    if (choice.Fit == SurfaceFit::None) return true;
    plot.Xmin = cases.X.Min;
    plot.Xmax = cases.X.Max;
    plot.Ymin = cases.Y.Min;
    plot.Ymax = cases.Y.Max;
    drawn.Surface = SurfaceOf(cases, choice, casesKept);
    if (drawn.Surface->Grid) DrawSurfaceMesh(plot, view, *drawn.Surface->Grid, cases.Z);
    return true;
}

} // namespace

Plot3DDrawn DrawPlot3D(const DataModel& data, const Plot3DChoice& choice, const std::atomic<bool>* stop)
{
    Plot3DDrawn drawn;
    if (Stopped(stop)) return drawn;
    drawn.Cases = CasesOf(data, choice);
    // The same pointer means that CasesOf took over the earlier cases; a new extraction has its
    // own address even if its values are equal.
    const bool casesKept = drawn.Cases == choice.Cases;
    // A canvas of no size gives no picture: nothing to draw on.
    if (choice.Size.isEmpty() || Stopped(stop)) return drawn;

    const Graphs::HueScope hue(choice.Hue);
    const ModelColours colours(data);
    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    plot->DataSet = &colours;
    plot->Frame = false;
    plot->PointSize = choice.PointSize;
    if (choice.Tab == Plot3DTab::Scatter) {
        if (!DrawCube(*plot, choice, drawn, casesKept, stop)) return drawn;
    } else {
        DrawBubbles(*plot, drawn.Cases->Values, choice.XTitle, choice.YTitle, choice.BubbleSize, choice.Shape);
    }
    // The colours are local to this function while the plot is handed out, so the pointer is
    // cleared before they go; ShowDrawn sets the window's own.
    plot->DataSet = nullptr;
    if (Stopped(stop)) return drawn;

    plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    return drawn;
}

} // namespace ThreeD
