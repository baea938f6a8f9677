#pragma once
// The tick chooser: tidy tick values and their label texts for a data range. Used by the
// plot axes, the 3-D plot, the shade scale of the colour legend and the discrete
// distribution demonstrations.
#include <string>
#include <vector>

namespace Numerics {

// Replaces ticks and labels (both used from index 0) with the ticks chosen for [min, max]
// when at most maxTicks are wanted: whole multiples of a step of 1, 2 or 5 times a power of
// ten, inside the range, each once (a step finer than the doubles there gives fewer), labelled
// with as many decimals as the step needs: by the mask of at most five decimals, and for a
// finer step with all the decimals it needs, or in scientific form when every tick is below
// 0.00001, so that no two labels read the same.
// A range that is empty, inverted or not finite gives no ticks; a maxTicks below 1 counts
// as 1.
void Axes(double min, double max, std::vector<double>& ticks, std::vector<std::string>& labels, int maxTicks);

} // namespace Numerics
