/*
 * Computes plot colours as integers from 0 to 255, from hues, grey levels or shade fractions.
 * Computed components pass through Component, which holds them at the ends, so a fraction beyond 1
 * or a NaN component cannot leave that range. GroupColour takes its base hue from HueInEffect,
 * which prefers the thread's HueScope to the shared HueOffset, and turns the shifted hue into a
 * colour through Colour::HSV.
 */
#include "plot/Colours.h"

#include <cmath>
#include <limits>

namespace {

// A colour component from a computed real, with the fraction dropped. Values outside
// 0 to 255 (a shade fraction beyond 1, say) are held at the ends rather than wrapped.
int Component(double value)
{
    if (!(value > 0.0)) return 0; // also NaN
    if (value >= 255.0) return 255;
    return static_cast<int>(value);
}

int RoundedComponent(double unit) { return Component(std::round(255.0 * unit)); }

} // namespace

Colour Colour::HSV(double hue, double saturation, double value)
{
    double sector = std::isfinite(hue) ? hue * 6.0 : 0.0;
    // Negative hues wrap too: -0.25 gives sector -1.5, which becomes 4.5.
    sector -= 6.0 * std::floor(sector / 6.0); // hue 1 is red again
    const int index = static_cast<int>(sector) % 6;
    const double f = sector - std::floor(sector);
    const double p = value * (1.0 - saturation);
    const double q = value * (1.0 - saturation * f);
    const double t = value * (1.0 - saturation * (1.0 - f));
    double r = value, g = t, b = p;
    switch (index) {
    case 0: r = value; g = t; b = p; break;
    case 1: r = q; g = value; b = p; break;
    case 2: r = p; g = value; b = t; break;
    case 3: r = p; g = q; b = value; break;
    case 4: r = t; g = p; b = value; break;
    default: r = value; g = p; b = q; break;
    }
    return Colour{RoundedComponent(r), RoundedComponent(g), RoundedComponent(b)};
}

namespace Graphs {

double HueOffset = 0.77;

namespace {
// The hue of this thread's HueScope; NaN where none lives.
thread_local double scopedHue = std::numeric_limits<double>::quiet_NaN();
} // namespace

// The outer scope's hue, or NaN, is kept for the destructor, so nested scopes must end in reverse
// order on their own thread.
HueScope::HueScope(double hue) : outer_(scopedHue) { scopedHue = hue; }

HueScope::~HueScope() { scopedHue = outer_; }

double HueInEffect() { return std::isnan(scopedHue) ? HueOffset : scopedHue; }

Colour Lighter(Colour c, double fraction)
{
    auto lift = [fraction](int k) { return Component(k + fraction * (255 - k)); };
    return Colour{lift(c.Red), lift(c.Green), lift(c.Blue)};
}

Colour Lighten(Colour c) { return Lighter(c, 0.4); }

Colour VeryLight(Colour c) { return Lighter(c, 0.6); }

Colour GreyLevel(double x)
{
    const int v = RoundedComponent(x);
    return Colour{v, v, v};
}

Colour ShadeColour(double x)
{
    if (x < 0.0) return Colour{0, 0, 255};
    // At 0.75 red is 127, as 127.5 loses its fraction.
    if (x > 0.5) return Colour{Component((x - 0.5) * 255.0 / 0.5), 0, 0};
    return Colour{0, Component((0.5 - x) * 255.0 / 0.5), 0};
}

} // namespace Graphs

namespace Numerics {

Colour GroupColour(int level)
{
    if (level <= 0) return Colours::Black;
    double hue = Graphs::HueInEffect();
    if (level >= 2) {
        const double m = level - 1;
        const int c = static_cast<int>(std::floor(std::log(m) / std::log(2.0)));
        // Each power of two starts a finer pass, at odd multiples of half its step: levels 2, 3, 4
        // and 5 add 0.5, 0.25, 0.75 and 0.125.
        hue += std::pow(0.5, c + 1) + (m - std::pow(2.0, c)) * std::pow(0.5, c);
        if (hue > 1.0) hue -= 1.0;
    }
    return Colour::HSV(hue, 1.0, 1.0);
}

} // namespace Numerics
