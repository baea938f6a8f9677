#pragma once
// The order in which the dot and box plots show the levels of the split variable.
#include <vector>

class DataModel;

namespace Univariate {

// The level shown at each place 1..n: the levels by ascending key (descending when reversed;
// ties as the program's sort leaves them). A level without a key (not a number: no values)
// comes last, first when reversed.
std::vector<int> BandOrder(std::vector<double> keys, bool reverse);

// The level shown at each place 1 .. n of split variable `split`: in level order where the
// user chose it (Edit > Order), reversed when asked; else as `keys` order them (BandOrder).
// n is the upper bound of `keys`.
std::vector<int> SplitOrder(const DataModel& data, int split, std::vector<double> keys, bool reverse);

// The mean of the untransformed values of numeric variable `variable` in each level of
// categorical variable `split` (present, inside the slice), in one pass over the rows; not a
// number for a level without values.
// Each row weighs as its count of observations when the data set names counts.
std::vector<double> LevelMeans(const DataModel& data, int variable, int split);

// The keys by which split levels are ordered: the numbers their labels read when the split
// variable is also numeric (`numericSplit`), else the levels' means (LevelMeans).
std::vector<double> LevelKeys(const DataModel& data, int variable, int split, bool numericSplit);

} // namespace Univariate
