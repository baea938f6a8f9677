#include "plot/Axes.h"

#include "numerics/StringRoutines.h"

#include <cmath>

namespace {

// No range that the precision of a double can hold yields more ticks than this; a larger
// count only comes from a range lost in the precision of its bounds.
constexpr double MostTicks = 10000;

bool WholeCount(double v) { return std::isfinite(v) && std::fabs(v) <= 1.0e9; }

} // namespace

namespace Numerics {

void Axes(double min, double max, std::vector<double>& ticks, std::vector<std::string>& labels, int maxTicks)
{
    ticks.clear();
    labels.clear();
    const double range = max - min;
    if (!std::isfinite(min) || !std::isfinite(max) || !(range > 0) || !std::isfinite(range)) return;
    const long long most = maxTicks < 1 ? 1 : maxTicks;

    const double unit = std::pow(10.0, std::floor(std::log(range) / std::log(10.0)));
    const double estimate = std::floor(max / unit) - std::ceil(min / unit);
    if (!(unit > 0) || !WholeCount(estimate)) return;
    long long n = static_cast<long long>(estimate);

    double step = unit;
    if (n < 2 && 5 * n < most) {
        step = unit / 5;
        n = 5 * n;
    } else if (n < 4 && 2 * n <= most) {
        step = unit / 2;
        n = 2 * n;
    }
    while (n > most) { // works on the estimate only, as the count below is not recounted
        step = 2 * step;
        n = (n % 2 == 0) ? n / 2 : (n + 1) / 2;
    }

    const double first = std::ceil(min / step);
    const double count = std::floor(max / step) - first;
    if (!(step > 0) || !std::isfinite(first) || !(count >= 0) || count > MostTicks) return;

    const std::string mask = FormatString(static_cast<int>(-std::floor(std::log(step) / std::log(10.0))));
    const int last = static_cast<int>(count);
    ticks.resize(static_cast<std::size_t>(last) + 1);
    labels.resize(static_cast<std::size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        ticks[i] = (first + i) * step;
        labels[i] = StringRoutines::Format(ticks[i], mask);
    }
}

} // namespace Numerics
