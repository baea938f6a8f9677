#pragma once
// The grid of round split values over a numeric variable's range, and the counts at or
// above a split and below it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SplitGrid {

struct Grid {
    std::int64_t Left = 0;  // grid index of the lowest split value
    std::int64_t Right = 0; // grid index of the highest
    double Step = 1;        // grid index k stands for k * Step, exact in decimals
    std::string Mask;       // the number mask the split values are shown in
    // A variable whose values are all equal is offered the single split at their value.
    std::optional<double> Single;

    std::int64_t Count() const { return Right - Left; }
    // The split value at slider position v (0 .. Count()).
    double Value(std::int64_t v) const;
    std::string Text(std::int64_t v) const;
};

// The grid over the values x (from index 1): a step of 1, 2 or 5 times a power of ten
// giving at least 50 intervals from at or below the smallest value to at or above the
// largest. None for no values, and for a range that overflows or whose grid indices do not
// fit in 62 bits.
std::optional<Grid> Points(const std::vector<double>& x);

struct Counts {
    int High = 0; // values at or above the split
    int Low = 0;
    // The shares in percent, each rounded to a whole number and shown with one decimal.
    std::string HighPercent() const;
    std::string LowPercent() const;
};
Counts Count(const std::vector<double>& x, double split);

} // namespace SplitGrid
