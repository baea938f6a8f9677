#pragma once
// The seven smoothing kernels of the one-dimensional density estimates, by name, with their
// Fourier transforms and equivalent-bandwidth factors.
#include <optional>
#include <string_view>
#include <vector>

namespace KernelDensityEstimation {

enum class Kernel { Gaussian, Uniform, Triangle, Biweight, Triweight, Epanechnikov, Cosine };

// The kernel of a name ("Gaussian", "Uniform", "Triangle", "Biweight", "Triweight",
// "Epanechnikov", "Cosine"); none for any other name.
std::optional<Kernel> KernelByName(std::string_view name);

// The Fourier transform phi(u) of the kernel of unit mass, u = bandwidth * angular frequency.
// At the removable singularities (u = 0 for all but the Gaussian, |u| = pi/2 for the Cosine) it
// takes the limit value.
double KernelTransform(Kernel kernel, double u);

// The factor by which a bandwidth is multiplied so that the kernel smooths about as much as the
// Gaussian one at the same setting; 1 for "Gaussian" and for any name that is not a kernel.
double KernelEquivalence(std::string_view kernel);

// Multiplies elements 2..m of a packed spectrum of m grid values over a period `range` by the
// kernel's transform at bandwidth h; element 1 (zero frequency) keeps its value. An array
// shorter than m + 1 elements is left as it is.
void SmoothPackedSpectrum(Kernel kernel, std::vector<double>& spectrum, int m, double h, double range);

} // namespace KernelDensityEstimation
