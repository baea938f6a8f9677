#pragma once
// The counts of a univariate drawing's values: with the data set's counts in force, each
// extracted value stands for its row's count of alike observations, and a row counted 0
// for none, so it is left out before anything is drawn; without, each value counts once.
// The figures drawn from them (bar heights, densities, quartiles) are then those of the
// table with each row repeated its count times, found without repeating any.
#include <cstddef>
#include <vector>

class DataModel;

namespace Univariate {

// Element i the count of value i, from index 1; element 0 alone while each value counts once.
using ValueCounts = std::vector<double>;

// Value i's count: 1 while each value counts once.
inline double CountOf(const ValueCounts& counts, int i)
{
    return counts.size() > 1 && i >= 1 && static_cast<std::size_t>(i) < counts.size() ? counts[static_cast<std::size_t>(i)]
                                                                                        : 1.0;
}

// The observations n values stand for: the sum of their counts, or n.
double ObservationsOf(const ValueCounts& counts, int n);

// The counts of the values x(1..n) from observations rows(i) when the data set names counts,
// leaving out those counted 0 (with their codes(i) when codes holds them, and one from the
// size of their level in levelSizes); element 0 alone when it names none.
ValueCounts KeepCounted(const DataModel& data, std::vector<double>& x, std::vector<int>& codes, std::vector<int>& rows,
                        std::vector<double>& levelSizes);

// The counts of values whose observations are rows(1..n): element 0 alone when the data set
// names none.
ValueCounts CountsOfRows(const DataModel& data, const std::vector<int>& rows);

// The observations of each level of levelSizes (one element for values unsplit, else
// codes(i) the level of value i): the sum of its values' counts; levelSizes itself while
// each value counts once.
std::vector<double> LevelObservations(const ValueCounts& counts, const std::vector<int>& codes,
                                      const std::vector<double>& levelSizes);

} // namespace Univariate
