/*
 * Carries one drawing from data and choices to a rendered plot. DrawCircular gathers the sample,
 * draws the circle, then the summary, then the points, and renders the result. Between stages it
 * looks at the stop flag and gives up without a plot when it is set.
 */
#include "plots/circular/CircularStep.h"

#include "data/ModelColours.h"
#include "numerics/StopFlag.h"
#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/circular/CircleFrame.h"
#include "plots/circular/CircularDensity.h"
#include "plots/circular/CircularPoints.h"
#include "plots/circular/CircularSample.h"
#include "plots/circular/RoseHistogram.h"


#include <random>

namespace Circular {

// Defined here, where PlotClass is a complete type: the unique_ptr member needs that to delete its
// plot, and the header only declares the class.
CircularDrawn::CircularDrawn() = default;
CircularDrawn::CircularDrawn(CircularDrawn&&) noexcept = default;
CircularDrawn& CircularDrawn::operator=(CircularDrawn&&) noexcept = default;
CircularDrawn::~CircularDrawn() = default;

DataModel CircularPart(const DataModel& model, const CircularChoice& choice)
{
    std::vector<int> numerics{choice.Variable};
    std::vector<int> categoricals;
    return model.ColouredPart(numerics, categoricals, true);
}

namespace {

using Numerics::Stopped;

// The summary behind the points; returns the setting it tells under the plot.
QString DrawSummary(PlotClass& plot, const Sample& sample, const Circle& circle, const CircularChoice& choice,
                    QString& message)
{
    if (choice.Show == Summary::Histogram) {
        const int k = Rose::SectorCount(choice.XSlider);
        Rose::DrawRose(plot, sample, circle, k);
        return QStringLiteral("Bins = ") + QString::number(k);
    }
    if (choice.Show == Summary::Density) {
        const double h = Density::Bandwidth(choice.Kernel, choice.XSlider);
        // The density has one curve under numeric colouring and draws it black, so the note tells
        // the user that shades are not shown.
        if (sample.Mode == Colouring::Mode::Numeric) message = QStringLiteral("Density shading is not available");
        Density::DrawDensity(plot, sample, circle, Density::Estimate(sample, choice.Kernel, h));
        return QStringLiteral("Bandwidth = ") + QString::fromStdString(StringRoutines::SigFigs(h, 3));
    }
    return {};
}

} // namespace

CircularDrawn DrawCircular(const DataModel& data, const CircularChoice& choice, const std::atomic<bool>* stop)
{
    CircularDrawn drawn;
    if (Stopped(stop)) return drawn;
    const Sample sample = Gather(data, choice.Variable, choice.Modulus);
    if (Stopped(stop)) return drawn;

    const Graphs::HueScope hue(choice.Hue);
    const ModelColours colours(data);
    // Declared after colours, so on an early return the plot is destroyed first and never outlives
    // what its DataSet points to.
    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    plot->DataSet = &colours;
    plot->Bottom = choice.Size.height() - 10;
    plot->PointSize = choice.PointSize;
    // Without values or a modulus the drawing is skipped, but the blank plot is still rendered and
    // handed back; only a stop leaves Plot null.
    if (sample.Count() >= 1 && choice.Modulus != 0) {
        const Circle circle = CircleOf(*plot);
        DrawCircleAndLabels(*plot, circle, choice.Modulus);
        drawn.Setting = DrawSummary(*plot, sample, circle, choice, drawn.Message);
        if (Stopped(stop)) return drawn;
        std::mt19937_64 random(choice.Seed);
        // Drawn after the summary, so that the points lie over it; the direction lines have to
        // wait for the sums returned here.
        const LevelSums sums = DrawPoints(*plot, data, sample, circle, choice.YSlider, random);
        plot->Opacity = 100;
        if (choice.Show == Summary::Direction) DrawDirections(*plot, sample, circle, sums);
    }
    // The plot leaves this function while colours does not, so the pointer must be cleared first.
    plot->DataSet = nullptr;
    if (Stopped(stop)) return drawn;

    plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    // Copied after DrawPoints has stepped the observations, so the window receives their new
    // positions.
    drawn.Observations = data.Observation();
    return drawn;
}

} // namespace Circular
