#pragma once
// What a regression window hands to the residuals dialog: per row of its data window (from 1,
// element 0 ignored) whether the row has a fitted value, the fitted value, the residual and
// (multiple regression only) the leverage, with the fit's residual standard deviation.
#include <vector>

struct ResidualSeries {
    std::vector<bool> Present{false};
    std::vector<double> Fits{0.0};
    std::vector<double> Residuals{0.0};
    std::vector<double> Leverage{0.0}; // empty (element 0 only) when the fit gives none
    double ResidualStandardDeviation = 0.0;
};
