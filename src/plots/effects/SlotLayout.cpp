/*
 * Turns slots and levels into pixel columns by cutting the plot's width into equal slots, then
 * places a dot by its level's slot and its jitter offset.
 */
#include "plots/effects/SlotLayout.h"

#include "model/DataModel.h"
#include "plot/PlotClass.h"
#include "plot/WholePixels.h"

#include <cstddef>

namespace Effects {

double SlotLayout::Centre(const PlotClass& plot, int i) const
{
    // With Left 40, width 300 and 3 levels, slot 2 is centred at 40 + 300 * 1.5 / 3 = 190.
    return static_cast<int>(plot.Left + static_cast<double>(plot.Width()) * (i - 0.5) / Levels);
}

bool SlotLayout::DotColumn(const PlotClass& plot, int level, double p, int& x) const
{
    if (level < 1 || static_cast<std::size_t>(level) >= Slot.size()) return false;
    const double centre = plot.Left + static_cast<double>(plot.Width()) * (Slot[static_cast<std::size_t>(level)] - 0.5) / Levels;
    return WholePixels::Truncated(centre + JitterWidth * p / 2, x);
}

void SlotLayout::Dot(PlotClass& plot, const DataModel& data, int row, int level, double value,
                     std::mt19937_64& random) const
{
    plot.CurrentObservation = row;
    // The walk advances before the column is known, so a row without a column still takes its
    // step.
    const ObservationClass& observation = data.Observation().Step(static_cast<std::size_t>(row), 0.08, random);
    int x = 0;
    if (DotColumn(plot, level, observation.PositionY, x)) plot.ColourPoint(x, plot.YTransform(value));
}

} // namespace Effects
