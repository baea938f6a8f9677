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

// The counts of the group's observations when the data set names counts.
void CountGroup(const DataModel& data, SortedGroup& group)
{
    group.Counts.assign(1, 0.0);
    if (!data.Counted()) return;
    group.Counts.reserve(group.Observation.size());
    for (int k = 1; k <= group.Count(); ++k) group.Counts.push_back(data.CountOf(group.Observation[At(k)]));
}

} // namespace

double SortedGroup::Observations() const
{
    if (Counts.size() <= 1) return Count();
    double total = 0;
    for (int k = 1; k <= Count(); ++k) total += Counts[At(k)];
    return total;
}

Numerics::CountedValues SortedGroup::Counted() const
{
    if (Counts.size() <= 1) return Numerics::CountedOnce(Values);
    Numerics::CountedValues counted;
    for (int k = 1; k <= Count(); ++k)
        if (Counts[At(k)] > 0) {
            counted.Values.push_back(Values[At(k)]);
            counted.Counts.push_back(Counts[At(k)]);
        }
    return counted;
}

std::vector<double> SortedGroup::PlottingPositions() const
{
    const int n = Count();
    std::vector<double> positions(Values.size(), 0.5);
    const double total = Observations();
    if (!(total > 0)) return positions;
    double before = 0;
    for (int k = 1; k <= n; ++k) {
        const double w = Counts.size() <= 1 ? 1.0 : Counts[At(k)];
        positions[At(k)] = (before + w / 2) / total;
        before += w;
    }
    return positions;
}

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
        SortedGroup group = Sorted(x, rows);
        CountGroup(data, group);
        draw(group, 0);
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
        CountGroup(data, group);
        draw(group, together && level == groups ? kRestOfLevels : level);
    }
}

Colour LineColour(bool groupColours, int level)
{
    if (level == kRestOfLevels) return RestOfLevels;
    return groupColours ? Numerics::GroupColour(level) : Graphs::Lighten(Colours::Black);
}

} // namespace Univariate
