#include "plots/circular/CircularDensity.h"

#include "density/DensityEstimates.h"
#include "density/Kernels.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/circular/CircleFrame.h"
#include "plots/circular/CircularSample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Arrays::At;

namespace Circular::Density {

double Bandwidth(std::string_view kernel, double xSlider)
{
    return (KernelDensityEstimation::KernelEquivalence(kernel) * 2 * std::numbers::pi) / (95 * xSlider + 5);
}

namespace {

// Angles with their counts (element 0 alone while each counts once).
struct Angles {
    std::vector<double> Theta{0.0};
    std::vector<double> Counts{0.0};
};

// The estimate of one set of angles (from index 1) on the grid; zeros where none was made.
std::vector<double> Curve(const Angles& angles, std::string_view kernel, double h)
{
    std::vector<double> estimate;
    Numerics::DensityEstimatesOriginal(kernel, angles.Theta, h, 0, TwoPi, estimate,
                                       angles.Counts.size() > 1 ? &angles.Counts : nullptr);
    std::vector<double> curve(At(GridPoints) + 1, 0.0);
    if (UBound(estimate) >= GridPoints) std::copy(estimate.begin() + 1, estimate.begin() + GridPoints + 1, curve.begin() + 1);
    return curve;
}

// The angles of the sample's values of the given level (any level when level is negative),
// a full turn taken as 0 so that every angle lies in [0, 2 pi).
Angles AnglesOf(const Sample& sample, int level)
{
    Angles angles;
    angles.Theta.reserve(At(sample.Count()) + 1);
    const bool counted = sample.Counts.size() > 1;
    for (int i = 1; i <= sample.Count(); ++i) {
        if (level >= 0 && sample.Codes[At(i)] != level) continue;
        const double theta = sample.Theta[At(i)];
        angles.Theta.push_back(theta >= TwoPi ? 0.0 : theta);
        if (counted) angles.Counts.push_back(sample.Counts[At(i)]);
    }
    return angles;
}

} // namespace

Curves Estimate(const Sample& sample, std::string_view kernel, double h)
{
    Curves curves;
    if (sample.Mode == Colouring::Mode::Categorical) {
        for (int level = 1; level <= sample.Levels; ++level)
            curves.Curve.push_back(Curve(AnglesOf(sample, level), kernel, h));
    } else {
        curves.Curve.push_back(Curve(AnglesOf(sample, -1), kernel, h));
    }
    for (const std::vector<double>& curve : curves.Curve)
        curves.Largest = std::max(curves.Largest, *std::max_element(curve.begin() + 1, curve.end()));
    return curves;
}

void DrawDensity(PlotClass& plot, const Sample& sample, const Circle& circle, const Curves& curves)
{
    plot.Opacity = 90;
    // With no value in any level every curve is zero: there is no largest density to scale by.
    if (!(curves.Largest > 0) || !std::isfinite(curves.Largest)) return;
    std::vector<double> vertices;
    for (std::size_t k = 0; k < curves.Curve.size(); ++k) {
        plot.SetColour(sample.Mode == Colouring::Mode::Categorical ? Numerics::GroupColour(static_cast<int>(k) + 1)
                                                                    : Colours::Black);
        vertices.assign(1, 0.0);
        for (int j = 1; j <= GridPoints; ++j) {
            const double r = 0.05 * circle.R + 0.95 * circle.R * curves.Curve[k][At(j)] / curves.Largest;
            const double t = (2 * j * std::numbers::pi) / GridPoints;
            vertices.push_back(circle.X(r, t));
            vertices.push_back(circle.Y(r, t));
        }
        vertices.push_back(vertices[1]);
        vertices.push_back(vertices[2]);
        plot.FillPolygon(vertices);
    }
}

} // namespace Circular::Density
