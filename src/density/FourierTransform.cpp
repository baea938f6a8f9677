/*
 * Computes Fourier transforms in place on arrays used from index 1, with a complex radix-2
 * transform as the core. The real transform treats n real values as n/2 complex ones, so it needs
 * no second array: forward, it runs the complex transform and then separates the mixed spectra;
 * backward, it recombines them first and runs the complex transform last. Both take their twiddle
 * factors from the same recurrence. The shift helpers stand apart and work on magnitudes in
 * unsigned arithmetic.
 */
#include "density/FourierTransform.h"

#include "density/PowerOfTwo.h"
#include "numerics/Arrays.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Numerics {

namespace {

std::uint32_t Magnitude(int value)
{
    // Negating after the conversion to unsigned avoids signed overflow for the smallest int, whose
    // magnitude does not fit in an int.
    const auto bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0u - bits : bits;
}

// One step of the trigonometric recurrence that turns (wr, wi) into the next twiddle factor.
void AdvanceTwiddle(double& wr, double& wi, double wpr, double wpi)
{
    // The old wr is needed for wi after wr has been overwritten.
    const double t = wr;
    wr = (wr * wpr - wi * wpi) + wr;
    wi = (wi * wpr + t * wpi) + wi;
}

} // namespace

int BitwiseShiftLeft(int value, int count)
{
    if (count <= 0) return value;
    std::uint32_t result = Magnitude(value);
    // Shifting a 32-bit value by 32 or more is undefined in C++, so those counts give 0
    // explicitly.
    result = count >= 32 ? 0u : result << count;
    return static_cast<int>(result);
}

// Rounds towards zero, unlike an arithmetic shift: -5 by 1 takes magnitude 5 to 2 and returns -2,
// not -3.
int BitwiseShiftRight(int value, int count)
{
    if (count <= 0) return value;
    const std::uint32_t magnitude = Magnitude(value);
    const std::uint32_t shifted = count >= 32 ? 0u : magnitude >> count;
    const int result = static_cast<int>(shifted);
    return value < 0 ? -result : result;
}

void Fourier1(std::vector<double>& data, int N, int direction)
{
    const auto complexCount = static_cast<std::size_t>(N);
    if (!KernelDensityEstimation::IsPowerOfTwo(N) || data.size() < 2 * complexCount + 1) return;
    const std::size_t n = 2 * complexCount;
    double* d = data.data();

    // Bit-reversal reordering of the complex pairs.
    std::size_t j = 1;
    // j runs through the bit-reversed positions by adding 1 from the top bit down. For N = 4 it
    // takes the values 1, 5, 3, 7 while i takes 1, 3, 5, 7, so only the pairs at 3 and 5 change
    // places. The test i < j keeps a later step from undoing a swap.
    for (std::size_t i = 1; i <= n; i += 2) {
        if (i < j) {
            std::swap(d[i], d[j]);
            std::swap(d[i + 1], d[j + 1]);
        }
        std::size_t m = complexCount;
        while (m >= 2 && m < j) {
            j -= m;
            m >>= 1;
        }
        j += m;
    }

    // Danielson-Lanczos butterflies, the twiddle factors from the recurrence.
    std::size_t span = 2;
    while (span < n) {
        const std::size_t step = span << 1;
        const double theta = direction * (6.283185307179586 / static_cast<double>(span));
        const double s = std::sin(theta / 2);
        // This equals cos(theta) - 1, written through the half-angle sine because the direct
        // subtraction loses digits when theta is small.
        const double wpr = (-2 * s) * s;
        const double wpi = std::sin(theta);
        double wr = 1;
        double wi = 0;
        for (std::size_t m = 1; m <= span; m += 2) {
            for (std::size_t i = m; i <= n; i += step) {
                const std::size_t k = i + span;
                const double tr = wr * d[k] - wi * d[k + 1];
                const double ti = wr * d[k + 1] + wi * d[k];
                // The lower half is written first because it needs the old d[i] and d[i + 1].
                d[k] = d[i] - tr;
                d[k + 1] = d[i + 1] - ti;
                d[i] = d[i] + tr;
                d[i + 1] = d[i + 1] + ti;
            }
            AdvanceTwiddle(wr, wi, wpr, wpi);
        }
        span = step;
    }
}

void RealFFT(std::vector<double>& data, int direction)
{
    if (UBound(data) < 2) return;
    std::size_t n = static_cast<std::size_t>(UBound(data));
    if (!KernelDensityEstimation::IsPowerOfTwo(static_cast<long long>(n))) {
        std::size_t padded = 1;
        while (padded < n) padded <<= 1;
        data.resize(padded + 1, 0.0); // the new elements are the zeros of the padding
        n = padded;
    }
    double* d = data.data();
    const std::size_t half = n >> 1;
    const double c1 = 0.5;
    double c2;
    double theta = 3.141592653589793 / static_cast<double>(half);
    if (direction == 1) {
        // Adjacent real values already lie where Fourier1 expects real and imaginary parts, so no
        // copying is needed.
        c2 = -0.5;
        Fourier1(data, static_cast<int>(half), 1);
    } else {
        c2 = 0.5;
        theta = -theta;
    }

    // Separate the spectra of the even- and odd-indexed values.
    const double s = std::sin(theta / 2);
    const double wpr = (-2 * s) * s;
    const double wpi = std::sin(theta);
    // The loop starts at frequency 1, so the factor starts one step on from 1; frequency 0 is
    // handled after the loop.
    double wr = 1 + wpr;
    double wi = wpi;
    const std::size_t quarter = n >> 2;
    // Each pass rewrites frequency i - 1 and its mirror together. For n = 8 the single pass uses
    // elements 3, 4 and 7, 8; the middle pair 5, 6 is its own mirror and its value would not
    // change.
    for (std::size_t i = 2; i <= quarter; ++i) {
        const std::size_t i1 = 2 * i - 1;
        const std::size_t i2 = i1 + 1;
        const std::size_t i3 = n + 3 - i2;
        const std::size_t i4 = i3 + 1;
        const double h1r = c1 * (d[i1] + d[i3]);
        const double h1i = c1 * (d[i2] - d[i4]);
        const double h2r = -c2 * (d[i2] + d[i4]);
        const double h2i = c2 * (d[i1] - d[i3]);
        d[i1] = h1r + wr * h2r - wi * h2i;
        d[i2] = h1i + wr * h2i + wi * h2r;
        d[i3] = h1r - wr * h2r + wi * h2i;
        d[i4] = -h1i + wr * h2i + wi * h2r;
        AdvanceTwiddle(wr, wi, wpr, wpi);
    }

    // H_0 and H_(n/2) are both real, so they share the first pair. For n = 2 the values 3, 1
    // become 4, 2, and the inverse gives 0.5 * 6 = 3 and 0.5 * 2 = 1.
    const double h = d[1];
    if (direction == 1) {
        d[1] = h + d[2];
        d[2] = h - d[2];
    } else {
        d[1] = c1 * (h + d[2]);
        d[2] = c1 * (h - d[2]);
        Fourier1(data, static_cast<int>(half), -1);
        const double count = static_cast<double>(n);
        // The unscaled half-length round trip multiplies by n/2, hence the factor 2/n.
        for (std::size_t k = 1; k <= n; ++k) d[k] = (d[k] * 2) / count;
    }
}

} // namespace Numerics
