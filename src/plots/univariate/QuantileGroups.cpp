#include "plots/univariate/QuantileGroups.h"

#include "data/DataModel.h"
#include "data/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "plot/Colours.h"

using Arrays::At;

namespace Univariate {

namespace {

SortedGroup Sorted(const DataModel& data, std::vector<double> values)
{
    SortedGroup group;
    std::vector<int> perm;
    Numerics::Permutation(values, perm);
    group.Values = std::move(values);
    group.Observation.assign(group.Values.size(), 0);
    for (int k = 1; k <= group.Count(); ++k) {
        const int i = perm[At(k)];
        group.Observation[At(k)] = i <= UBound(data.Map) ? data.Map[At(i)] : 0;
    }
    return group;
}

} // namespace

void ForEachGroup(DataModel& data, const std::vector<double>& x, int variable, int split, const QString& transform,
                  const std::function<void(const SortedGroup&, int)>& draw)
{
    if (split <= 0) {
        draw(Sorted(data, x), 0);
        return;
    }
    const int levels = split <= UBound(data.Groups) ? data.Groups[At(split)] : 0;
    std::vector<double> values;
    for (int level = 1; level <= levels; ++level) {
        Numerics::NumericalCut(data, variable, split, level, values, transform);
        draw(Sorted(data, values), level);
    }
}

Colour LineColour(bool groupColours, int level)
{
    return groupColours ? Numerics::GroupColour(level) : Graphs::Lighten(Colours::Black);
}

} // namespace Univariate
