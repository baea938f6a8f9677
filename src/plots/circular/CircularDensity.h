#pragma once
// The circular kernel density of the circular plot: the wrapped kernel estimate of the angles
// on 128 grid points around the circle, one curve per colour level under categorical
// colouring (each level's own values, unit area; each value weighing its count while the
// data set's counts are in force), drawn as regions around the centre whose
// boundary runs from the centre ring (zero density) to the circle (the largest density of
// all curves).
#include <string_view>
#include <vector>

class PlotClass;

namespace Circular {

struct Circle;
struct Sample;

namespace Density {

inline constexpr int GridPoints = 128;

// The kernel's bandwidth in radians at the horizontal drag state (0 to 1): 2 pi times the
// kernel's equivalence factor over 95 xSlider + 5, from a fifth of a turn down to a
// hundredth for the Gaussian.
double Bandwidth(std::string_view kernel, double xSlider);

struct Curves {
    // One curve per colour level (one in all without categorical colouring), each its
    // estimate at the angles 2 pi j / 128, j = 1..128.
    std::vector<std::vector<double>> Curve;
    double Largest = 0; // the largest density of all curves
};

// The estimates of the sample's angles; an angle of a full turn counts as 0. Under
// categorical colouring curve l holds the values of level l, and values without a level
// belong to none; a level without values has a curve of zeros.
Curves Estimate(const Sample& sample, std::string_view kernel, double h);

// Fills each curve's region at 90 % opacity, in its level's colour under categorical
// colouring, else black; nothing when no curve has a positive density.
void DrawDensity(PlotClass& plot, const Sample& sample, const Circle& circle, const Curves& curves);

} // namespace Density
} // namespace Circular
