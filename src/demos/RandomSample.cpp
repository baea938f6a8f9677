/*
 * Turns a Settings into numbers: Draw calls Value once per observation, and Value picks the
 * formula by Kind, reading only the fields of that distribution. Pattern takes no part in the
 * drawing; it needs just a standard deviation.
 */
#include "demos/RandomSample.h"

#include "numerics/RandomVariates.h"
#include "numerics/StringRoutines.h"
#include "platform/Platform.h"

#include <cmath>

namespace RandomSample {

namespace {

double UniformSum(const Settings& s)
{
    double value = 0.0;
    for (int term = 0; term < s.Terms; ++term) {
        const double u = Platform::Rnd();
        if (s.Integer) {
            const double a = std::floor(s.Lower), b = std::floor(s.Upper);
            // Both ends can come up: for 1 to 6, u = 0.99 gives 1 + floor(5.94) = 6.
            value += a + std::floor((b - a + 1.0) * u);
        } else {
            value += s.Lower + (s.Upper - s.Lower) * u;
        }
    }
    return value;
}

double Value(const Settings& s)
{
    switch (s.Kind) {
    case Distribution::Normal:
        return Numerics::RndNormal(s.Mean, s.StandardDeviation);
    case Distribution::Uniform:
        return UniformSum(s);
    case Distribution::Exponential:
        // 1 - u lies in (0, 1], so the logarithm is finite.
        return -s.ExponentialMean * std::log(1.0 - Platform::Rnd());
    }
    return 0.0;
}

} // namespace

std::vector<double> Draw(const Settings& settings)
{
    std::vector<double> sample(1, 0.0);
    sample.reserve(static_cast<std::size_t>(settings.Count) + 1);
    for (int i = 1; i <= settings.Count; ++i) sample.push_back(Value(settings));
    return sample;
}

std::string Pattern(double s)
{
    // A zero has no finite logarithm, and a non-finite exponent could not be cast to int.
    if (s == 0.0 || !std::isfinite(s)) return "-0";
    // s = 25 gives e = 1 and so 1 decimal; s = 0.5 gives e = -1 and so 3.
    const double e = std::floor(std::log(s) / std::log(10.0));
    return Numerics::FormatString(static_cast<int>(2.0 - e));
}

} // namespace RandomSample
