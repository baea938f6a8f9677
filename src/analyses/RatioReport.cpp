/*
 * Computes an odds ratio or relative risk from a two-by-two table and writes it as report lines.
 * Estimated picks the formula and orientation, RatioOf adds the log-scale figures where a
 * logarithm exists, and RatioText formats the result without recomputing it.
 */
#include "analyses/RatioReport.h"

#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"

#include <cmath>

namespace TwoWay {

namespace {

using Estimate = RatioEstimate;

// For cells 10, 20, 5, 40 the ratio is 400 / 100 = 4 for the first event and 0.25 for the second.
// The standard error is the same for both, since swapping the event only changes the logarithm's
// sign.
Estimate OddsRatio(const TwoByTwo& t, bool eventFirst)
{
    const double a = t.A, b = t.B, c = t.C, d = t.D;
    const double ratio = eventFirst ? (a * d) / (c * b) : (b * c) / (d * a);
    const bool zero = a == 0 || b == 0 || c == 0 || d == 0;
    const double error = zero ? std::sqrt(1 / (a + 0.5) + 1 / (c + 0.5) + 1 / (b + 0.5) + 1 / (d + 0.5))
                              : std::sqrt(1 / a + 1 / c + 1 / b + 1 / d);
    return {ratio, error};
}

// Cells a, b form one group and c, d the other: 10, 20, 5, 40 give (10 / 30) / (5 / 45) = 3. Each
// error term such as (b / a) / (a + b) equals 1 / a - 1 / (a + b).
Estimate RelativeRisk(const TwoByTwo& t, bool eventFirst)
{
    const double a = t.A, b = t.B, c = t.C, d = t.D;
    if (eventFirst) return {(a / (a + b)) / (c / (c + d)), std::sqrt((b / a) / (a + b) + (d / c) / (c + d))};
    return {(b / (a + b)) / (d / (c + d)), std::sqrt((a / b) / (a + b) + (c / d) / (c + d))};
}

QString Interval(double lower, double upper) { return u'(' + Figures(lower) + u',' + Figures(upper) + u')'; }

} // namespace

RatioEstimate Estimated(const TwoByTwo& table, const RatioChoice& choice)
{
    const bool eventFirst = choice.Event != 2;
    Estimate estimate = choice.Kind == Ratio::Odds ? OddsRatio(table, eventFirst) : RelativeRisk(table, eventFirst);
    // Inverting the ratio negates its logarithm, so the standard error stands unchanged.
    if (choice.Numerator == 2) estimate.Value = 1 / estimate.Value;
    return estimate;
}

RatioResult RatioOf(const TwoByTwo& table, const RatioChoice& choice)
{
    RatioResult result;
    result.Estimate = Estimated(table, choice);
    const Estimate& estimate = result.Estimate;
    // Written as a negation so that NaN, from 0 / 0, is turned away along with zero and infinity.
    if (!(estimate.Value > 0 && std::isfinite(estimate.Value))) return result;
    const double log = std::log(estimate.Value);
    const double se = estimate.Error;
    // The lower-tail quantile is negative, so the sign is turned: Alpha 0.05 gives about 1.96.
    const double z = -Numerics::InverseNormal(choice.Alpha / 2);
    result.Logged = RatioResult::LogScale{log, log - z * se, log + z * se, log / se,
                                          2 * Numerics::NormalCumulative(std::fabs(log) / se)};
    return result;
}

QString RatioText(const RatioResult& ratio, const RatioChoice& choice)
{
    const bool odds = choice.Kind == Ratio::Odds;
    const QString name = odds ? QStringLiteral("OR") : QStringLiteral("RR");
    const QChar end = u'\n';
    QString text = name + QStringLiteral(" = ") + Figures(ratio.Estimate.Value) + end;
    if (!ratio.Logged) return text;
    const RatioResult::LogScale& logged = *ratio.Logged;
    text += QStringLiteral("Ln(") + name + QStringLiteral(") = ") + Figures(logged.Log) + end;
    text += QStringLiteral("SE of Ln(") + name + QStringLiteral(") = ") + Figures(ratio.Estimate.Error) + end;
    text += choice.Percentage + QStringLiteral(" CI for Ln(") + name + QStringLiteral(") = ") +
            Interval(logged.Lower, logged.Upper) + end;
    // The limits are carried back by exponentiation, so they lie unevenly around the ratio.
    text += choice.Percentage + QStringLiteral(" CI for ") + name + QStringLiteral(" = ") +
            Interval(std::exp(logged.Lower), std::exp(logged.Upper)) + end;
    text += end;
    // The relative risk's report ends here, after the blank line.
    if (!odds) return text;
    text += QStringLiteral("Wald = ") + TwoDecimals(logged.Wald) + end;
    text += QStringLiteral("P") + QString::fromStdString(Numerics::PValueEquals(logged.P)) + end;
    return text;
}

QString RatioText(const TwoByTwo& table, const RatioChoice& choice) { return RatioText(RatioOf(table, choice), choice); }

} // namespace TwoWay
