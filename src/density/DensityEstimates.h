#pragma once
// One-dimensional kernel density estimates on a circular grid, by linear binning and the fast
// Fourier transform.
//
// Algorithm: B. W. Silverman, "Algorithm AS 176: Kernel density estimation using the fast
// Fourier transform", Applied Statistics 31 (1982), 93-99, with the linear binning of
// M. C. Jones and H. W. Lotwick, "On the errors involved in computing the empirical
// characteristic function", Journal of Statistical Computation and Simulation 17 (1983),
// 133-149; see also B. W. Silverman, Density Estimation for Statistics and Data Analysis,
// Chapman & Hall, 1986, section 3.5.
//
// The grid has m points over [min, max], spacing delta = (max - min)/m; element k of a result is
// the estimate at min + k*delta (k = 1..m; element m, at max, is the same point as min). Values
// are densities per data unit: the sum of elements 1..m times delta is 1 when every value lies
// in [min, max). A value that is not finite or lies outside the grid adds nothing.
//
// No estimate: when the interval has zero width or the bandwidth is not finite, the result has
// upper bound 0 (only element 0) instead of m.
#include <string_view>
#include <vector>

namespace Numerics {

// The estimate of data (elements 1..n) with the named kernel at bandwidth h on 256 grid points;
// density is resized to upper bound 256. With counts (elements 1..n, whole numbers of 0 or
// more), value i weighs as counts(i) alike values: the estimate of the data with each value
// repeated its count times, made without repeating them (R: density(x, weights = w / sum(w))
// at that bandwidth). Without (null), each value counts once.
void DensityEstimates(std::string_view kernel, const std::vector<double>& data, double h, double min, double max,
                      std::vector<double>& density, const std::vector<double>* counts = nullptr);

// The same on 128 grid points, working in density itself, for values on a circle (min 0 and
// max 2 pi); an unknown kernel name leaves the binned density unsmoothed. Counts as above.
void DensityEstimatesOriginal(std::string_view kernel, const std::vector<double>& data, double h, double min,
                              double max, std::vector<double>& density, const std::vector<double>* counts = nullptr);

} // namespace Numerics

namespace KernelDensityEstimation {

// Smooths the packed forward transform of m grid values (elements 1..m of transformed, which is
// only read) with the named kernel at bandwidth h, range being the grid's period, and transforms
// back: density is resized to upper bound m and holds the smoothed grid values. An unknown name
// keeps only the zero-frequency term, giving the mean of the grid at every point. No estimate
// (upper bound 0) when m is not a power of two, transformed holds fewer than m values, or h or
// range is zero or not finite, or h is not finite (h = 0 means no smoothing).
void KDE1D(std::string_view kernel, const std::vector<double>& transformed, std::vector<double>& density, int m,
           double h, double range);

} // namespace KernelDensityEstimation
