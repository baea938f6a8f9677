#pragma once
// One-dimensional k-means: the means of a partition of numbers into k groups, and the lookup
// of the nearest mean.
#include <vector>

class Clustering {
public:
    // Element i is the mean of group i (from index 1; element 0 is ignored). An empty group's
    // mean is NaN and is never chosen by Category after position 1.
    std::vector<double> Means = std::vector<double>(1, 0.0);

    // Resizes Means to the size of the argument and copies elements 1..n.
    void CopyMeans(const std::vector<double>& means);
    // The index of the mean nearest to x (the lowest index among equal distances); 0 when
    // there are no means.
    int Category(double x) const;
};

namespace Numerics {

// Lloyd's algorithm on the line with exactly five passes, starting from the centres of k equal
// slices of the range of values (from index 1; read only). Needs at least one value and
// k >= 1: otherwise every mean is NaN (no values) or there are none (k <= 0). With counts
// (elements 1..n, whole numbers of 0 or more) value i weighs as counts(i) alike values, a
// value counted 0 outside the range too: the clustering of the values repeated their counts.
Clustering KMeans(const std::vector<double>& values, int k, const std::vector<double>* counts = nullptr);

} // namespace Numerics
