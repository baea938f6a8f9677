#pragma once
// The colour rules that every plot window and the data sheet draw with: group hues, lighter
// variants, grey levels and the green-black-red shade scale.
#include "plot/Colour.h"

namespace Graphs {

// The hue of group level 1. The application owns the value (0.77 at start) and may move it;
// every group colour reads it afresh.
extern double HueOffset;

// While one lives, group colours drawn on its thread take this hue of level 1 rather than
// HueOffset: a plot drawn beside its window draws with the hue its window read when it
// started, and never reads the value the window thread may move meanwhile.
class HueScope {
public:
    explicit HueScope(double hue);
    ~HueScope();
    HueScope(const HueScope&) = delete;
    HueScope& operator=(const HueScope&) = delete;

private:
    double outer_;
};
// The hue of level 1 on this thread: its HueScope's, else HueOffset.
double HueInEffect();

// The colour moved the given fraction of the way to white.
Colour Lighter(Colour c, double fraction);
Colour Lighten(Colour c);   // Lighter by 0.4
Colour VeryLight(Colour c); // Lighter by 0.6
// Grey of brightness x (0 black, 1 white).
Colour GreyLevel(double x);
// Green at 0 through black at 0.5 to red at 1; blue for a negative fraction (a missing value).
Colour ShadeColour(double x);

} // namespace Graphs

namespace Numerics {
// Level 0 is black; level 1 has the hue Graphs::HueOffset; later levels bisect the hue circle.
Colour GroupColour(int level);
} // namespace Numerics
