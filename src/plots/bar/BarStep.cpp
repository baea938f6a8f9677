#include "plots/bar/BarStep.h"

#include "numerics/Arrays.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/bar/AreaPlot.h"
#include "plots/bar/BarChartPlot.h"

namespace BarPlots {

BarDrawn::BarDrawn() = default;
BarDrawn::BarDrawn(BarDrawn&&) noexcept = default;
BarDrawn& BarDrawn::operator=(BarDrawn&&) noexcept = default;
BarDrawn::~BarDrawn() = default;

CarriedState CarriedFrom(const PlotClass& plot)
{
    return {QSize(plot.Vectors.Width, plot.Vectors.Height), plot.Top, plot.Left, plot.Right, plot.Xmin,
            plot.Xmax, plot.Ymin, plot.Ymax, plot.CurrentColour, plot.Opacity, plot.ForceLeft};
}

namespace {

// The plot a chart draws on: of the canvas's size, its state carried from the window's plot
// as a Clear of it would have left it.
std::unique_ptr<PlotClass> CarriedPlot(const BarChoice& choice)
{
    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    const CarriedState& carried = choice.Carried;
    plot->Top = carried.Top;
    plot->Left = carried.Left;
    if (carried.Size == choice.Size) plot->Right = carried.Right;
    plot->Xmin = carried.Xmin;
    plot->Xmax = carried.Xmax;
    plot->Ymin = carried.Ymin;
    plot->Ymax = carried.Ymax;
    plot->CurrentColour = carried.CurrentColour;
    plot->Opacity = carried.Opacity;
    plot->ForceLeft = carried.ForceLeft;
    return plot;
}

} // namespace

DataModel BarPart(const DataModel& model, const BarChoice& choice)
{
    std::vector<int> categoricals{choice.Fields.VID};
    if (choice.Tab == BarTab::Area) categoricals.push_back(choice.Fields.GID);
    // The shades of a numeric colouring are the model's colour levels, which every part holds.
    return model.ColouredPart({}, categoricals, false);
}

BarDrawn DrawBar(const DataModel& data, const BarChoice& choice, const std::atomic<bool>* stop)
{
    using Numerics::Stopped;
    BarDrawn drawn;
    if (Stopped(stop)) return drawn;
    // The level names are read here, where a variable of many levels costs the window nothing.
    Chosen fields = choice.Fields;
    data.Names(fields.VID, fields.G);
    fields.Groups = UBound(fields.G);
    const Graphs::HueScope hue(choice.Hue);
    auto plot = CarriedPlot(choice);
    if (choice.Tab == BarTab::Area) DrawAreaPlot(*plot, data, fields, choice.Shape);
    else drawn.Stack = DrawBarChart(*plot, data, fields, choice.Options);
    if (Stopped(stop)) return drawn;

    plot->RenderBuffer([stop](double) { return !Stopped(stop); });
    if (Stopped(stop)) return drawn;
    drawn.Plot = std::move(plot);
    drawn.Fields = std::move(fields);
    return drawn;
}

} // namespace BarPlots
