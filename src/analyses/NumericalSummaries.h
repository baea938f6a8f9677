#pragma once
// The seventeen numerical summaries of one column of values, as the texts of the rows of a
// summary table, and the layout helpers of that table (column widths, the order of the
// columns of a By variable's levels).
#include "cells/NumberShape.h"

#include <QString>

#include <array>
#include <optional>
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

// The summaries in numbers, no text: what NumericalStats writes. A summary the count does
// not allow, or whose value is undefined (the skewness and kurtosis of equal values, the
// geometric mean of data with a negative value), is none; with no value, all but N are.
struct NumericalSummary {
    double N = 0;
    std::optional<double> Mean;
    std::optional<double> StDev, StError, SSQ; // from two values
    std::optional<double> Skewness;            // from three values not all equal
    std::optional<double> Kurtosis;            // from four values not all equal
    std::optional<double> Median, Q1, Q3, IQR, Min, Max, Range, P2_5, P97_5;
    std::optional<double> GM;
    // The standard deviation the decimals follow: 0 for equal values.
    double Spread = 0;
    bool Equal = false; // every value the same
};
// The summaries of the values in elements 1..n of sorted, ascending. Counted values give
// those of their expanded array (each value its count times); each counted once, those of
// the values themselves, to the last bit.
NumericalSummary SummaryOf(const Numerics::CountedValues& sorted);

// The texts of rows 1 to 17 (element 0 unused); a summary that is none is empty.
std::array<QString, SummaryRows> NumericalStats(const NumericalSummary& summary);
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
