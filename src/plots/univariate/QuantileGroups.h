#pragma once
// What the quantile plots share: their groups (all values, or those of each level of the
// split variable), each sorted with the observation of every value, and the colour of a
// group's lines. A split of more levels than a reader can tell apart draws the most
// frequent levels apart and the rest together as one group in grey (LevelsTogether).
#include "plot/Colour.h"
#include "plot/PlotClass.h"
#include "plots/univariate/LevelsTogether.h"
#include "numerics/CountedValues.h"

#include <functional>
#include <vector>

class DataModel;

namespace Univariate {

// One group sorted ascending: Values(k) the k-th smallest, Observation(k) its observation
// (tied values in the order of their observations), Counts(k) the observations it stands for
// while the data set's counts are in force (element 0 alone while each value counts once).
struct SortedGroup {
    std::vector<double> Values{0.0};
    std::vector<int> Observation{0};
    std::vector<double> Counts{0.0};
    int Count() const { return static_cast<int>(Values.size()) - 1; }
    // The observations the group stands for: the sum of its counts, or Count().
    double Observations() const;
    // The values counted (those counted 0 left out), each once while uncounted.
    Numerics::CountedValues Counted() const;
    // Each value's plotting position from index 1: the middle of the share of the group's N
    // observations that its count takes among the sorted ones, (c + w/2)/N after c smaller
    // observations. Counted once each that is Hazen's (k - 0.5)/n; a value counted w stands
    // where its w observations' positions average, and one counted 0 on the boundary between
    // its neighbours. All 0.5 when the group stands for no observation.
    std::vector<double> PlottingPositions() const;
};

// The level ForEachGroup gives the group of the levels drawn together.
constexpr int kRestOfLevels = -1;

// The groups ForEachGroup draws: 1 without a split, else the split variable's levels, the
// levels drawn together counting as one.
int GroupCount(const DataModel& data, int split);

// Calls draw(group, level), each group with its values' counts when the data set names
// counts, for x itself (level 0, x(i) from observation rows(i)) when split
// is 0, else for each level 1..Groups(split) of the split variable, in level order, levels
// without values included, with the values of x whose level codes(i) is that level; past
// the levels drawn apart, one group of all the others' values (level kRestOfLevels).
void ForEachGroup(const DataModel& data, const std::vector<double>& x, const std::vector<int>& rows,
                  const std::vector<int>& codes, int split,
                  const std::function<void(const SortedGroup&, int)>& draw);

// Joins a group's points (x, y) = point(k), k = 1..n, in data units (drawn with x and y
// exchanged when swap), each to the next: line by line, or, of more points than the canvas
// has pixel columns, as one run of lines, which takes a third of the room and which the
// picture draws with the work of its columns (LineThinning) rather than of its lines.
template <class Point>
void JoinPoints(PlotClass& plot, int n, bool swap, Point point)
{
    if (n <= plot.Vectors.Width) {
        for (int k = 1; k < n; ++k) {
            const auto [x1, y1] = point(k);
            const auto [x2, y2] = point(k + 1);
            plot.DrawClipLineSwap(x1, y1, x2, y2, swap);
        }
        return;
    }
    std::vector<double> xs(static_cast<std::size_t>(n) + 1, 0.0), ys(xs.size(), 0.0);
    for (int k = 1; k <= n; ++k) {
        const auto [x, y] = point(k);
        xs[static_cast<std::size_t>(k)] = swap ? y : x;
        ys[static_cast<std::size_t>(k)] = swap ? x : y;
    }
    plot.DrawClipPolyline(xs, ys);
}

// The line colour of a group: its level's group colour when the data are coloured by the
// split variable, else grey (102, 102, 102); the levels drawn together in RestOfLevels.
Colour LineColour(bool groupColours, int level);

} // namespace Univariate
