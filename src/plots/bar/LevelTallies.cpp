/*
 * Sums the rows of one categorical variable into totals per level, in a single pass that weighs
 * each row by its count.
 */
#include "plots/bar/LevelTallies.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

namespace BarPlots {

LevelTallies TallyLevels(const DataModel& data, int v, int levels, const Colouring::Choice& colouring)
{
    LevelTallies t;
    t.N.assign(At(levels) + 1, 0.0);
    t.A.assign(At(levels) + 1, 0.0);
    t.S.assign(At(levels) + 1, 0.0);
    // The vectors are sized before this test, so an index outside the coded variables gives zeros
    // that can still be read at 1 to levels.
    if (v < 1 || v > UBound(data.Code())) return t;
    const std::vector<int>& codes = data.Code()[At(v)];
    const bool numeric = colouring.Mode == Colouring::Mode::Numeric;
    const int observations = std::min(data.Observations(), UBound(codes));
    for (int j = 1; j <= observations; ++j) {
        const int i = codes[At(j)];
        // Codes outside 1..levels are skipped, as they would index past the vectors or land in the
        // unused element 0.
        if (i < 1 || i > levels) continue;
        const double count = data.CountOf(j);
        t.N[At(i)] += count;
        if (!numeric) {
            t.A[At(i)] += count;
        } else if (Colouring::ColourValuePresent(data, colouring.Index, j)) {
            t.A[At(i)] += count;
            // Weighing the shade by the count makes S / A the mean shade: counts 2 and 1 with
            // shades 0.5 and 0.2 give A = 3, S = 1.2, mean 0.4.
            t.S[At(i)] += count * data.ColourLevelOf(j);
        }
    }
    return t;
}

} // namespace BarPlots
