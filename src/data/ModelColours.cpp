/*
 * Picks an observation's colour in two steps: its level gives a base colour, then the slice
 * decides whether that is lightened.
 */
#include "data/ModelColours.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"

using Arrays::At;

Colour ObservationColourOf(const DataModel& model, int j)
{
    if (j < 1 || j > model.Observations()) return Colours::Black;
    Colour base = Colours::Black;
    if (model.Colour()) {
        const double level = model.ColourLevelOf(j);
        base = model.Shading() ? Graphs::ShadeColour(level) : Numerics::GroupColour(static_cast<int>(level));
    }
    // A slice vector too short to hold j counts as outside; the bound test must come first.
    const bool inside = j <= UBound(model.Sliced()) && model.Sliced()[At(j)];
    return inside ? base : Graphs::VeryLight(base);
}
