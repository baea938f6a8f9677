/*
 * Draws one page of the multivariate plots into a plot that no window owns yet. StarPart first
 * cuts the data down to the plotted variables; DrawStar then builds the plot, checks the ticks
 * against NeedsOf, and draws either a refusal sentence or, through DrawPage, the page itself. What
 * the window keeps between drawings, such as the chi-square points, travels in through StarChoice
 * and out through StarDrawn.
 */
#include "plots/star/StarStep.h"

#include "data/ModelColours.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/Refusal.h"
#include "plots/star/ChiSquarePlot.h"
#include "plots/star/CurvePlots.h"
#include "plots/star/RadialPlot.h"


#include <algorithm>

namespace Multivariate {

// Defaulted here because the header only forward-declares PlotClass, and destroying the unique_ptr
// needs the complete type.
StarDrawn::StarDrawn() = default;
StarDrawn::StarDrawn(StarDrawn&&) noexcept = default;
StarDrawn& StarDrawn::operator=(StarDrawn&&) noexcept = default;
StarDrawn::~StarDrawn() = default;

PageNeeds NeedsOf(StarPage page, int curve)
{
    switch (page) {
    case StarPage::Matrix:
    case StarPage::Scatter: return {2, false};
    case StarPage::Chi: return {1, true};
    case StarPage::Curve: return {curve == static_cast<int>(CurveKind::Andrews) ? 1 : 2, false};
    case StarPage::Star: break;
    }
    return {3, false};
}

DataModel StarPart(const DataModel& model, const StarChoice& choice)
{
    // VariableID counts from 1 with a filler at entry 0, which must not be passed on as a
    // variable.
    std::vector<int> numerics(choice.Fields.VariableID.begin() + 1, choice.Fields.VariableID.end());
    std::vector<int> categoricals;
    return model.ColouredPart(numerics, categoricals, false);
}

namespace {

using Numerics::Stopped;

// Draws the page in front on plot; false when nothing was drawn (a curve the popup lacks).
bool DrawPage(PlotClass& plot, const DataModel& data, const StarChoice& choice, StarDrawn& drawn)
{
    const StarFields& star = choice.Fields;
    const int height = choice.Matrix.Canvas.height();
    switch (choice.Page) {
    case StarPage::Matrix: Multivariate::DrawMatrixPlot(plot, data, star, choice.Matrix, drawn.Picture); return true;
    case StarPage::Scatter: DrawVectorPlot(plot, data, star, height); return true;
    case StarPage::Chi:
        // A null pointer means not yet computed; an empty optional is a result too and is not
        // computed again.
        drawn.Chi = choice.Chi ? choice.Chi : std::make_shared<const ChiPointsOf>(ChiSquarePointsOf(data, star));
        DrawChiSquarePoints(plot, *drawn.Chi);
        return true;
    case StarPage::Curve:
        switch (static_cast<CurveKind>(choice.Curve)) {
        case CurveKind::Andrews: DrawCurvePlot(plot, data, star); return true;
        case CurveKind::Parallel: DrawParallelPlot(plot, data, star); return true;
        case CurveKind::Repeated: DrawRepeatedPlot(plot, data, star); return true;
        }
        return false;
    case StarPage::Star: {
        const std::vector<int>& rows = choice.SelectedRows;
        auto selected = [&rows](int o) { return std::binary_search(rows.begin(), rows.end(), o); };
        // DrawStarPlot writes its grid into the fields, and the choice is const, so it gets a copy
        // of which only the grid is kept.
        StarFields glyphs = star;
        DrawStarPlot(plot, data, glyphs, choice.Shape, choice.Emphasised, selected, height);
        drawn.N = glyphs.N;
        return true;
    }
    }
    return false;
}

} // namespace

StarDrawn DrawStar(const DataModel& data, const StarChoice& choice, const std::atomic<bool>* stop)
{
    StarDrawn drawn;
    // Set before the early returns: the window overwrites its points with these, so a stopped
    // drawing would otherwise lose them.
    drawn.Chi = choice.Chi;
    if (Stopped(stop) || choice.Matrix.Canvas.isEmpty()) return drawn;

    const Graphs::HueScope hue(choice.Hue);
    const ModelColours colours(data);
    auto plot = std::make_unique<PlotClass>(choice.Matrix.Canvas, choice.Matrix.PixelRatio);
    plot->DataSet = &colours;
    plot->PointSize = choice.PointSize;
    plot->Symbols = choice.Symbols;
    // A page that cannot draw from the ticks says why in its place.
    const QString missing = MissingSentence(choice.Fields, NeedsOf(choice.Page, choice.Curve));
    if (!missing.isEmpty()) {
        plot->Clear();
        Graphs::DrawRefusal(*plot, missing);
    } else if (!DrawPage(*plot, data, choice, drawn)) {
        return drawn;
    }
    // colours dies with this function while the plot lives on, so the pointer to it must not
    // leave.
    plot->DataSet = nullptr;
    if (Stopped(stop)) return drawn;

    // When a refusal sentence took the place of a fast matrix there is no picture, so the plot is
    // still rendered.
    const bool fast = choice.Page == StarPage::Matrix && choice.Matrix.Faster && !drawn.Picture.isNull();
    if (!fast) plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    return drawn;
}

} // namespace Multivariate
