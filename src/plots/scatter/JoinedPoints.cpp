/*
 * Draws one polyline through the points in the order given, or a sentence in its place when there
 * are more than 50000 points and x decreases somewhere along them.
 */
#include "plots/scatter/JoinedPoints.h"

#include "numerics/Arrays.h"
#include "plot/PlotClass.h"
#include "plot/Refusal.h"

#include <algorithm>

namespace ScatterCurves {

namespace {

bool TurnsBack(const std::vector<double>& x, int n)
{
    for (int i = 2; i <= n; ++i)
        if (x[static_cast<std::size_t>(i)] < x[static_cast<std::size_t>(i - 1)]) return true;
    return false;
}

} // namespace

QString TooManyToJoin(int points)
{
    return QStringLiteral("Too many points to join in row order: %1 (at most %2).").arg(points).arg(MostPointsJoinedBackAndForth);
}

void DrawJoinedPoints(PlotClass& plot, const std::vector<double>& x, const std::vector<double>& y)
{
    const int n = std::min(UBound(x), UBound(y));
    // The bound is tested first, so x is scanned only past 50000 points; equal neighbours are no
    // turn.
    if (n > MostPointsJoinedBackAndForth && TurnsBack(x, n)) return Graphs::DrawRefusal(plot, TooManyToJoin(n));
    plot.DrawClipPolyline(x, y);
}

} // namespace ScatterCurves
