#pragma once
// The seventeen numerical summaries of one column of values, as the texts of the rows of a
// summary table, and the layout helpers of that table (column widths, the order of the
// columns of a By variable's levels).
#include "cells/NumberShape.h"

#include <QString>

#include <array>
#include <vector>

namespace Numerics {
struct CountedValues;
}

namespace Stats {

// Row labels of the summary table: row 0 empty, then "n", "Mean", ..., "GM" (rows 1 to 17).
constexpr int SummaryRows = 18;
const std::array<QString, SummaryRows>& SummaryLabels();

// The decimals of a column's location and quantile rows, from its count and standard
// deviation: 3 - ceil(log10(2 s / sqrt(n))), the logarithm taken as ln / ln 10. Without a
// usable spread (one value, equal values, an overflowing one) the count is FallbackDecimals.
constexpr int FallbackDecimals = 2;
int SummaryDecimals(double n, double s);

// The texts of rows 1 to 17 (element 0 unused) for the values in elements 1..n of sorted,
// ascending. A row that the count does not allow, or whose value is undefined (the skewness
// and kurtosis of equal values, the geometric mean of data with a negative value), is empty.
// Counted values give the texts of their expanded array (each value its count times); each
// counted once, the texts of the values themselves, to the last bit.
std::array<QString, SummaryRows> NumericalStats(const Numerics::CountedValues& sorted);
std::array<QString, SummaryRows> NumericalStats(const std::vector<double>& sorted);

// Shapes that the texts of NumericalStats(sorted) fit, each text one of them, from the
// values alone, without writing them: the digits their magnitudes, decimals and rounding
// give, a minus where a value is negative. The mean and the percentiles fit the minimum's
// shape (below 0) or the maximum's; the IQR the range's; the standard error the standard
// deviation's. Unknown where a value is not finite.
std::vector<CellRoom::NumberShape> NumericalStatsShapes(const Numerics::CountedValues& sorted);
std::vector<CellRoom::NumberShape> NumericalStatsShapes(const std::vector<double>& sorted);

// The width text of every column of a table with the given number of level columns:
// max(20, 100 / (levels + 1)) percent.
QString SummaryColumnWidth(int levels);

// The order of the level columns from one key per level (elements 1..k): order(g) is the
// level shown in column g, largest key first, equal keys as the library's descending
// permutation leaves them. Levels without a key (NaN: no values) follow, in level order.
std::vector<int> SummaryColumnOrder(const std::vector<double>& keys);

// The number a level label reads as: its leading number, 0 when it has none.
double LabelNumber(const QString& label);

} // namespace Stats
