#pragma once
// Which of a row of means a plot draws when there are more of them than pixel columns: the
// Factors tab (a factor's sorted level means in its slot) and the Effects tab (a mean per
// slot of the main factor) alike. Half a million markers on a few hundred columns would
// only smear the row; the smallest and largest mean of each column, joined, cover what the
// column shows of all of them.
#include <functional>
#include <vector>

namespace Effects {

// Means 1..k stand left to right, mean i at the whole pixel column column(i) (never
// decreasing in i), with the value mean(i). The means drawn, in that order: every one while
// each can have a column of its own (k at most `columns`); past that, of the means sharing a
// column, those of the smallest and the largest finite value (one when they are the same
// mean; none when no value of the column is finite).
std::vector<int> DrawnMeans(int k, int columns, const std::function<double(int)>& column,
                            const std::function<double(int)>& mean);

} // namespace Effects
