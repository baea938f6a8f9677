#pragma once
// Correlations of one variable with several others, each over the rows both have, read in
// place from each variable's values and row marks rather than from gathered pairs. A pair's
// sums are those Correlation takes over its gathered pairs, added in the same row order (a row
// that one of the two lacks adds an exact zero), so each result is the same to the last bit;
// the sums of several pairs are added side by side, so that their additions overlap. The sums
// are the two passes of the textbook method: the means first, then the sums of products of
// deviations from them (for many variables that all count every row, a symmetric rank-one
// update of the cross products per row, as a SYRK forms X'X).
#include <span>
#include <vector>

namespace Numerics {

// A variable's values from index 1 with a mark per row (1 where the row counts, else 0);
// rows 1 .. Rows are read.
struct MarkedValues {
    const double* Values = nullptr;
    const unsigned char* Marks = nullptr;
    int Rows = 0;
};

// The pairs a correlation rests on and its value: Correlation's over them, NaN where it has
// none (fewer than two pairs, or either side constant).
struct PairCorrelation {
    int Pairs = 0;
    double R = 0;
};

// The correlation of x with each of ys, in their order.
std::vector<PairCorrelation> MarkedCorrelations(const MarkedValues& x, std::span<const MarkedValues> ys);

// The correlation of every pair of variables a < b, in the order (0, 1), (0, 2), ...,
// (0, d - 1), (1, 2), ...: the same numbers as MarkedCorrelations of each variable with the
// later ones. Every pair's rows are summed a stretch of rows at a time, so that the stretch
// of every variable is read while it stays in the cache (rowsPerStretch: 0 chooses from the
// number of variables; any other number gives the same results).
std::vector<PairCorrelation> MarkedCorrelationMatrix(std::span<const MarkedValues> variables, int rowsPerStretch = 0);

} // namespace Numerics
