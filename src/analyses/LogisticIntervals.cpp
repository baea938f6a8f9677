/*
 * Evaluates a fitted model at one set of term values and tabulates the result. LogOddsAt gives the
 * log-odds and its standard error, and IntervalTable builds limits on that scale and carries them
 * over to odds and probability.
 */
#include "analyses/LogisticIntervals.h"

#include "analyses/ReportNumbers.h"
#include "numerics/Arrays.h"
#include "numerics/NormalDistribution.h"
#include "numerics/RegressionSolution.h"
#include "numerics/StringRoutines.h"

#include <cmath>

using Arrays::At;

namespace Logistic {

namespace {

using Reports::Sig;
QString Probability(double eta) { return QString::fromStdString(Numerics::PValue(Graphs::Logistic(eta))); }
QString Interval(const QString& low, const QString& high) { return u'(' + low + QStringLiteral(", ") + high + u')'; }

} // namespace

Graphs::LogOdds LogOddsAt(const RegressionSolution& fit, const std::vector<double>& x)
{
    const int p = fit.Estimate.Number();
    double eta = 0;
    for (int t = 1; t <= p; ++t) {
        // A term left out of the fit adds nothing (its covariance row is 0 too).
        if (fit.IsAliased(t)) continue;
        eta += fit.Estimate.Element[At(t)] * x[At(t)];
    }
    // The quadratic form takes in the covariances between terms, which adding up the separate
    // squared errors would miss.
    return {eta, std::sqrt(fit.QuadraticForm(x))};
}

ReportTable IntervalTable(const Graphs::LogOdds& at, double alpha)
{
    // For alpha = 0.05 this is the normal quantile at 0.975, about 1.96.
    const double q = Numerics::InverseNormal(1 - alpha / 2);
    // With Eta = 0 and SE = 0.5 the limits are -0.98 and 0.98, which become odds of 0.375 to 2.664
    // and probabilities of 0.273 to 0.727. Both transforms increase, so low stays below high.
    const double low = at.Eta - q * at.SE, high = at.Eta + q * at.SE;
    ReportTable table;
    table.ColumnCount = 4;
    const int logOdds = table.AddRow(QStringLiteral("Ln(Odds)"));
    table.Cell(logOdds, 1, Sig(at.Eta));
    table.Cell(logOdds, 2, Sig(at.SE));
    table.Cell(logOdds, 3, Interval(Sig(low), Sig(high)));
    const int odds = table.AddRow(QStringLiteral("Odds"));
    table.Cell(odds, 1, Sig(std::exp(at.Eta)));
    table.Cell(odds, 3, Interval(Sig(std::exp(low)), Sig(std::exp(high))));
    const int p = table.AddRow(QStringLiteral("P"));
    table.Cell(p, 1, Probability(at.Eta));
    table.Cell(p, 3, Interval(Probability(low), Probability(high)));
    return table;
}

} // namespace Logistic
