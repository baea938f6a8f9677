#pragma once
// What the quantile plots share: their groups (all values, or each level of the split
// variable extracted afresh, with data.Map holding the group's observations while it is
// drawn), each sorted with the extraction index of every value, and the colour of a
// group's lines.
#include "plot/Colour.h"

#include <QString>

#include <functional>
#include <vector>

class DataModel;

namespace Univariate {

// One group sorted ascending: Values(k) the k-th smallest, Observation(k) its observation.
struct SortedGroup {
    std::vector<double> Values{0.0};
    std::vector<int> Observation{0};
    int Count() const { return static_cast<int>(Values.size()) - 1; }
};

// Calls draw(group, level) for x itself (level 0) when split is 0, else for each level
// 1..Groups(split) of the split variable, in level order, levels without values included.
void ForEachGroup(DataModel& data, const std::vector<double>& x, int variable, int split, const QString& transform,
                  const std::function<void(const SortedGroup&, int)>& draw);

// The line colour of a group: its level's group colour when the data are coloured by the
// split variable, else grey (102, 102, 102).
Colour LineColour(bool groupColours, int level);

} // namespace Univariate
