/*
 * Runs one drawing from start to finish: it sets up an off-screen plot, lets DrawTab pick the
 * drawing for the tab in front, renders the bitmap and hands the plot over in a Drawn. The stop
 * flag is read before the plot is made and again before rendering, so a stopped step returns a
 * null Plot.
 */
#include "plots/qq/TwoSampleStep.h"

#include "data/ModelColours.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/qq/BackToBackHistogram.h"
#include "plots/qq/QuantilePlots.h"
#include "plots/univariate/LevelsTogether.h"


#include <random>

namespace TwoSample {

// Defined here, where PlotClass is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
Drawn::Drawn() = default;
Drawn::Drawn(Drawn&&) noexcept = default;
Drawn& Drawn::operator=(Drawn&&) noexcept = default;
Drawn::~Drawn() = default;

DataModel TwoSamplePart(const DataModel& model, const Choice& samples)
{
    return model.ColouredPart({samples.Variable}, {samples.Group}, false);
}

namespace {

using Numerics::Stopped;

void DrawTab(PlotClass& plot, const DataModel& data, const Drawing& drawing, Drawn& drawn)
{
    const Choice& samples = drawing.Samples;
    switch (drawing.Page) {
    case Tab::Histogram:
        drawn.BinSlider = drawing.BinSlider;
        drawn.Bins = DrawHistogram(plot, data, samples, drawn.BinSlider, drawing.BinsChosen);
        break;
    case Tab::Density: drawn.Density = DrawDensities(plot, data, samples, drawing.Kernel, drawing.Divisor); break;
    case Tab::Rank: DrawRankPlot(plot, data, samples, drawing.Alpha); break;
    case Tab::Glimmet: {
        // The engine is made afresh from the seed, so the same seed yields the same sequence of
        // numbers on a redraw.
        std::mt19937_64 engine(drawing.Seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        drawn.Glimmet = DrawGlimmet(plot, data, samples, drawing.Shape, [&] { return uniform(engine); });
        break;
    }
    case Tab::QuantileQuantile: DrawQuantilePlot(plot, data, samples); break;
    }
}

} // namespace

Drawn DrawTwoSample(const DataModel& data, const Drawing& drawing, const std::atomic<bool>* stop)
{
    Drawn drawn;
    // Set before the first stop check, so that a stopped step still returns the slider setting it
    // was given.
    drawn.BinSlider = drawing.BinSlider;
    if (Stopped(stop)) return drawn;
    const Graphs::HueScope hue(drawing.Hue);
    const ModelColours colours(data);
    auto plot = std::make_unique<PlotClass>(drawing.Size, drawing.PixelRatio);
    plot->DataSet = &colours;
    plot->PointSize = drawing.PointSize;
    // The tabs share one plot; the Density tab's note moves the frame down for its drawing.
    plot->Top = Univariate::FrameTop;
    DrawTab(*plot, data, drawing, drawn);
    // colours is local to this function while the plot is moved out to the caller, so the pointer
    // must not outlive it.
    plot->DataSet = nullptr;
    if (Stopped(stop)) return drawn;
    plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    return drawn;
}

} // namespace TwoSample
