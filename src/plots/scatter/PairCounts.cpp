/*
 * Packs the pairs with a positive count to the front of their arrays in place, keeping their
 * order, and collects the counts alongside so that index i means the same pair in all four.
 */
#include "plots/scatter/PairCounts.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"

#include <algorithm>

namespace ScatterCurves {

using Arrays::At;

PairCounts KeepCountedPairs(const DataModel& data, Extraction::Pairs& pairs)
{
    PairCounts counts{0.0};
    if (!data.Counted()) return counts;
    const int n = std::min({UBound(pairs.X), UBound(pairs.Y), UBound(pairs.Rows)});
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        const double count = data.CountOf(pairs.Rows[At(i)]);
        if (!(count > 0)) continue;
        // kept never passes i, so no pair is overwritten before it is read; counts 2, 0, 3 move
        // pair 3 into place 2.
        ++kept;
        pairs.X[At(kept)] = pairs.X[At(i)];
        pairs.Y[At(kept)] = pairs.Y[At(i)];
        pairs.Rows[At(kept)] = pairs.Rows[At(i)];
        counts.push_back(count);
    }
    pairs.X.resize(At(kept) + 1);
    pairs.Y.resize(At(kept) + 1);
    pairs.Rows.resize(At(kept) + 1);
    return counts;
}

} // namespace ScatterCurves
