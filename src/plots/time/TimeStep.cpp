/*
 * Turns a TimeChoice into a rendered off-screen plot. DrawTime takes or extracts the series, sets
 * up a plot, lets DrawTab pick the tab's drawing and then renders the bitmap. The stop flag is
 * read again after each long stage, and the result is filled in as the stages finish, so a stopped
 * step can still hand back its series.
 */
#include "plots/time/TimeStep.h"

#include "model/DataModel.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/univariate/LevelsTogether.h"


namespace TimeSeries {

// Defaulted here, where PlotClass is a complete type: the unique_ptr member needs that to delete
// its plot, and the header only declares the class.
TimeDrawn::TimeDrawn() = default;
TimeDrawn::TimeDrawn(TimeDrawn&&) noexcept = default;
TimeDrawn& TimeDrawn::operator=(TimeDrawn&&) noexcept = default;
TimeDrawn::~TimeDrawn() = default;

SnapshotWork::Variables TimeVariables(const DataModel& model, const TimeChoice& choice)
{
    SnapshotWork::Variables named{{choice.Time, choice.Response}, {}};
    // Without a colouring variable the categorical list stays empty.
    if (const int c = model.ColourVariable(); c > 0) named.Categoricals.push_back(model.CategoricalOfColumn(c));
    return named;
}

namespace {

using Numerics::Stopped;

void DrawTab(PlotClass& plot, const Series& series, const TimeChoice& choice, TimeDrawn& drawn,
             const std::atomic<bool>* stop, const Numerics::Progress& progress)
{
    switch (choice.Tab) {
    case TimeTab::Time: DrawTimePlot(plot, series, choice.TimeName); break;
    case TimeTab::Lag: drawn.Lag = DrawLagPlot(plot, series, choice.Lag); break;
    case TimeTab::Correlogram: DrawCorrelogram(plot, series, stop, progress); break;
    case TimeTab::Variance: drawn.Variance = DrawVariancePlot(plot, series); break;
    case TimeTab::Spectrum: DrawPeriodogram(plot, series, stop); break;
    }
}

} // namespace

TimeDrawn DrawTime(const DataModel& data, const TimeChoice& choice, const std::atomic<bool>* stop,
                   const Numerics::Progress& progress)
{
    TimeDrawn drawn;
    if (Stopped(stop)) return drawn;
    // A series handed over is taken as it is, not checked against the choice's variables or
    // transform.
    drawn.Drawn = choice.Extracted ? choice.Extracted
                                   : std::make_shared<const Series>(Extract(data, choice.Time, choice.Response,
                                                                            choice.ResponseName, choice.Transform));
    if (Stopped(stop)) return drawn;

    const Series& series = *drawn.Drawn;
    const Graphs::HueScope hue(choice.Hue);
    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    plot->Top = Univariate::FrameTop;
    plot->PointSize = choice.PointSize;
    // An empty series leaves the plot blank on every tab.
    if (series.Count() >= 1) {
        // The tabs that draw a line or points per colour group say which levels they draw together.
        if (series.Grouped() && choice.Tab != TimeTab::Spectrum)
            Univariate::WriteTogetherNote(*plot, data, series.ColourID);
        DrawTab(*plot, series, choice, drawn, stop, progress);
    }
    // A drawing cut short returns normally with its shapes unfinished, so the flag is read again
    // before rendering.
    if (Stopped(stop)) return drawn;

    plot->RenderBuffer([stop](double) { return !Stopped(stop); });
    if (Stopped(stop)) return drawn;
    // Set last, so a non-null Plot has been drawn and rendered to the end.
    drawn.Plot = std::move(plot);
    return drawn;
}

} // namespace TimeSeries
