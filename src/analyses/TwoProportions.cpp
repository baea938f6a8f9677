/*
 * Compares the success proportions of two groups and writes the result as report lines.
 * DifferenceOf does the arithmetic, TwoProportionText formats it, and TwoProportionReport runs the
 * two in turn. The text needs the same table and choice as the numbers, because the level names
 * and the percentage come from there and not from the result.
 */
#include "analyses/TwoProportions.h"

#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"

#include <cmath>

namespace TwoWay {

std::optional<ProportionsDifference> DifferenceOf(const TwoByTwo& table, const ProportionsChoice& choice)
{
    // The success level in the first response column.
    const bool second = choice.Success == 2;
    const double x1 = second ? table.B : table.A;
    const double x2 = second ? table.D : table.C;
    const double n1 = table.A + table.B;
    const double n2 = table.C + table.D;
    // A group without a counted observation has no proportion to compare.
    if (!(n1 > 0) || !(n2 > 0)) return std::nullopt;
    const double p1 = x1 / n1;
    const double p2 = x2 / n2;
    const double d = p1 - p2;
    const double separate = std::sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2);
    const double p = (x1 + x2) / (n1 + n2);
    // For 30 of 40 against 20 of 40, p1 = 0.75, p2 = 0.5 and p = 0.625: the separate error is
    // about 0.105 and the pooled one about 0.108.
    const double pooled = std::sqrt(p * (1 - p) * (1 / n1 + 1 / n2));
    ProportionsDifference result;
    result.Difference = d;
    result.Error = choice.Error == TestError::Pooled ? pooled : separate;
    // Written as a negation so that NaN stops here too. Groups that are both all successes or all
    // failures have error 0, and z would divide by it.
    if (!(std::isfinite(result.Error) && result.Error > 1e-8)) return result;
    const double h = Numerics::InverseNormal(1 - choice.Alpha / 2) * separate;
    const double z = d / result.Error;
    result.Test = ProportionsDifference::Tested{d - h, d + h, z, Categorical::NormalPValue(z, choice.Sides)};
    return result;
}

QString TwoProportionText(const ProportionsDifference& difference, const TwoByTwo& table, const ProportionsChoice& choice)
{
    const QString success = choice.Success == 2 ? table.Response2 : table.Response1;
    const QChar end = u'\n';
    QString report = QStringLiteral("Proportion ") + success + QStringLiteral(" (") + table.Group1 + QStringLiteral(" - ") +
                     table.Group2 + QStringLiteral(") = ") + FourDecimals(difference.Difference) + end;
    report += QStringLiteral("SE = ") + FourDecimals(difference.Error) + end;
    if (!difference.Test) return report;
    const ProportionsDifference::Tested& test = *difference.Test;
    // Percentage is ready-made text, not derived from Alpha, so the caller must keep the two
    // matched.
    report += choice.Percentage + QStringLiteral(" CI = (") + FourDecimals(test.Lower) + u',' + FourDecimals(test.Upper) + u')' +
              end;
    report += end;
    report += QStringLiteral("Z = ") + TwoDecimals(test.Z) + end;
    report += QStringLiteral("P") + QString::fromStdString(Numerics::PValueEquals(test.P)) + end;
    return report;
}

QString TwoProportionReport(const TwoByTwo& table, const ProportionsChoice& choice)
{
    const std::optional<ProportionsDifference> difference = DifferenceOf(table, choice);
    return difference ? TwoProportionText(*difference, table, choice) : QString();
}

} // namespace TwoWay
