#include "density/Kernels.h"

#include "numerics/TextEquality.h"

#include <array>
#include <cmath>
#include <utility>

namespace KernelDensityEstimation {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

struct KernelEntry {
    std::string_view Name;
    Kernel Id;
    double Equivalence;
};

constexpr std::array<KernelEntry, 7> KernelTable{{
    {"Gaussian", Kernel::Gaussian, 1},
    {"Uniform", Kernel::Uniform, 1.74},
    {"Triangle", Kernel::Triangle, 2.432},
    {"Biweight", Kernel::Biweight, 2.623},
    {"Triweight", Kernel::Triweight, 2.978},
    {"Epanechnikov", Kernel::Epanechnikov, 2.214},
    {"Cosine", Kernel::Cosine, 2.275},
}};

// Near |u| = pi/2 the Cosine transform's numerator and denominator both vanish and the formula
// loses its digits to cancellation. Within this relative width of the zero of the denominator the
// limit value pi/4 is the better answer (both errors are then about 1e-8).
constexpr double CosineSingularityWidth = 1e-8;

double CosineTransform(double u)
{
    static const double p = std::pow(Pi, 2);
    const double denominator = p - 4 * std::pow(u, 2);
    if (std::fabs(denominator) < CosineSingularityWidth * p) return Pi / 4;
    return (p * std::cos(u)) / denominator;
}

// Below this |u| the closed forms of the polynomial kernels' transforms lose their digits to
// cancellation (the Triweight's numerator is of order u^7 against terms of order u, so at
// u = 0.001 nothing is left); there the transform is summed from the kernel's even moments,
// phi(u) = sum over j of (-1)^j m(2j) u^2j / (2j)!, which converges fast for |u| < 2.
constexpr double MomentSeriesBelow = 2;

template <class Moment>
double MomentSeries(double u, const Moment& moment)
{
    double sum = 0, power = 1; // u^2j / (2j)!
    for (int j = 0; j < 60; ++j) {
        const double term = (j % 2 == 0 ? 1 : -1) * moment(j) * power;
        const double next = sum + term;
        if (next == sum && j > 0) break;
        sum = next;
        power *= u * u / ((2.0 * j + 1) * (2.0 * j + 2));
    }
    return sum;
}

// The even moments m(2j) of each kernel on its support, as sums over its polynomial's terms.
double PolynomialKernelTransform(Kernel kernel, double u)
{
    switch (kernel) {
    case Kernel::Triangle: // 1 - |x| on [-1, 1]
        return MomentSeries(u, [](int j) { return 2 * (1 / (2.0 * j + 1) - 1 / (2.0 * j + 2)); });
    case Kernel::Biweight: // 15/16 (1 - x^2)^2 on [-1, 1]
        return MomentSeries(u, [](int j) { return 15.0 / 8 * (1 / (2.0 * j + 1) - 2 / (2.0 * j + 3) + 1 / (2.0 * j + 5)); });
    case Kernel::Triweight: // 35/32 (1 - x^2)^3 on [-1, 1]
        return MomentSeries(u, [](int j) {
            return 35.0 / 16 * (1 / (2.0 * j + 1) - 3 / (2.0 * j + 3) + 3 / (2.0 * j + 5) - 1 / (2.0 * j + 7));
        });
    case Kernel::Epanechnikov: // 3/(4 sqrt 5) (1 - x^2/5) on [-sqrt 5, sqrt 5]
        return MomentSeries(u, [](int j) { return std::pow(5.0, j) * 1.5 * (1 / (2.0 * j + 1) - 1 / (2.0 * j + 3)); });
    default:
        return 1;
    }
}

} // namespace

std::optional<Kernel> KernelByName(std::string_view name)
{
    for (const KernelEntry& entry : KernelTable)
        if (Text::Equals(name, entry.Name)) return entry.Id;
    return std::nullopt;
}

double KernelEquivalence(std::string_view kernel)
{
    const std::optional<Kernel> id = KernelByName(kernel);
    return id ? KernelTable[static_cast<std::size_t>(*id)].Equivalence : 1.0;
}

double KernelTransform(Kernel kernel, double u)
{
    if (kernel == Kernel::Gaussian) return std::exp(-std::pow(u, 2) / 2);
    if (u == 0) return 1; // every kernel has unit mass
    if (std::fabs(u) < MomentSeriesBelow &&
        (kernel == Kernel::Triangle || kernel == Kernel::Biweight || kernel == Kernel::Triweight ||
         kernel == Kernel::Epanechnikov))
        return PolynomialKernelTransform(kernel, u);
    switch (kernel) {
    case Kernel::Uniform:
        return std::sin(u) / u;
    case Kernel::Triangle:
        return (2 - 2 * std::cos(u)) / std::pow(u, 2);
    case Kernel::Biweight:
        return -(15 * (3 * u * std::cos(u) + (std::pow(u, 2) - 3) * std::sin(u))) / std::pow(u, 5);
    case Kernel::Triweight:
        return (105 * ((u * (std::pow(u, 2) - 15)) * std::cos(u) + (3 * (5 - 2 * std::pow(u, 2))) * std::sin(u)))
               / std::pow(u, 7);
    case Kernel::Epanechnikov: {
        static const double s = std::sqrt(5.0);
        return (3 * (s * std::sin(s * u) - (5 * u) * std::cos(s * u))) / (25 * std::pow(u, 3));
    }
    case Kernel::Cosine:
        return CosineTransform(u);
    case Kernel::Gaussian:
        break;
    }
    return 1;
}

void SmoothPackedSpectrum(Kernel kernel, std::vector<double>& spectrum, int m, double h, double range)
{
    if (m < 2 || static_cast<long long>(spectrum.size()) <= m) return;
    // Elements 2k + 1 and 2k + 2 hold frequency k; element 2 the Nyquist frequency m/2.
    for (int k = 1; 2 * k + 2 <= m; ++k) {
        const double omega = TwoPi * k / range;
        const double factor = KernelTransform(kernel, h * omega);
        spectrum[static_cast<std::size_t>(2 * k + 1)] *= factor;
        spectrum[static_cast<std::size_t>(2 * k + 2)] *= factor;
    }
    const double nyquist = TwoPi * (m / 2) / range;
    spectrum[2] *= KernelTransform(kernel, h * nyquist);
}

} // namespace KernelDensityEstimation
