#pragma once
// Real pixel positions brought to whole pixels. A position from an empty or non-finite
// range (infinite, undefined or beyond any canvas) has no whole pixel: the caller skips
// the point or shape instead of casting it.
#include <cmath>

namespace WholePixels {

inline constexpr double Limit = 1.0e9;

inline bool Representable(double v) { return std::isfinite(v) && std::fabs(v) <= Limit; }

// The nearest whole pixel, halves away from zero.
inline bool Nearest(double v, int& pixel)
{
    if (!Representable(v)) return false;
    pixel = static_cast<int>(std::lround(v));
    return true;
}

// The whole pixel with the fraction dropped.
inline bool Truncated(double v, int& pixel)
{
    if (!Representable(v)) return false;
    pixel = static_cast<int>(v);
    return true;
}

} // namespace WholePixels
