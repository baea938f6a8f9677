#include "analyses/TwoProportions.h"

#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"

#include <cmath>

namespace TwoWay {

QString TwoProportionReport(const TwoByTwo& table, const ProportionsChoice& choice)
{
    // The success level in the first response column.
    const bool second = choice.Success == 2;
    const QString success = second ? table.Response2 : table.Response1;
    const double x1 = second ? table.B : table.A;
    const double x2 = second ? table.D : table.C;
    const double n1 = table.A + table.B;
    const double n2 = table.C + table.D;
    // A group without a counted observation has no proportion to compare.
    if (!(n1 > 0) || !(n2 > 0)) return {};
    const double p1 = x1 / n1;
    const double p2 = x2 / n2;
    const double d = p1 - p2;
    const double separate = std::sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2);
    const double p = (x1 + x2) / (n1 + n2);
    const double pooled = std::sqrt(p * (1 - p) * (1 / n1 + 1 / n2));
    const double testError = choice.Error == TestError::Pooled ? pooled : separate;
    const QChar end = u'\n';

    QString report = QStringLiteral("Proportion ") + success + QStringLiteral(" (") + table.Group1 +
                     QStringLiteral(" - ") + table.Group2 + QStringLiteral(") = ") + FourDecimals(d) + end;
    report += QStringLiteral("SE = ") + FourDecimals(testError) + end;
    if (!(std::isfinite(testError) && testError > 1e-8)) return report;
    const double h = Numerics::InverseNormal(1 - choice.Alpha / 2) * separate;
    report += choice.Percentage + QStringLiteral(" CI = (") + FourDecimals(d - h) + u',' + FourDecimals(d + h) +
              u')' + end;
    report += end;
    const double z = d / testError;
    report += QStringLiteral("Z = ") + TwoDecimals(z) + end;
    report += QStringLiteral("P") + QString::fromStdString(Numerics::PValueEquals(Categorical::NormalPValue(z, choice.Sides))) + end;
    return report;
}

} // namespace TwoWay
