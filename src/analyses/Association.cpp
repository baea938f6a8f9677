#include "analyses/Association.h"

#include "analyses/EqualValues.h"

#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/NormalDistribution.h"
#include "numerics/Ranks.h"
#include "numerics/StringRoutines.h"

#include <cmath>
#include <limits>

namespace Stats {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

std::array<QString, 3> TestTexts(double spread, double statistic, double p)
{
    return {Text(StringRoutines::Format(spread, "0.0000")), Text(StringRoutines::TValue(statistic)),
            Text(Numerics::PValueTable(p))};
}

} // namespace

QString CorrelationText(double r)
{
    return std::isfinite(r) ? Text(StringRoutines::Format(r, "+0.0000;-0.0000;0.0000")) : QString();
}

std::array<QString, 3> AddTest(Method method, int n, double r)
{
    // With two pairs a correlation is +1 or -1 and its test has nothing to go on.
    if (n < 3 || !std::isfinite(r)) return {};
    if (method == Method::Pearson) {
        if (!(std::abs(r) < 1)) return {};
        const double se = std::sqrt((1 - r * r) / (n - 2));
        const double t = r / se;
        return TestTexts(se, t, 2 * Numerics::StudentsCumulative(std::abs(t), n - 2));
    }
    if (method == Method::Spearman) {
        const double sd = std::sqrt(1.0 / (n - 1));
        const double z = r / sd;
        return TestTexts(sd, z, 2 * Numerics::NormalCumulative(std::abs(z)));
    }
    return {};
}

std::vector<LabelledText> AssociationRows(Method method, const std::vector<double>& xs, const std::vector<double>& ys)
{
    const int n = UBound(xs);
    auto withTest = [n, method](double r, const char* spreadLabel, const char* statisticLabel) {
        const std::array<QString, 3> test = AddTest(method, n, r);
        return std::vector<LabelledText>{{QStringLiteral("r"), CorrelationText(r)},
                                         {QString::fromLatin1(spreadLabel), test[0]},
                                         {QString::fromLatin1(statisticLabel), test[1]},
                                         {QStringLiteral("P"), test[2]}};
    };
    // A constant variable covaries with nothing, and its correlation is 0/0.
    const bool constant = AllEqual(xs) || AllEqual(ys);
    switch (method) {
    case Method::Covariance:
        return {{QStringLiteral("s"), Text(StringRoutines::SigFigs(constant ? 0.0 : Numerics::Covariance(xs, ys), 4))}};
    case Method::Pearson:
        return withTest(constant ? std::numeric_limits<double>::quiet_NaN() : Numerics::Correlation(xs, ys), "SE", "T");
    case Method::Spearman: return withTest(Numerics::CorrelationSpearman(xs, ys), "SD", "Z");
    case Method::Repeatability:
        return {{QStringLiteral("CR"), Text(StringRoutines::SigFigs(Numerics::Repeatability(xs, ys), 4))}};
    }
    return {};
}

} // namespace Stats
