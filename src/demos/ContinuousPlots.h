#pragma once
// The density plots of the continuous distribution calculator: the normal, t, chi-square
// and F densities with the probability the calculator holds drawn as a pink region under
// the curve, a hand-drawn horizontal axis with fixed ticks, and nothing else. Each routine
// draws into a fresh plot made on its page's canvas; the caller displays it.
//
// A statistic is absent when the statistic field is empty: the page is drawn unshaded.
#include <optional>

class PlotClass;

namespace ContinuousPlots {

enum class Direction { Left, Interval, Right };

// The standard normal on -3.2 .. 3.2: Left shades up to s, Right from s, Interval -s .. s.
void DrawNormal(PlotClass& plot, std::optional<double> s, Direction direction);
// Student's t with df degrees of freedom on the normal page's scale; shades from s.
void DrawStudents(PlotClass& plot, std::optional<double> s, int df);
// Chi-square with k degrees of freedom on 0 .. 30; shades from s.
void DrawChiSquare(PlotClass& plot, std::optional<double> s, int k);
// F with m and n degrees of freedom on 0 .. 10; shades from s.
void DrawF(PlotClass& plot, std::optional<double> s, int m, int n);

} // namespace ContinuousPlots
