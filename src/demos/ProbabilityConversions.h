#pragma once
// The two conversions of the continuous distribution calculator, as numbers and as texts: a
// probability to the statistic that cuts it off, and a statistic to its probability. Every
// page but the normal one holds upper tails.
#include "demos/ContinuousPlots.h"

#include <QString>

#include <optional>

namespace ProbabilityConversions {

enum class Distribution { Normal, Students, ChiSquare, F, StudentizedRange };

// What a conversion reads besides the number: the page, the normal page's direction and
// the page's degrees of freedom (First for t, chi-square, the F numerator and the
// studentized range; Second for the F denominator and the number of groups).
struct Setting {
    Distribution Page = Distribution::Normal;
    ContinuousPlots::Direction Direction = ContinuousPlots::Direction::Right;
    int First = 1;
    int Second = 2;
};

// The statistic for probability p; none for a p outside 0 < p <= 1 and for a p whose
// statistic is not finite (p = 1 on the normal and t pages).
std::optional<double> StatisticFor(double p, const Setting& setting);
// It signed, with three decimals on the normal and t pages and two on the others; empty
// where there is none.
QString StatisticText(double p, const Setting& setting);

// A probability and its natural logarithm, which carries a tail below the smallest double.
struct Probability {
    double Value = 0;
    double Log = 0;
};
// The probability of statistic s. A central interval of a negative width holds nothing: 0.
Probability ProbabilityOf(double s, const Setting& setting);
// It as Numerics::ProbabilityText shows it: four decimals, a small tail in significant
// digits (P(Z > 5) is 2.867e-07), one that rounds to 1 as "> 0.9999".
QString ProbabilityText(double s, const Setting& setting);

} // namespace ProbabilityConversions
