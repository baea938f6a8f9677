#include "plots/univariate/LevelOrder.h"

#include "data/DataModel.h"
#include "data/GroupSummaries.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"

#include <cmath>
#include <limits>

using Arrays::At;

namespace Univariate {

std::vector<int> BandOrder(std::vector<double> keys, bool reverse)
{
    for (double& key : keys)
        if (std::isnan(key)) key = std::numeric_limits<double>::infinity();
    std::vector<int> order;
    if (reverse) Numerics::PermutationAscending(keys, order);
    else Numerics::Permutation(keys, order);
    return order;
}

std::vector<double> LevelKeys(DataModel& data, int variable, int split, bool numericSplit)
{
    std::vector<double> keys;
    if (!numericSplit) {
        Numerics::GroupMeans(data, variable, split, keys);
        return keys;
    }
    std::vector<QString> labels;
    data.Names(split, labels);
    keys.assign(labels.size(), 0.0);
    for (int k = 1; k <= UBound(labels); ++k) {
        bool ok = false;
        const double v = labels[At(k)].toDouble(&ok);
        keys[At(k)] = ok ? v : std::numeric_limits<double>::quiet_NaN();
    }
    return keys;
}

} // namespace Univariate
