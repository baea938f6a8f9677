#pragma once
// The "Glimmet" tab of the two-sample plots window: one circle or square per observation of
// the two levels (the X level's in the left half, the Y level's in the right), its radius
// growing with the value, scattered at random so that no two come within 2 pixels of each
// other, of the frame or of the centre line; the symbols as large as a search over a size
// multiplier allows (doubling, then halving the step down to 0.5), in the observations'
// colours, their centres recorded for selection by clicking.
#include "plots/qq/SampleChoice.h"

#include <optional>
#include <vector>

class Canvas;
class DataModel;
class PlotClass;

namespace TwoSample {

enum class Symbol { Circle, Square };

struct GlimmetSearch {
    double Multiplier = 0; // of the packing shown
    int Packings = 0;      // made in the search
    bool Complete = true;  // false when the bound on repeats was hit: the packing shown has failures
};

// The symbols of one packing: values, groups (1 left, 2 right) and observation numbers.
struct GlimmetSymbols {
    std::vector<double> Values{0.0};
    std::vector<int> Groups{0};
    std::vector<int> Rows{0};
    double Low = 0, High = 0;
};

// One random packing at the multiplier, drawn on the plot (which the caller has cleared and
// framed); the number of symbols that found no free place.
int GlimmetJiggle(PlotClass& plot, const GlimmetSymbols& symbols, double multiplier, Symbol shape);

// Nothing when no value is shown (none present and not negative at either level).
std::optional<GlimmetSearch> DrawGlimmet(PlotClass& plot, Canvas& canvas, const DataModel& data, const Choice& choice,
                                         Symbol shape);

} // namespace TwoSample
