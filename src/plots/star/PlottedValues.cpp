/*
 * Gives a page its cleared frame and its values: PlottedStateFits walks the indices that
 * PlottedValue later follows without a check, so it must have returned true for the same data and
 * fields first.
 */
#include "plots/star/PlottedValues.h"

#include "model/DataModel.h"
#include "plot/PlotClass.h"
#include "plots/star/StarFields.h"

#include <cstddef>

namespace Multivariate {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Entry 0 takes a place, so position 3 exists only from a size of 4 on.
bool Reaches(std::size_t size, int count) { return count >= 0 && size > At(count); }

} // namespace

void ClearPage(PlotClass& plot, int bottomMargin)
{
    plot.Clear();
    plot.Top = 10;
    plot.Right = plot.Vectors.Width - 10;
    plot.Bottom = plot.Vectors.Height - bottomMargin;
}

int PlottedObservations(const StarFields& star) { return static_cast<int>(star.P.size()) - 1; }

bool PlottedStateFits(const DataModel& data, const StarFields& star)
{
    const int m = star.Cts;
    if (!Reaches(star.Include.size(), m) || !Reaches(star.VariableName.size(), m) || !Reaches(star.Mins.size(), m) ||
        !Reaches(star.Maxs.size(), m))
        return false;
    const int variables = static_cast<int>(data.ContinuousVariable().size()) - 1;
    for (int k = 1; k <= m; ++k)
        if (star.Include[At(k)] < 1 || star.Include[At(k)] > variables) return false;
    // The Include entries have passed their check by now and can index Present; each row is
    // checked just before it does the same.
    for (int r = 1; r <= PlottedObservations(star); ++r) {
        const int row = star.P[At(r)];
        if (row < 1 || row > data.Observations()) return false;
        for (int k = 1; k <= m; ++k)
            if (!data.Present()[At(star.Include[At(k)])][At(row)]) return false;
    }
    return true;
}

double PlottedValue(const DataModel& data, const StarFields& star, int k, int r)
{
    return data.Continuous()[At(star.Include[At(k)])][At(star.P[At(r)])];
}

} // namespace Multivariate
