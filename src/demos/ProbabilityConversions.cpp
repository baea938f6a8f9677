#include "demos/ProbabilityConversions.h"

#include "numerics/ContinuousDistributions.h"
#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"
#include "numerics/StudentizedRange.h"

#include <algorithm>
#include <cmath>

namespace ProbabilityConversions {

using ContinuousPlots::Direction;

namespace {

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

double NormalProbability(double s, Direction direction)
{
    const double upper = Numerics::NormalCumulative(s);
    switch (direction) {
    case Direction::Left: return Numerics::ALNORM(s, false);
    case Direction::Right: return upper;
    case Direction::Interval: break;
    }
    return std::max(0.0, 1 - 2 * upper);
}

} // namespace

QString StatisticText(double p, const Setting& setting)
{
    if (!(p > 0) || p > 1) return {};
    double statistic = 0;
    const char* pattern = "+0.00;-0.00;0.00";
    switch (setting.Page) {
    case Distribution::Normal:
        statistic = NormalStatistic(p, setting.Direction);
        pattern = "+0.000;-0.000;0.000";
        break;
    case Distribution::Students:
        statistic = Numerics::StudentsInverse(p, setting.First);
        pattern = "+0.000;-0.000;0.000";
        break;
    case Distribution::ChiSquare: statistic = Numerics::ChiSquareInverse(p, setting.First); break;
    case Distribution::F: statistic = Numerics::FInverse(p, setting.First, setting.Second); break;
    case Distribution::StudentizedRange:
        statistic = Numerics::StudentizedRangeInverse(p, setting.First, setting.Second);
        break;
    }
    if (!std::isfinite(statistic)) return {};
    return QString::fromStdString(StringRoutines::Format(statistic, pattern));
}

QString ProbabilityText(double s, const Setting& setting)
{
    double p = 0;
    switch (setting.Page) {
    case Distribution::Normal: p = NormalProbability(s, setting.Direction); break;
    case Distribution::Students:
        p = s < 0 ? 1 - Numerics::StudentsCumulative(-s, setting.First) : Numerics::StudentsCumulative(s, setting.First);
        break;
    case Distribution::ChiSquare: p = Numerics::ChiSquareCumulative(s, setting.First); break;
    case Distribution::F: p = Numerics::FCumulative(s, setting.First, setting.Second); break;
    case Distribution::StudentizedRange:
        p = Numerics::StudentizedRangeCumulative(s, setting.First, setting.Second);
        break;
    }
    return QString::fromStdString(Numerics::PValue(p));
}

} // namespace ProbabilityConversions
