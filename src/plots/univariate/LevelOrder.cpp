/*
 * Works out the sequence in which levels are shown. LevelKeys gives one number per level, from the
 * labels or from LevelMeans, and SplitOrder turns those numbers into a sequence through BandOrder
 * unless the user has chosen level order. Vectors count from 1, with element 0 a placeholder that
 * must stay in front.
 */
#include "plots/univariate/LevelOrder.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/LevelOrder.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Arrays::At;

namespace Univariate {

std::vector<int> BandOrder(std::vector<double> keys, bool reverse)
{
    // NaN compares false with every number, which would break the consistent ordering a sort
    // relies on; infinity stands in for it at one end.
    for (double& key : keys)
        if (std::isnan(key)) key = std::numeric_limits<double>::infinity();
    std::vector<int> order;
    if (reverse) Numerics::PermutationAscending(keys, order);
    else Numerics::Permutation(keys, order);
    return order;
}

std::vector<int> SplitOrder(const DataModel& data, int split, std::vector<double> keys, bool reverse)
{
    if (!LevelOrder::Chosen(data, split)) return BandOrder(std::move(keys), reverse);
    // Here the keys supply only the number of levels, their values being ignored.
    std::vector<int> order = LevelOrder::InLevelOrder(std::max(UBound(keys), 0));
    // Starts past the placeholder: 0, 1, 2, 3 becomes 0, 3, 2, 1.
    if (reverse) std::reverse(order.begin() + 1, order.end());
    return order;
}

std::vector<double> LevelMeans(const DataModel& data, int variable, int split)
{
    const int levels = split >= 1 && split <= UBound(data.Groups()) ? data.Groups()[At(split)] : 0;
    std::vector<double> sums(At(levels) + 1, 0.0), counts(At(levels) + 1, 0.0);
    const bool codesExist = split >= 1 && split <= UBound(data.Code());
    auto code = [&](int r) {
        const std::vector<int>& codes = data.Code()[At(split)];
        return r <= UBound(codes) ? codes[At(r)] : 0;
    };
    Extraction::Walk(
        data, {variable}, codesExist,
        [&](int r) {
            const int k = code(r);
            // Keeps the index into the sums and counts below within 1..levels; a row past the end
            // of the codes reads as 0 and is dropped here.
            return k >= 1 && k <= levels;
        },
        [&](int r) {
            const int k = code(r);
            // Each row as the observations the data set's counts say it stands for.
            const double count = data.CountOf(r);
            // A value 2 counted 3 times and a value 6 counted once add up to 12 over 4, a mean of
            // 3.
            sums[At(k)] += count * data.Continuous()[At(variable)][At(r)];
            counts[At(k)] += count;
        });
    std::vector<double> means(At(levels) + 1, 0.0);
    for (int k = 1; k <= levels; ++k) means[At(k)] = sums[At(k)] / counts[At(k)]; // 0/0 for no values
    return means;
}

std::vector<double> LevelKeys(const DataModel& data, int variable, int split, bool numericSplit)
{
    std::vector<double> keys;
    if (!numericSplit) return LevelMeans(data, variable, split);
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
