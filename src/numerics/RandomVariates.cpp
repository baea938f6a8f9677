#include "numerics/RandomVariates.h"

#include "platform/Platform.h"

#include <cmath>

namespace Numerics {

namespace {

// Redraws allowed before giving up on a source that keeps returning unusable values. With a
// sound uniform source the chance of needing even a hundred is far below anything observable.
constexpr int kMaxDraws = 1000;

} // namespace

double RndNormal(double mean, double sd)
{
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        const double u = 2.0 * Platform::Rnd() - 1.0;
        const double v = 2.0 * Platform::Rnd() - 1.0;
        const double s = u * u + v * v;
        // Outside the unit circle: draw again. At its centre ln(s)/s has no finite value.
        if (s > 1.0 || s == 0.0) continue;
        return mean + u * (sd * std::sqrt(-2.0 * std::log(s) / s));
    }
    return mean;
}

std::int64_t DiceSum(int n)
{
    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        // A uniform of exactly 0 would throw a 0: draw again.
        double u = Platform::Rnd();
        for (int attempt = 1; u <= 0.0 && attempt < kMaxDraws; ++attempt) u = Platform::Rnd();
        const double face = std::ceil(6.0 * u);
        sum += face < 1.0 ? 1 : face > 6.0 ? 6 : static_cast<std::int64_t>(face);
    }
    return sum;
}

} // namespace Numerics
