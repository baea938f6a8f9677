/*
 * Draws one jittered point per sampled row and, in the same pass, sums the weighted sines and
 * cosines that the direction lines are made from. DrawPoints therefore has to run before
 * DrawDirections, which takes its sums.
 */
#include "plots/circular/CircularPoints.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/circular/CircleFrame.h"
#include "plots/circular/CircularSample.h"

#include <cmath>

using Arrays::At;

namespace Circular {

LevelSums DrawPoints(PlotClass& plot, const DataModel& data, const Sample& sample, const Circle& circle, double ySlider,
                     std::mt19937_64& random)
{
    const bool categorical = sample.Mode == Colouring::Mode::Categorical;
    LevelSums sums;
    // Slot 0 is kept under categorical colouring too, since rows without a level carry code 0.
    const std::size_t levels = categorical ? At(sample.Levels) + 1 : 1;
    sums.Sin.assign(levels, 0.0);
    sums.Cos.assign(levels, 0.0);
    // The band's half width: R = 180 with the slider at 1 gives 22.5 pixels, and at 0 every point
    // lies on the circle itself.
    const double a = circle.R * 50 * ySlider / 400;
    plot.Opacity = 80;
    for (int i = 1; i <= sample.Count(); ++i) {
        const int row = sample.Rows[At(i)];
        const ObservationClass& obs = data.Observation().Step(At(row), 0.08, random);
        const double theta = sample.Theta[At(i)];
        const double s = std::sin(theta);
        const double c = std::cos(theta);
        // Set before ColourPoint, which is handed only a position and not the row it stands for.
        plot.CurrentObservation = row;
        const double r = circle.R + a * obs.PositionY;
        plot.ColourPoint(circle.Cx + r * s, circle.Cy - r * c);
        const std::size_t level = categorical ? At(sample.Codes[At(i)]) : 0;
        // A row stands for its count of observations: one point, its count's share of the sums.
        const double w = sample.CountOf(i);
        sums.Sin[level] += w * s;
        sums.Cos[level] += w * c;
    }
    return sums;
}

void DrawDirections(PlotClass& plot, const Sample& sample, const Circle& circle, const LevelSums& sums)
{
    // All levels share this divisor, so 4 of 10 observations at angle 0 in one level give a line
    // of 0.4 R straight up. The sample must stand for at least one observation, or the division
    // has no finite result.
    const double n = sample.Observations();
    auto line = [&](std::size_t level) {
        plot.DrawLine(circle.Cx, circle.Cy, circle.Cx + circle.R * sums.Sin[level] / n,
                      circle.Cy - circle.R * sums.Cos[level] / n);
    };
    if (sample.Mode == Colouring::Mode::Categorical) {
        for (int level = 1; level <= sample.Levels; ++level) {
            // Values without a level get no line, yet they count in n and so shorten the others.
            plot.SetColour(Numerics::GroupColour(level));
            line(At(level));
        }
        return;
    }
    plot.SetColour(Colours::Black);
    line(0);
}

} // namespace Circular
