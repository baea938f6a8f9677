#include "plot/Axes.h"

#include "numerics/ShortestDigits.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// No range that the precision of a double can hold yields more ticks than this; a larger
// count only comes from a range lost in the precision of its bounds.
constexpr double MostTicks = 10000;

bool WholeCount(double v) { return std::isfinite(v) && std::fabs(v) <= 1.0e9; }

// Decimals the mask writes at most; a finer step needs the labels below.
constexpr int MaskDecimals = 5;
// Ticks of a fine step all smaller than this are written in scientific form: fixed decimals
// would be mostly leading zeros.
constexpr double SmallestFixed = 1.0e-5;

// A tick of a step finer than the mask writes (10^-decimals its decade), with every figure
// the step needs: `decimals` fixed decimals, or in scientific form (as "2.5e-07") as many
// figures after the point as lie between the tick's decade and the step's.
std::string FineLabel(double tick, int decimals, bool scientific)
{
    if (!scientific) return StringRoutines::Format(tick, "-0." + std::string(static_cast<std::size_t>(decimals), '0'));
    if (tick == 0) return "0";
    const int decade = StringRoutines::ShortestDigits(std::fabs(tick)).Exponent;
    const int figures = std::clamp(decade + decimals, 0, 17);
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, tick, std::chars_format::scientific, figures);
    return std::string(text, written.ptr);
}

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

    const int decimals = static_cast<int>(-std::floor(std::log(step) / std::log(10.0)));
    const std::string mask = FormatString(decimals);
    const int last = static_cast<int>(count);
    ticks.reserve(static_cast<std::size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        const double tick = (first + i) * step;
        // Where the step is finer than the doubles near the range, neighbours round to one
        // double: each is kept once, so no two ticks read the same.
        if (ticks.empty() || tick != ticks.back()) ticks.push_back(tick);
    }
    labels.reserve(ticks.size());
    const bool fine = decimals > MaskDecimals;
    const bool scientific = fine && std::max(std::fabs(ticks.front()), std::fabs(ticks.back())) < SmallestFixed;
    for (const double tick : ticks)
        labels.push_back(fine ? FineLabel(tick, decimals, scientific) : StringRoutines::Format(tick, mask));
}

} // namespace Numerics
