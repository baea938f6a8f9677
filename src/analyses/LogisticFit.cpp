#include "analyses/LogisticFit.h"

#include "analyses/ReportNumbers.h"
#include "analyses/NestedTerms.h"
#include "analyses/NotEstimable.h"

#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/FitEstimates.h"
#include "numerics/Fits.h"
#include "numerics/LogisticFailure.h"
#include "numerics/Matrix.h"
#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Logistic {

namespace {

using Reports::Sig;
QString Equals(double p) { return QString::fromStdString(Numerics::PValueEquals(p)); }

// ln(1 + e^x) without overflow.
double Softplus(double x) { return std::max(x, 0.0) + std::log1p(std::exp(-std::abs(x))); }

QString Line(const QString& label, double statistic, double p)
{
    return label + Sig(statistic) + QStringLiteral(", P") + Equals(p) + u'\n';
}

// The signed score statistic of the one term after the constant, at the constant model, from
// the term's deviations from its mean: the raw sums of x and x^2 of a predictor near 1e9
// (seconds since 1970) cancel every digit of its spread. The residuals y - p0 add up to 0,
// so the deviations leave the score itself unchanged.
double Score(const Matrix& X, const std::vector<double>& y, double p0, const Numerics::LogisticControl& counts)
{
    const int n = X.Columns;
    double mean = 0, cases = 0;
    for (int i = 1; i <= n; ++i) {
        mean += counts.CountOf(i) * X.Cell(2, i);
        cases += counts.CountOf(i);
    }
    mean /= cases;
    double sxx = 0, u = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = X.Cell(2, i) - mean;
        sxx += counts.CountOf(i) * d * d;
        u += counts.CountOf(i) * d * (y[At(i)] - p0);
    }
    return u / std::sqrt(p0 * (1 - p0) * sxx);
}

} // namespace

bool Nested(const FitKey& earlier, const FitKey& current)
{
    return earlier.Response == current.Response && earlier.Success == current.Success &&
           earlier.Observations == current.Observations && ProperSubset(earlier.Terms, current.Terms);
}

double LogLikelihood(const Matrix& X, const DoubleVector& b, const std::vector<double>& y, const Numerics::LogisticControl& counts)
{
    const DoubleVector eta = X.LeftMultiplyVector(b);
    double sum = 0;
    for (int i = 1; i <= eta.Number(); ++i) {
        const double e = eta.Element[At(i)];
        sum -= counts.CountOf(i) * (y[At(i)] > 0 ? Softplus(-e) : Softplus(e));
    }
    return sum;
}

FitReport Fit(const Matrix& X, const std::vector<double>& y, const std::vector<QString>& names, bool constantFirst,
              const std::optional<PreviousFit>& previous, const FitKey& key, const Numerics::LogisticControl& control)
{
    FitReport report;
    const int K = X.Rows;
    // The cases as counted: whole numbers, exact in a double.
    double n = 0, n1 = 0;
    for (int i = 1; i <= X.Columns; ++i) {
        n += control.CountOf(i);
        n1 += y[At(i)] > 0 ? control.CountOf(i) : 0;
    }
    const double n0 = n - n1;
    if (n0 == 0 || n1 == 0) {
        report.Result = Outcome::ConstantResponse;
        report.Text = QStringLiteral("Response is constant.");
        return report;
    }
    report.Solution = Numerics::LogisticRegression(X, y, control);
    if (report.Solution.Stopped) {
        report.Result = Outcome::Stopped;
        return report;
    }
    if (!Numerics::HasEstimatesBesideAliased(report.Solution)) {
        report.Result = Outcome::NoEstimates;
        report.Text = QString::fromStdString(Numerics::LogisticNoEstimatesText(report.Solution));
        return report;
    }
    report.Result = Outcome::Fitted;
    const std::vector<double>& b = report.Solution.Estimate.Element;
    report.Wald.ColumnCount = 5;
    QStringList labels;
    for (int k = 1; k <= K; ++k) {
        labels << (k - 1 < static_cast<int>(names.size()) ? names[At(k - 1)] : QString());
        const int row = report.Wald.AddRow(labels.back());
        if (report.Solution.IsAliased(k)) { // left out of the fit: no estimate, as R's NA
            report.Estimates.emplace_back();
            continue;
        }
        ++report.Rank;
        const double se = std::sqrt(report.Solution.Covariance.Cell(k, k));
        const double w = b[At(k)] / se;
        report.Estimates.push_back(Sig(b[At(k)]));
        report.Wald.Cell(row, 1, Sig(b[At(k)]));
        report.Wald.Cell(row, 2, Sig(se));
        report.Wald.Cell(row, 3, Sig(w));
        report.Wald.Cell(row, 4, Reports::PTable(2 * Numerics::NormalCumulative(std::abs(w))));
    }

    // A term left out adds nothing to the linear predictor (its estimate is NaN).
    DoubleVector estimated = report.Solution.Estimate;
    for (int k = 1; k <= K; ++k)
        if (report.Solution.IsAliased(k)) estimated.Element[At(k)] = 0.0;
    const double logL = LogLikelihood(X, estimated, y, control);
    report.LogLikelihood = logL;
    QString text = QStringLiteral("Likelihood = ") + Sig(logL) + u'\n';
    // Degrees of freedom count the terms estimated, as R's anova does for a fit with NA.
    const int modelDf = constantFirst ? report.Rank - 1 : report.Rank;
    if ((K > 1 || !constantFirst) && modelDf >= 1) {
        const double logL0 = n0 * std::log(n0) + n1 * std::log(n1) - n * std::log(n);
        const double G = 2 * (logL - logL0);
        text += Line(QStringLiteral("Likelihood ratio (from constant model) = "), G,
                     Numerics::ChiSquareCumulative(G, modelDf));
        const int added = previous ? report.Rank - previous->Rank : 0;
        if (previous && previous->LogLikelihood < logL && added >= 1 && Nested(previous->Key, key)) {
            const double G1 = 2 * (logL - previous->LogLikelihood);
            text += Line(QStringLiteral("Likelihood ratio (from previous model) = "), G1,
                         Numerics::ChiSquareCumulative(G1, added));
        }
    }
    // The constant and one term estimated (terms left out behind them add nothing).
    if (K >= 2 && constantFirst && report.Rank == 2 && !report.Solution.IsAliased(2)) {
        const double S = Score(X, y, n1 / n, control);
        text += Line(QStringLiteral("Score = "), S, 2 * Numerics::NormalCumulative(std::abs(S)));
    }
    const QString leftOut = NotEstimableText(report.Solution, labels);
    if (!leftOut.isEmpty()) text += leftOut + u'\n';
    report.Text = text;
    return report;
}

} // namespace Logistic
