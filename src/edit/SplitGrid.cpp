#include "edit/SplitGrid.h"

#include "numerics/Arrays.h"
#include "numerics/StringRoutines.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

using Arrays::At;

namespace SplitGrid {

double Grid::Value(std::int64_t v) const
{
    return Single ? *Single : static_cast<double>(v + Left) * Step;
}

std::string Grid::Text(std::int64_t v) const { return StringRoutines::Format(Value(v), Mask); }

namespace {

// Grid indices stay well inside 64 bits, so Right - Left and the slider positions do too.
constexpr double kIndexLimit = 4611686018427387904.0; // 2^62

bool Fits(double index) { return std::isfinite(index) && std::fabs(index) < kIndexLimit; }

// The fewest decimals (up to five) that show x as it is; the text read back as the mask
// wrote it, with a point whatever the locale.
int DecimalsShowing(double x)
{
    for (int d = 0; d < 5; ++d) {
        const std::string text = StringRoutines::Format(x, Numerics::FormatString(d));
        double shown = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), shown);
        if (read.ec == std::errc() && shown == x) return d;
    }
    return 5;
}

std::optional<Grid> SingleSplit(double value)
{
    Grid grid;
    grid.Single = value;
    grid.Mask = Numerics::FormatString(DecimalsShowing(value));
    return grid;
}

} // namespace

std::optional<Grid> Points(const std::vector<double>& x)
{
    if (UBound(x) < 1) return std::nullopt;
    double lo = x[1];
    double hi = x[1];
    for (int i = 2; i <= UBound(x); ++i) {
        if (x[At(i)] < lo) lo = x[At(i)];
        else if (x[At(i)] > hi) hi = x[At(i)];
    }
    if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    if (hi == lo) return SingleSplit(lo);
    const double range = hi - lo;
    if (!std::isfinite(range)) return std::nullopt;

    double step = std::pow(10.0, std::floor(std::log(range) / std::log(10.0)));
    auto intervals = [&] { return std::ceil(hi / step) - std::floor(lo / step); };
    // Each refinement at least doubles the intervals, which start at one or more, so each
    // loop ends within a few rounds; an index that outgrows the limit ends them all.
    for (const double factor : {10.0, 5.0, 2.0}) {
        while (factor * intervals() < 100) {
            step /= factor;
            if (!Fits(hi / step) || !Fits(lo / step)) return std::nullopt;
        }
    }
    if (!Fits(hi / step) || !Fits(lo / step)) return std::nullopt;
    Grid grid;
    grid.Left = static_cast<std::int64_t>(std::floor(lo / step));
    grid.Right = static_cast<std::int64_t>(std::ceil(hi / step));
    grid.Step = step;
    grid.Mask = Numerics::FormatString(static_cast<int>(-std::floor(std::log(step) / std::log(10.0))));
    return grid;
}

std::string Counts::HighPercent() const
{
    const int n = High + Low;
    return StringRoutines::Format(std::round(100.0 * High / n), "0.0") + "%";
}

std::string Counts::LowPercent() const
{
    const int n = High + Low;
    return StringRoutines::Format(std::round(100.0 - 100.0 * High / n), "0.0") + "%";
}

Counts Count(const std::vector<double>& x, double split)
{
    Counts counts;
    for (int i = 1; i <= UBound(x); ++i) {
        if (x[At(i)] >= split) ++counts.High;
        else ++counts.Low;
    }
    return counts;
}

} // namespace SplitGrid
