#pragma once
// The Effects tab while the observations are coloured by a categorical variable: for each
// of its levels, the dots, the line through the cell means and the cell-mean markers in the
// level's group colour, over the slots of the main factor. A colouring of more levels than
// the legend lists draws its most frequent levels so and the rest together as one more
// group in grey (the caller writes the note that says so: Univariate::WriteTogetherNote).
#include "plots/effects/EffectsPlot.h"
#include "plots/effects/SlotLayout.h"

namespace Effects {

// second: the colouring variable's categorical index. Draws over the axis, grand mean line
// and slot labels that the caller has drawn; the dots' jitter steps draw from random.
void DrawTwoFactorPlot(PlotClass& plot, const DataModel& data, const EffectsChoice& choice, int second,
                       const SlotLayout& layout, std::mt19937_64& random);

} // namespace Effects
