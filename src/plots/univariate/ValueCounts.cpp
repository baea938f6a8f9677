/*
 * Pairs values with the data set's counts. KeepCounted drops the values counted 0 and shortens the
 * parallel lists together, CountsOfRows looks up counts for rows already chosen, and the other
 * functions add counts up, overall or by level. A count list holding element 0 alone means that
 * each value counts once, so the functions test its size before using it.
 */
#include "plots/univariate/ValueCounts.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"

using Arrays::At;

namespace Univariate {

double ObservationsOf(const ValueCounts& counts, int n)
{
    if (counts.size() <= 1) return n;
    double total = 0;
    for (int i = 1; i <= n; ++i) total += CountOf(counts, i);
    return total;
}

ValueCounts KeepCounted(const DataModel& data, std::vector<double>& x, std::vector<int>& codes, std::vector<int>& rows,
                        std::vector<double>& levelSizes)
{
    ValueCounts counts{0.0};
    if (!data.Counted()) return counts;
    const int n = UBound(x);
    const bool coded = UBound(codes) >= n && n > 0;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        const int row = i <= UBound(rows) ? rows[At(i)] : 0;
        const double count = data.CountOf(row);
        // Written as a negation so that a NaN count is dropped as well. The level sizes count
        // values here, not observations, so each dropped value takes off one.
        if (!(count > 0)) {
            if (coded) {
                const int level = codes[At(i)];
                if (level >= 1 && level <= UBound(levelSizes)) levelSizes[At(level)] -= 1;
            } else if (UBound(levelSizes) == 1) {
                levelSizes[1] -= 1;
            }
            continue;
        }
        ++kept;
        // The lists are packed in place: kept never passes i, so no element is overwritten before
        // it is read. Counts 2, 0, 3 leave the first and third values, at indexes 1 and 2.
        x[At(kept)] = x[At(i)];
        if (i <= UBound(rows)) rows[At(kept)] = row;
        if (coded) codes[At(kept)] = codes[At(i)];
        counts.push_back(count);
    }
    x.resize(At(kept) + 1);
    rows.resize(At(kept) + 1);
    if (coded) codes.resize(At(kept) + 1);
    return counts;
}

ValueCounts CountsOfRows(const DataModel& data, const std::vector<int>& rows)
{
    ValueCounts counts{0.0};
    if (!data.Counted()) return counts;
    counts.reserve(rows.size());
    // Zero counts stay in, so element i still belongs to rows(i).
    for (int i = 1; i <= UBound(rows); ++i) counts.push_back(data.CountOf(rows[At(i)]));
    return counts;
}

std::vector<double> LevelObservations(const ValueCounts& counts, const std::vector<int>& codes,
                                      const std::vector<double>& levelSizes)
{
    if (counts.size() <= 1) return levelSizes;
    std::vector<double> sizes(levelSizes.size(), 0.0);
    const int n = UBound(counts), levels = UBound(sizes);
    // Without a code for every value, all of them are added to level 1.
    const bool coded = UBound(codes) >= n;
    for (int i = 1; i <= n; ++i) {
        const int level = coded ? codes[At(i)] : 1;
        if (level >= 1 && level <= levels) sizes[At(level)] += counts[At(i)];
    }
    return sizes;
}

} // namespace Univariate
