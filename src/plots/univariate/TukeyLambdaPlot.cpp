/*
 * Draws sorted values against Tukey-lambda quantiles and writes lambda and the correlation as
 * texts. The slider position becomes lambda, which sets the quantile axis from the largest group;
 * each group is then drawn as a joined line with its points. The correlation is worked out only
 * for an unsplit drawing, from a list of quantiles when each value counts once and otherwise by
 * streaming through the observations, which a stop flag can end early.
 */
#include "plots/univariate/TukeyLambdaPlot.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/StopFlag.h"
#include "plot/PlotClass.h"
#include "plots/univariate/QuantileGroups.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Univariate {

namespace {

// A number with exactly `decimals` decimals, without the sign of a negative zero.
QString Fixed(double v, int decimals)
{
    QString text = QString::number(v, 'f', decimals);
    // Only a text whose digits are all zero loses its minus: -0.004 to two decimals prints as
    // -0.00 and becomes 0.00, while -0.05 keeps its sign.
    if (text.startsWith(u'-') && text.mid(1).remove(u'0').remove(u'.').isEmpty()) text.remove(0, 1);
    return text;
}

} // namespace

// Position 40 gives -0.05 and 41 gives 0.05, so the scale steps over 0; the ends 1 and 80 give -2
// and 2.
double LambdaOf(double slider) { return slider < 41 ? slider / 20 - 2.05 : slider / 20 - 2; }

double TukeysLambda(double lambda, double p)
{
    // At 0 the quotient below would be 0/0, and very close to it the difference of two powers near
    // 1 loses its digits. Both forms need p strictly between 0 and 1 to stay finite for every
    // lambda.
    if (std::fabs(lambda) < 1e-9) return std::log(p / (1 - p));
    return (std::pow(p, lambda) - std::pow(1 - p, lambda)) / lambda;
}

double TukeyCorrelation(const std::vector<double>& sorted, double lambda)
{
    const int n = UBound(sorted);
    std::vector<double> q(sorted.size(), 0.0);
    // The half step keeps p off 0 and 1: four values stand at 0.125, 0.375, 0.625 and 0.875.
    for (int k = 1; k <= n; ++k) q[At(k)] = TukeysLambda(lambda, (k - 0.5) / n);
    return Numerics::Correlation(sorted, q);
}

double TukeyCorrelation(const Numerics::CountedValues& sorted, double lambda, const std::atomic<bool>* stop)
{
    const int n = UBound(sorted.Values);
    const double total = Numerics::Total(sorted);
    // Each observation's quantile in turn, k = 1..N across the runs, handed with its value;
    // false when stopped part way.
    constexpr double lookEvery = 1 << 22;
    // Both passes run through this, so they meet the same quantiles in the same order. The
    // position k is a double because the counts may add up to more than an int holds, and the flag
    // is looked at only once in 4194304 observations to keep the loop quick.
    auto eachObservation = [&](auto take) {
        double k = 0, nextLook = lookEvery;
        for (int i = 1; i <= n; ++i)
            for (double j = 0; j < sorted.Counts[At(i)]; ++j) {
                k += 1;
                take(sorted.Values[At(i)], TukeysLambda(lambda, (k - 0.5) / total));
                if (k >= nextLook) {
                    if (Numerics::Stopped(stop)) return false;
                    nextLook += lookEvery;
                }
            }
        return true;
    };
    double sq = 0;
    if (!eachObservation([&](double, double q) { sq += q; })) return std::nan("");
    const double mx = Numerics::CountedMean(sorted), mq = sq / total;
    double sxq = 0, sxx = 0, sqq = 0;
    if (!eachObservation([&](double x, double q) {
            sxq += (x - mx) * (q - mq);
            sxx += (x - mx) * (x - mx);
            sqq += (q - mq) * (q - mq);
        }))
        return std::nan("");
    // When either centred sum of squares is 0 this is 0/0, a NaN, which the drawing shows as a
    // bare "r = ".
    return sxq / std::sqrt(sxx * sqq);
}

TukeyTexts DrawTukeysLambda(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                            const std::vector<int>& rows, const std::vector<int>& codes,
                            const std::vector<double>& counts, int split,
                            const QString& label, double slider, bool horizontal, bool groupColours,
                            const std::atomic<bool>* stop)
{
    const double lambda = LambdaOf(slider);
    TukeyTexts texts;
    texts.Lambda = QStringLiteral("λ = ") + Fixed(lambda, 2);
    plot.Left = 10;
    double largest = 0;
    for (int k = 1; k <= UBound(counts); ++k) largest = std::max(largest, counts[At(k)]);
    // No values: nothing to divide by. One value alone takes the positions of two.
    if (largest < 1 || UBound(x) < 1) return texts;
    // The largest group reaches furthest into the tails, so its end positions set an axis that
    // holds the smaller groups too. Ten observations span p from 0.05 to 0.95; a single one gets
    // 0.25 to 0.75, as its own position 0.5 alone would leave the axis no width.
    const double v = std::max(largest, 2.0);
    const double qlo = TukeysLambda(lambda, 0.5 / v), qhi = TukeysLambda(lambda, (v - 0.5) / v);
    const double lo = Numerics::Minimum(x), hi = Numerics::Maximum(x);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return texts;
    const bool swap = !horizontal;
    WriteTogetherNote(plot, data, split);
    if (horizontal) {
        plot.Xmin = lo;
        plot.Xmax = hi;
        plot.Ymin = qlo;
        plot.Ymax = qhi;
        plot.HorizontalAxis(label);
    } else {
        plot.Ymin = lo;
        plot.Ymax = hi;
        plot.Xmin = qlo;
        plot.Xmax = qhi;
        plot.VerticalAxis(label);
    }
    const bool coloured = split > 0 && groupColours;
    double r = 0;
    ForEachGroup(data, x, rows, codes, split, [&](const SortedGroup& group, int level) {
        const int n = group.Count();
        const std::vector<double>& values = group.Values;
        const std::vector<double> positions = group.PlottingPositions();
        // A value counted 0 beyond the extreme observations stands at the extreme's quantile.
        const double first = 0.5 / std::max(group.Observations(), 1.0), last = 1 - first;
        // With 20 observations in the group p is held within 0.025 to 0.975, which also keeps the
        // quantile inside the axis range set above.
        auto q = [&](int k) { return TukeysLambda(lambda, std::clamp(positions[At(k)], first, last)); };
        plot.SetColour(LineColour(coloured, level));
        JoinPoints(plot, n, swap, [&](int k) { return std::pair{values[At(k)], q(k)}; });
        for (int k = 1; k <= n; ++k) {
            plot.CurrentObservation = group.Observation[At(k)];
            if (plot.PointSize > 0) plot.DrawColourPointSwap(values[At(k)], q(k), swap);
        }
        // A stopped correlation comes back as NaN and so ends as the same text as an undefined
        // one.
        if (split <= 0) r = group.Counts.size() <= 1 ? TukeyCorrelation(values, lambda) : TukeyCorrelation(group.Counted(), lambda, stop);
    });
    if (split <= 0) texts.R = std::isfinite(r) ? QStringLiteral("r = ") + Fixed(r, 4) : QStringLiteral("r = ");
    return texts;
}

} // namespace Univariate
