#pragma once
// The numbers of the Chi page: the squared Mahalanobis distance of every plotted observation
// from the mean of the plotted variables, sorted ascending and paired with the chi-square
// quantiles at the plotting positions (r - 0.5)/n for as many degrees of freedom as there
// are plotted variables. While the data set's counts are in force the mean and covariance
// are those of the rows repeated their counts times, and each row, drawn once, is paired
// with the quantile at the middle of its observations' positions among all N of them.
#include <optional>
#include <vector>

class DataModel;
struct StarFields;

namespace Multivariate {

// Lists from index 1, one entry per plotted observation.
struct ChiSquarePoints {
    std::vector<double> Distance{0.0}; // squared distances, ascending
    std::vector<double> Quantile{0.0}; // the quantile paired with Distance(r), ascending
    std::vector<int> Observation{0};   // the sheet row whose distance is Distance(r)
};

// None when nothing is plotted, or when the covariance matrix of the plotted observations
// has no full inverse: no more observations than variables, a variable constant over them,
// or a variable that is a linear function of the others.
std::optional<ChiSquarePoints> ChiSquarePointsOf(const DataModel& data, const StarFields& star);

} // namespace Multivariate
