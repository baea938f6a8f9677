#include "analyses/SignFlipTest.h"

#include "density/FourierTransform.h"
#include "numerics/Arrays.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using Arrays::At;

namespace Inference {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

// The smallest positive gap between two of the absolute deviations, from their sorted
// order; the largest deviation when no two differ.
double LatticeUnit(std::vector<double> sizes, double largest)
{
    std::sort(sizes.begin(), sizes.end());
    double unit = largest;
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        const double gap = sizes[i] - sizes[i - 1];
        if (gap > 0 && gap < unit) unit = gap;
    }
    return unit;
}

// The smallest power of two above x (x positive and finite), exactly.
double PowerOfTwoAbove(double x)
{
    int exponent = 0;
    std::frexp(x, &exponent); // 2^(exponent - 1) <= x < 2^exponent
    return std::ldexp(1.0, exponent);
}

} // namespace

SignFlip SignFlipTest(const std::vector<double>& x, double mu0, Alternative alternative)
{
    return SignFlipTest(Numerics::CountedOnce(x), mu0, alternative);
}

SignFlip SignFlipTest(const Numerics::CountedValues& x, double mu0, Alternative alternative)
{
    SignFlip test;
    const int items = std::min(UBound(x.Values), UBound(x.Counts));
    std::vector<double> sizes;
    sizes.reserve(static_cast<std::size_t>(std::max(items, 0)));
    for (int i = 1; i <= items; ++i) {
        const double w = x.Counts[At(i)];
        test.n += w;
        sizes.push_back(std::abs(x.Values[At(i)] - mu0));
        if (x.Values[At(i)] > mu0) test.S += w * (x.Values[At(i)] - mu0);
    }
    const double largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
    // Every value at mu0: no deviation can take a sign, so the one arrangement is observed.
    if (!(largest > 0)) return test;

    // Repeated sizes leave the smallest gap as it is, so the unit is the expanded values'.
    const double ratio = largest / LatticeUnit(sizes, largest);
    // Deviations in whole units, each with its count; the zero ones contribute a factor 1
    // and are left out.
    std::vector<double> units, unitCounts;
    for (int i = 1; i <= items; ++i) {
        const double w = x.Counts[At(i)];
        const double d = std::abs(std::round(ratio * (x.Values[At(i)] - mu0) / largest));
        test.T += w * d;
        if (x.Values[At(i)] > mu0) test.s += w * d;
        if (d != 0) {
            units.push_back(d);
            unitCounts.push_back(w);
        }
    }
    if (!std::isfinite(2 * test.T)) {
        test.outcome = SignFlip::Outcome::TooLarge;
        return test;
    }
    test.grid = PowerOfTwoAbove(2 * test.T);
    if (test.grid > SignFlip::GridLimit) {
        test.outcome = SignFlip::Outcome::TooLarge;
        return test;
    }

    // The grid holds at most 4096 points and T at most 2047 units from here on.
    const int v = static_cast<int>(test.grid);
    const int T = static_cast<int>(test.T);
    const int s = static_cast<int>(test.s);
    const double phase = (test.T * 2 * Pi) / v;
    const double c = std::cos(phase), sn = std::sin(phase);
    double re = 1, im = 0;
    std::vector<double> grid(At(2 * v + 1), 0.0);
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < v; ++k) {
        const double theta = (k * TwoPi) / v;
        // One factor per observation, in the expanded values' order (a count of c is its
        // factor c times): T, at most 2047 here, bounds the factors' number.
        double F = 1;
        for (std::size_t u = 0; u < units.size(); ++u) {
            const double factor = std::cos(theta * units[u]);
            for (double c = 0; c < unitCounts[u]; ++c) F *= factor;
        }
        grid[At(2 * k + 1)] = re * F;
        grid[At(2 * k + 2)] = im * F;
        const double next = re * c - im * sn;
        im = c * im + re * sn;
        re = next;
    }
    test.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Numerics::Fourier1(grid, v, -1);

    // Value 2j of the transform is v P(sum of plus-signed units = j).
    std::vector<double> q(At(T + 1));
    double total = 0;
    for (int j = 0; j <= T; ++j) {
        q[At(j)] = std::hypot(grid[At(4 * j + 1)], grid[At(4 * j + 2)]);
        total += q[At(j)];
    }
    double upper = 0, lower = 0;
    for (int j = 0; j <= T; ++j) {
        const double probability = q[At(j)] / total;
        if (j >= s) upper += probability;
        if (j <= s) lower += probability;
    }
    switch (alternative) {
    case Alternative::NotEqual: test.p = std::min(2 * std::min(upper, lower), 1.0); break;
    case Alternative::Less: test.p = lower; break;
    case Alternative::Greater: test.p = upper; break;
    }
    return test;
}

std::string SignFlipText(const SignFlip& test)
{
    if (test.outcome == SignFlip::Outcome::TooLarge) return "Data set is too large to calculate exact test.";
    return "n = " + StringRoutines::WholeNumber(test.n) + "\nS = " + StringRoutines::EasySigFigs(test.S) + "\nExact P" +
           Numerics::PValueEquals(test.p) + "\n";
}

std::string SignFlipTiming(const SignFlip& test)
{
    if (test.grid == 0) return {};
    std::string text = StringRoutines::Format(test.grid, "0");
    if (test.outcome == SignFlip::Outcome::Computed) text += " / " + StringRoutines::Format(test.seconds, "0.000");
    return text;
}

} // namespace Inference
