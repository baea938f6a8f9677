#pragma once
// The "Glimmet" tab of the two-sample plots window: one circle or square per observation of
// the two levels (the X level's in the left half, the Y level's in the right), its radius
// growing with the value, scattered at random so that no two come within 2 pixels of each
// other, of the frame or of the centre line; the symbols as large as a search over a size
// multiplier allows (doubling, then halving the step down to 0.5), in the observations'
// colours, their centres recorded for selection by clicking. Past MostSymbols values the
// page shows an even sample of them, and says so under the plot: the search places every
// symbol up to a hundred times per packing, so its work must not grow with the data. The
// placing tries of one search are bounded too (MostTrials): a search that spends them ends
// with the packing it has, marked incomplete.
#include "plots/qq/SampleChoice.h"

#include <functional>
#include <optional>
#include <vector>

class DataModel;
class PlotClass;

namespace TwoSample {

enum class Symbol { Circle, Square };

// The most symbols placed, and the most placing tries of one search.
constexpr int MostSymbols = 2000;
constexpr long long MostTrials = 4000000;

struct GlimmetSearch {
    double Multiplier = 0; // of the packing shown
    int Packings = 0;      // made in the search
    bool Complete = true;  // false when a bound (repeats, tries) was hit: the packing shown has failures
    long long Trials = 0;  // places tried in the search
    int Shown = 0;         // symbols drawn (a sample when fewer than Values)
    int Values = 0;        // values of the two levels
};

// The symbols of one packing: values, groups (1 left, 2 right) and observation numbers.
struct GlimmetSymbols {
    std::vector<double> Values{0.0};
    std::vector<int> Groups{0};
    std::vector<int> Rows{0};
    double Low = 0, High = 0;
};

// The centres and radii of one packing (from index 1).
struct GlimmetPacking {
    std::vector<double> X, Y, R;
};

// The random places come from a uniform source on [0, 1): the window seeds one of its own
// for each drawing, so that a drawing beside the window reads no shared generator.
using Uniform = std::function<double()>;

// One random packing at the multiplier inside the plot's frame, trying at most `trialsLeft`
// places in all (counted down); the number of symbols that found no free place.
int GlimmetJiggle(const PlotClass& plot, const GlimmetSymbols& symbols, double multiplier, Symbol shape,
                  GlimmetPacking& packing, long long& trialsLeft, const Uniform& random);

// Draws the packing's symbols on the plot, recording their centres for clicks.
void DrawGlimmetPacking(PlotClass& plot, const GlimmetSymbols& symbols, const GlimmetPacking& packing, Symbol shape);

// At most `most` of the symbols, taken evenly through them in their order.
GlimmetSymbols EvenSample(const GlimmetSymbols& symbols, int most);

// Nothing when no value is shown (none present and not negative at either level).
std::optional<GlimmetSearch> DrawGlimmet(PlotClass& plot, const DataModel& data, const Choice& choice,
                                         Symbol shape, const Uniform& random);

} // namespace TwoSample
