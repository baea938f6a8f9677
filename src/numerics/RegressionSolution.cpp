/*
 * Sizes a fit's covariance to its parameter count and evaluates quadratic forms in it, through the
 * factor F when a fit left one and from the covariance itself otherwise.
 */
#include "numerics/RegressionSolution.h"

RegressionSolution::RegressionSolution(int parameters) : Covariance(parameters, parameters) {}

bool RegressionSolution::IsAliased(int i) const
{
    return i >= 1 && static_cast<std::size_t>(i) < Aliased.Element.size() && Aliased.Element[static_cast<std::size_t>(i)];
}

double RegressionSolution::QuadraticForm(const std::vector<double>& v) const
{
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    double result = 0.0;
    const Matrix& f = CovarianceFactor;
    // Through the factor the result is a sum of squares, so rounding cannot make it negative.
    if (f.Columns > 0 && f.Rows == Covariance.Rows) {
        for (int k = 1; k <= f.Columns; ++k) {
            double w = 0.0;
            // v.at throws when v does not reach index Rows; element 0 is never read.
            for (int i = 1; i <= f.Rows; ++i) w += f.Cell(i, k) * v.at(at(i));
            result += w * w;
        }
        return result;
    }
    for (int i = 1; i <= Covariance.Rows; ++i) {
        double w = 0.0;
        for (int j = 1; j <= Covariance.Columns; ++j) w += Covariance.Cell(i, j) * v.at(at(j));
        result += v.at(at(i)) * w;
    }
    return result;
}
