#include "plots/univariate/QuantileGroups.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "plot/Colours.h"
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
    return split <= UBound(data.Groups) ? data.Groups[At(split)] : 0;
}

void ForEachGroup(const DataModel& data, const std::vector<double>& x, const std::vector<int>& rows,
                  const std::vector<int>& codes, int split,
                  const std::function<void(const SortedGroup&, int)>& draw)
{
    if (split <= 0) {
        draw(Sorted(x, rows), 0);
        return;
    }
    const int levels = GroupCount(data, split);
    std::vector<LevelValues> groups = SplitByLevel(x, codes, rows, levels);
    for (int level = 1; level <= levels; ++level)
        draw(Sorted(std::move(groups[At(level)].Values), groups[At(level)].Observations), level);
}

Colour LineColour(bool groupColours, int level)
{
    return groupColours ? Numerics::GroupColour(level) : Graphs::Lighten(Colours::Black);
}

} // namespace Univariate
