/*
 * Converts between a probability and the statistic that belongs to it for five continuous
 * distributions, chosen by the page in Setting. StatisticFor and ProbabilityOf are the numeric
 * cores, and each has a text function on top that formats its result for display. Probabilities
 * travel with their logarithm, so that a tail too small for a double can still be shown.
 */
#include "demos/ProbabilityConversions.h"

#include "numerics/ContinuousDistributions.h"
#include "numerics/Distributions.h"
#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"
#include "numerics/StudentizedRange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ProbabilityConversions {

using ContinuousPlots::Direction;

namespace {

// The statistic comes back as the upper limit for an interval: p = 0.95 leaves (1 - 0.95) / 2 =
// 0.025 in each tail, whose quantile of -1.96 is negated to 1.96.
double NormalStatistic(double p, Direction direction)
{
    switch (direction) {
    // An upper tail's quantile is the lower tail's negated: 1 - p would round a small p away.
    case Direction::Left: return Numerics::InverseNormal(p);
    case Direction::Right: return -Numerics::InverseNormal(p);
    case Direction::Interval: break;
    }
    return -Numerics::InverseNormal((1 - p) / 2);
}

// The upper tail (or, with `lower`, the lower) of a distribution whose routine takes the
// statistic and a tail choice.
template <class Routine>
Probability Tail(const Routine& routine, bool lower = false)
{
    using Numerics::TailChoice;
    // The second flag of TailChoice asks for the logarithm. It is computed by the routine itself,
    // since the logarithm of a value that has already fallen to 0 would be lost.
    return {routine(TailChoice{lower, false}), routine(TailChoice{lower, true})};
}

Probability NormalProbability(double s, Direction direction)
{
    const auto normal = [s](Numerics::TailChoice tail) { return Numerics::NormalProbability(s, tail); };
    switch (direction) {
    case Direction::Left: return Tail(normal, true);
    case Direction::Right: return Tail(normal);
    case Direction::Interval: break;
    }
    // NormalCumulative gives the upper tail here: s = 1.96 leaves 1 - 2 * 0.025 = 0.95 inside. A
    // negative s makes the difference negative, so it is held at 0, and its logarithm is then
    // minus infinity.
    const double inside = std::max(0.0, 1 - 2 * Numerics::NormalCumulative(s));
    return {inside, std::log(inside)};
}

} // namespace

std::optional<double> StatisticFor(double p, const Setting& setting)
{
    // Written as !(p > 0) so that a NaN is turned away as well, which p <= 0 would let through.
    if (!(p > 0) || p > 1) return std::nullopt;
    double statistic = 0;
    switch (setting.Page) {
    case Distribution::Normal: statistic = NormalStatistic(p, setting.Direction); break;
    case Distribution::Students: statistic = Numerics::StudentsInverse(p, setting.First); break;
    case Distribution::ChiSquare: statistic = Numerics::ChiSquareInverse(p, setting.First); break;
    case Distribution::F: statistic = Numerics::FInverse(p, setting.First, setting.Second); break;
    case Distribution::StudentizedRange:
        statistic = Numerics::StudentizedRangeInverse(p, setting.First, setting.Second);
        break;
    }
    // p = 1 passes the check above but has an infinite quantile on some pages; this is where it
    // becomes "none".
    if (!std::isfinite(statistic)) return std::nullopt;
    return statistic;
}

QString StatisticText(double p, const Setting& setting)
{
    const std::optional<double> statistic = StatisticFor(p, setting);
    if (!statistic) return {};
    const bool three = setting.Page == Distribution::Normal || setting.Page == Distribution::Students;
    // The three parts of each format are for positive, negative and zero values: 1.96 shows as
    // "+1.960" on the normal page, and zero has no sign.
    return QString::fromStdString(StringRoutines::Format(*statistic, three ? "+0.000;-0.000;0.000" : "+0.00;-0.00;0.00"));
}

Probability ProbabilityOf(double s, const Setting& setting)
{
    const double first = setting.First, second = setting.Second;
    Probability p;
    switch (setting.Page) {
    case Distribution::Normal: p = NormalProbability(s, setting.Direction); break;
    case Distribution::Students:
        p = Tail([&](Numerics::TailChoice tail) { return Numerics::StudentsProbability(s, first, tail); });
        break;
    case Distribution::ChiSquare:
        p = Tail([&](Numerics::TailChoice tail) { return Numerics::ChiSquareProbability(s, first, tail); });
        break;
    case Distribution::F:
        p = Tail([&](Numerics::TailChoice tail) { return Numerics::FProbability(s, first, second, tail); });
        break;
    case Distribution::StudentizedRange: {
        // This routine gives no logarithm, so it is taken here. If upper is exactly 1, its
        // logarithm 0 is replaced by the negative number nearest 0 among normal doubles, which
        // keeps the tail distinguishable from a certain one. At s = 0 or below, the logarithm
        // stays as it is.
        const double upper = Numerics::StudentizedRangeCumulative(s, setting.First, setting.Second);
        // Above 0 the tail is below 1 even where the integral's value rounds to it.
        p = {upper, s > 0 ? std::min(std::log(upper), -std::numeric_limits<double>::min()) : std::log(upper)};
        break;
    }
    }
    return p;
}

QString ProbabilityText(double s, const Setting& setting)
{
    const Probability p = ProbabilityOf(s, setting);
    return QString::fromStdString(Numerics::ProbabilityText(p.Value, p.Log));
}

} // namespace ProbabilityConversions
