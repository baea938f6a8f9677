/*
 * Tallies rows, or sums a numeric variable, per level of a categorical variable in one pass over
 * the observations; the most frequent level is then picked from such a tally.
 */
#include "model/GroupCounts.h"

#include "model/DataModel.h"

#include "numerics/Arrays.h"

namespace Numerics {

// With v below 1 rows are counted, otherwise v's present values are added. Slot 0 stays zero; an
// unknown g leaves only that slot.
void GroupCounts(const DataModel& data, int g, int v, std::vector<double>& counts, RowWeight weight)
{
    const bool known = g >= 1 && g <= UBound(data.Groups()) && g <= UBound(data.Code());
    const int levels = known ? data.Groups()[static_cast<std::size_t>(g)] : 0;
    counts.assign(static_cast<std::size_t>(levels) + 1, 0.0);
    if (!known) return;
    const bool summing = v >= 1;
    if (summing && v > UBound(data.Present())) return;
    const auto& codes = data.Code()[static_cast<std::size_t>(g)];
    const bool counted = weight == RowWeight::Counted && data.Counted();
    for (int j = 1; j <= data.Observations(); ++j) {
        const std::size_t at = static_cast<std::size_t>(j);
        const int k = codes[at];
        // Code is 0 exactly for an empty cell or an observation outside the slice.
        if (k < 1 || k > levels) continue;
        if (!counted) {
            if (!summing) {
                counts[static_cast<std::size_t>(k)] += 1.0;
            } else if (data.Present()[static_cast<std::size_t>(v)][at]) {
                counts[static_cast<std::size_t>(k)] += data.Continuous()[static_cast<std::size_t>(v)][at];
            }
            continue;
        }
        // A row with count 3 and value 2.5 adds 7.5; a zero count is skipped, as 0 times infinity
        // would give NaN.
        const double n = data.CountOf(j);
        if (!summing) counts[static_cast<std::size_t>(k)] += n;
        else if (n != 0.0 && data.Present()[static_cast<std::size_t>(v)][at])
            counts[static_cast<std::size_t>(k)] += n * data.Continuous()[static_cast<std::size_t>(v)][at];
    }
}

int MostFrequentLevel(const DataModel& data, int g, RowWeight weight)
{
    std::vector<double> counts;
    GroupCounts(data, g, 0, counts, weight);
    int most = 0;
    // The strict comparison gives ties to the lowest level: tallies 4, 7, 7 yield 2. With none
    // above zero the result stays 0.
    for (int k = 1; k <= UBound(counts); ++k)
        if (counts[static_cast<std::size_t>(k)] > (most > 0 ? counts[static_cast<std::size_t>(most)] : 0.0)) most = k;
    return most;
}

} // namespace Numerics
