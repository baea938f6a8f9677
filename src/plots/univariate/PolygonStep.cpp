/*
 * Turns one set of choices and a part of the model into a plot made off screen, together with the
 * figures the window keeps from it. PolygonPart cuts out the data first; DrawPolygon then has
 * Extract fill a PolygonDrawn with values and DrawTab read those values back to draw the chosen
 * tab. The stop flag is looked at between these stages, and the plot is handed over only after the
 * last look.
 */
#include "plots/univariate/PolygonStep.h"

#include "data/ModelColours.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/univariate/LevelsTogether.h"


#include <algorithm>

namespace Univariate {

// Stated by the two tabs left out, so a tab added to the enumeration counts as drawing rows once
// until it is named here.
bool DrawsRowsOnce(PolygonTab tab) { return tab != PolygonTab::Histogram && tab != PolygonTab::Density; }

// Defaulted here and not in the header, where PlotClass is only declared: deleting the plot
// through its unique_ptr needs the complete type.
PolygonDrawn::PolygonDrawn() = default;
PolygonDrawn::PolygonDrawn(PolygonDrawn&&) noexcept = default;
PolygonDrawn& PolygonDrawn::operator=(PolygonDrawn&&) noexcept = default;
PolygonDrawn::~PolygonDrawn() = default;

DataModel PolygonPart(const DataModel& model, const PolygonChoice& choice)
{
    std::vector<int> numerics{choice.Variable};
    std::vector<int> categoricals{choice.Split};
    return model.ColouredPart(numerics, categoricals, choice.Tab == PolygonTab::Dot);
}

namespace {

using Numerics::Stopped;

// The arrays count from 1, with element 0 as filler. Unsplit, G keeps its single filler element
// and Groups stays 0, so the drawing routines get no levels.
void Extract(const DataModel& data, const PolygonChoice& choice, PolygonDrawn& drawn)
{
    if (choice.Split > 0) {
        Extraction::CodedColumn extracted = Extraction::NumericalGroup(data, choice.Variable, choice.Split, choice.Transform);
        drawn.X = std::move(extracted.Values);
        drawn.G = std::move(extracted.Codes);
        drawn.Rows = std::move(extracted.Rows);
        drawn.GCounts = std::move(extracted.Counts);
        drawn.Groups = UBound(drawn.GCounts);
    } else {
        Extraction::Column extracted = Extraction::Numerical(data, choice.Variable, choice.Transform);
        drawn.X = std::move(extracted.Values);
        drawn.Rows = std::move(extracted.Rows);
        drawn.GCounts.assign(2, 0.0);
        // All values form one group: with 30 values GCounts is {0, 30}. The max keeps the count at
        // 0 should the array lack even its filler element.
        drawn.GCounts[1] = std::max(UBound(drawn.X), 0);
    }
    // The dots and the quantile plots draw every row once, a row counted 0 too (the quantile
    // plots find each row's counts themselves); the tabs that count observations weigh each
    // value by its count and leave out those counted 0.
    if (choice.Tab != PolygonTab::Dot && choice.Tab != PolygonTab::Quantile)
        drawn.W = KeepCounted(data, drawn.X, drawn.G, drawn.Rows, drawn.GCounts);
}

void DrawTab(PlotClass& plot, const DataModel& data, const PolygonChoice& choice, PolygonDrawn& drawn,
             const std::atomic<bool>* stop)
{
    const int split = choice.Split;
    switch (choice.Tab) {
    case PolygonTab::Dot:
        DrawDotPlot(plot, data, drawn.X, drawn.Rows, drawn.G, choice.Variable, split, choice.Label, choice.Dots);
        break;
    case PolygonTab::Histogram:
        // The drawing works on its own copy, so an automatic count can replace the negative
        // setting and travel back to the window while the choice stays unchanged.
        drawn.BinSetting = choice.BinSetting;
        drawn.Histogram = DrawHistogram(plot, data, drawn.X, drawn.W, drawn.Rows, choice.Label, choice.Histogram,
                                        drawn.BinSetting);
        break;
    case PolygonTab::Density:
        drawn.Kernel = DrawKernelPlot(plot, data, drawn.X, drawn.W, drawn.Rows, choice.Label, choice.Kernel);
        break;
    case PolygonTab::Box:
        DrawBoxPlot(plot, data, drawn.X, drawn.W, drawn.Rows, drawn.G, choice.Variable, split, drawn.GCounts,
                    choice.Label, choice.Box);
        break;
    case PolygonTab::Quantile:
        if (choice.Show == QuantileShow::Normal)
            DrawNormalPlot(plot, data, drawn.X, drawn.Rows, drawn.G, split, choice.Label, choice.Quantile);
        else if (choice.Show == QuantileShow::Empirical)
            DrawQuantilePlot(plot, data, drawn.X, drawn.Rows, drawn.G, split, choice.Label, choice.Quantile);
        else
            drawn.Tukey = DrawTukeysLambda(plot, data, drawn.X, drawn.Rows, drawn.G,
                                           LevelObservations(CountsOfRows(data, drawn.Rows), drawn.G, drawn.GCounts), split, choice.Label,
                                           choice.LambdaSlider, choice.Quantile.Horizontal, choice.Quantile.GroupColours, stop);
        break;
    }
}

} // namespace

// A stopped drawing may come back with values already extracted but no plot, so a caller must test
// Plot before using the rest.
PolygonDrawn DrawPolygon(const DataModel& data, const PolygonChoice& choice, const std::atomic<bool>* stop)
{
    PolygonDrawn drawn;
    drawn.BinSetting = choice.BinSetting;
    if (Stopped(stop)) return drawn;
    Extract(data, choice, drawn);
    if (Stopped(stop)) return drawn;

    // The hue is the one the window read, because a key press can move Graphs::HueOffset while
    // this runs beside the window.
    const Graphs::HueScope hue(choice.Hue);
    const ModelColours colours(data);
    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    plot->DataSet = &colours;
    plot->Top = FrameTop;
    plot->PointSize = choice.PointSize;
    plot->Frame = choice.Tab == PolygonTab::Dot || choice.Tab == PolygonTab::Box ? false : choice.Framed;
    plot->Grid = choice.Tab == PolygonTab::Quantile && choice.Gridded;
    DrawTab(*plot, data, choice, drawn, stop);
    // The colours are a local object that ends with this function, so the plot must not keep
    // pointing to them. ShowDrawn gives it the window's data set instead.
    plot->DataSet = nullptr;
    if (Stopped(stop)) return drawn;

    plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    if (choice.Tab == PolygonTab::Dot) drawn.Observations = data.Observation();
    return drawn;
}

} // namespace Univariate
