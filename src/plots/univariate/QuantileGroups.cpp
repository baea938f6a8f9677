#include "plots/univariate/QuantileGroups.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "plot/Colours.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/LevelsTogether.h"
#include "plots/univariate/SplitValues.h"

using Arrays::At;

namespace Univariate {

namespace {

SortedGroup Sorted(std::vector<double> values, const std::vector<int>& rows)
{
    SortedGroup group;
    std::vector<int> perm;
    // Tied values keep their rows' order: the points of a tie go to their observations in
    // the order of the sheet.
    Numerics::StablePermutation(values, perm);
    group.Values = std::move(values);
    group.Observation.assign(group.Values.size(), 0);
    for (int k = 1; k <= group.Count(); ++k) {
        const int i = perm[At(k)];
        group.Observation[At(k)] = i <= UBound(rows) ? rows[At(i)] : 0;
    }
    return group;
}

} // namespace

int GroupCount(const DataModel& data, int split)
{
    if (split <= 0) return 1;
    const int apart = LevelsApart(data, split);
    return DrawsLevelsTogether(data, split) ? apart + 1 : apart;
}

void ForEachGroup(const DataModel& data, const std::vector<double>& x, const std::vector<int>& rows,
                  const std::vector<int>& codes, int split,
                  const std::function<void(const SortedGroup&, int)>& draw)
{
    if (split <= 0) {
        draw(Sorted(x, rows), 0);
        return;
    }
    // All values sorted at once, ties in row order, then dealt to their levels in that
    // order: each level's values come sorted, ties in row order, as a sort of each level's
    // own would leave them, without a sort and its storage per level. Levels come in order
    // of frequency: those past the ones drawn apart are dealt to one group.
    const int groups = GroupCount(data, split);
    const bool together = DrawsLevelsTogether(data, split);
    std::vector<double> sorted = x;
    std::vector<int> order;
    Numerics::StablePermutation(sorted, order);
    const LevelRuns runs(x, CodesAsDrawn(data, split, codes), rows, groups, order);
    SortedGroup group;
    for (int level = 1; level <= groups; ++level) {
        runs.Take(level, group.Values, group.Observation);
        draw(group, together && level == groups ? kRestOfLevels : level);
    }
}

Colour LineColour(bool groupColours, int level)
{
    if (level == kRestOfLevels) return RestOfLevels;
    return groupColours ? Numerics::GroupColour(level) : Graphs::Lighten(Colours::Black);
}

} // namespace Univariate
