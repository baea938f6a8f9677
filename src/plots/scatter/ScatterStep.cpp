/*
 * Cuts out of the model the columns a drawing needs, then draws the chosen tab on a fresh plot and
 * renders it. The plot goes into the result only at the very end, after a last look at the stop
 * flag, so a drawing cut short carries no picture.
 */
#include "plots/scatter/ScatterStep.h"

#include "data/ModelColours.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/scatter/ScatterTabs.h"


namespace ScatterCurves {

// Defaulted here, where PlotClass is a complete type. The header only declares it, and a
// unique_ptr cannot delete an incomplete type.
ScatterDrawn::ScatterDrawn() = default;
ScatterDrawn::ScatterDrawn(ScatterDrawn&&) noexcept = default;
ScatterDrawn& ScatterDrawn::operator=(ScatterDrawn&&) noexcept = default;
ScatterDrawn::~ScatterDrawn() = default;

DataModel ScatterPart(const DataModel& model, const ScatterChoice& choice)
{
    std::vector<int> numerics{choice.X, choice.Y};
    std::vector<int> categoricals;
    return model.ColouredPart(numerics, categoricals, false);
}

Extraction::Pairs ChosenPairs(const DataModel& data, const ScatterChoice& choice, bool transformed, int group, int level)
{
    return Extraction::NumericalBi(data, choice.X, choice.Y, group, level, transformed ? choice.XTransform : QString(),
                                   transformed ? choice.YTransform : QString());
}

ScatterDrawn DrawScatter(const DataModel& data, const ScatterChoice& choice, const std::atomic<bool>* stop)
{
    ScatterDrawn drawn;
    if (Numerics::Stopped(stop)) return drawn;

    const Graphs::HueScope hue(choice.Hue);
    const ModelColours colours(data);
    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    // Points at a local object, so it is cleared again below before the plot outlives this
    // function.
    plot->DataSet = &colours;
    plot->PointSize = choice.PointSize;
    if (choice.Tab == ScatterTab::Scatter) DrawScatterTab(*plot, data, choice, drawn, stop);
    else DrawDensityTab(*plot, data, choice, drawn);
    plot->DataSet = nullptr;
    if (Numerics::Stopped(stop)) return drawn;

    plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    return drawn;
}

} // namespace ScatterCurves
