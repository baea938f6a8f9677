#pragma once
// The "Join Points" line of the bivariate plots: a line through the points in the order they
// are passed (the rows' order), recorded as one run of lines.
#include <QString>

#include <vector>

class PlotClass;

namespace ScatterCurves {

// A line that turns back leftwards is drawn through at most this many points: past it the
// lines fill the cloud they cross back and forth, so that nothing of their order could be
// read, and each costs its whole length in pixels to draw. A line whose x never decreases is
// drawn at any length.
constexpr int MostPointsJoinedBackAndForth = 50000;
// The sentence drawn in place of such a line: "Too many points to join in row order:
// 1000000 (at most 50000)."
QString TooManyToJoin(int points);

// The line through (x(i), y(i)), i = 1 .. n, in that order, clipped as DrawClipLine clips; past
// the bound, the sentence in the middle of the plot instead.
void DrawJoinedPoints(PlotClass& plot, const std::vector<double>& x, const std::vector<double>& y);

} // namespace ScatterCurves
