/*
 * Fits a 0/1 response by maximum likelihood and turns the result into tables and text in two
 * stages. Compute counts the two outcomes, runs the regression and fills a FitResult with the
 * tests that apply; Format writes those numbers as strings, and Fit chains the two. A fit that
 * ends early sets its Outcome and returns before the later numbers are filled, so Result has to be
 * read first. Cases and terms are indexed from 1 in the matrix and in y, but from 0 in Terms,
 * names and Estimates.
 */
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
    // Both sums are weighted by the counts, so a case counted 3 pulls the mean like three equal
    // cases. The division needs at least one counted case, which Compute has established before it
    // calls here.
    mean /= cases;
    double sxx = 0, u = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = X.Cell(2, i) - mean;
        sxx += counts.CountOf(i) * d * d;
        u += counts.CountOf(i) * d * (y[At(i)] - p0);
    }
    // With x = 0, 0, 1, 1 and y = 0, 1, 1, 1, p0 is 0.75 and the mean 0.5, so u = 0.5 and sxx = 1,
    // and the statistic is 0.5 / sqrt(0.1875) = 1.155. A positive sign means successes go with
    // larger x.
    return u / std::sqrt(p0 * (1 - p0) * sxx);
}

} // namespace

bool Nested(const FitKey& earlier, const FitKey& current)
{
    // The subset has to be proper: the same terms fitted again leave no degrees of freedom for a
    // likelihood ratio.
    return earlier.Response == current.Response && earlier.Success == current.Success &&
           earlier.Observations == current.Observations && ProperSubset(earlier.Terms, current.Terms);
}

double LogLikelihood(const Matrix& X, const DoubleVector& b, const std::vector<double>& y, const Numerics::LogisticControl& counts)
{
    const DoubleVector eta = X.LeftMultiplyVector(b);
    double sum = 0;
    for (int i = 1; i <= eta.Number(); ++i) {
        const double e = eta.Element[At(i)];
        // At eta = 0 either outcome has probability 0.5, and the case takes 0.693 from the sum,
        // times its count.
        sum -= counts.CountOf(i) * (y[At(i)] > 0 ? Softplus(-e) : Softplus(e));
    }
    return sum;
}

FitResult Compute(const Matrix& X, const std::vector<double>& y, bool constantFirst,
                  const std::optional<PreviousFit>& previous, const FitKey& key, const Numerics::LogisticControl& control)
{
    FitResult result;
    const int K = X.Rows;
    // The cases as counted: whole numbers, exact in a double.
    double n = 0, n1 = 0;
    for (int i = 1; i <= X.Columns; ++i) {
        n += control.CountOf(i);
        n1 += y[At(i)] > 0 ? control.CountOf(i) : 0;
    }
    const double n0 = n - n1;
    // With one outcome absent, ln(0) below would make the constant model's likelihood NaN, and p0
    // (1 - p0) in the score would be 0.
    if (n0 == 0 || n1 == 0) {
        result.Result = Outcome::ConstantResponse;
        return result;
    }
    result.Solution = Numerics::LogisticRegression(X, y, control);
    // Tested before the estimates are looked at, so that a stopped run is not reported as a fit
    // without estimates.
    if (result.Solution.Stopped) {
        result.Result = Outcome::Stopped;
        return result;
    }
    if (!Numerics::HasEstimatesBesideAliased(result.Solution)) {
        result.Result = Outcome::NoEstimates;
        return result;
    }
    result.Result = Outcome::Fitted;
    const std::vector<double>& b = result.Solution.Estimate.Element;
    for (int k = 1; k <= K; ++k) {
        if (result.Solution.IsAliased(k)) { // left out of the fit: no estimate, as R's NA
            result.Terms.emplace_back();
            continue;
        }
        // Rank grows just for terms that were estimated, and every degree of freedom below is
        // taken from it rather than from K.
        ++result.Rank;
        const double se = std::sqrt(result.Solution.Covariance.Cell(k, k));
        const double w = b[At(k)] / se;
        // The sign of w is dropped and the probability doubled, so the test is two-sided.
        result.Terms.push_back(WaldTerm{b[At(k)], se, w, 2 * Numerics::NormalCumulative(std::abs(w))});
    }

    // A term left out adds nothing to the linear predictor (its estimate is NaN).
    DoubleVector estimated = result.Solution.Estimate;
    // Zeroing works on a copy, so the solution handed on keeps its NaN. Left in place, one NaN
    // would make the whole log-likelihood NaN, even where the term's x is 0.
    for (int k = 1; k <= K; ++k)
        if (result.Solution.IsAliased(k)) estimated.Element[At(k)] = 0.0;
    const double logL = LogLikelihood(X, estimated, y, control);
    result.LogLikelihood = logL;
    // Degrees of freedom count the terms estimated, as R's anova does for a fit with NA.
    const int modelDf = constantFirst ? result.Rank - 1 : result.Rank;
    if ((K > 1 || !constantFirst) && modelDf >= 1) {
        // The constant model needs no fitting, as its probability is n1 / n for every case. With
        // n0 = 3 and n1 = 1 this gives 3 ln 3 + 0 - 4 ln 4 = -2.249, the same as 3 ln 0.75 + ln
        // 0.25.
        const double logL0 = n0 * std::log(n0) + n1 * std::log(n1) - n * std::log(n);
        const double G = 2 * (logL - logL0);
        result.FromConstant = Statistic{G, Numerics::ChiSquareCumulative(G, modelDf)};
        // Rank against rank, not term count: a new term that turns out aliased adds 0, and then no
        // ratio from the previous model is given.
        const int added = previous ? result.Rank - previous->Rank : 0;
        if (previous && previous->LogLikelihood < logL && added >= 1 && Nested(previous->Key, key)) {
            const double G1 = 2 * (logL - previous->LogLikelihood);
            result.FromPrevious = Statistic{G1, Numerics::ChiSquareCumulative(G1, added)};
        }
    }
    // The constant and one term estimated (terms left out behind them add nothing).
    if (K >= 2 && constantFirst && result.Rank == 2 && !result.Solution.IsAliased(2)) {
        // n1 / n is the fitted probability of the constant model, the point at which the score is
        // taken.
        const double S = Score(X, y, n1 / n, control);
        result.Score = Statistic{S, 2 * Numerics::NormalCumulative(std::abs(S))};
    }
    return result;
}

FitReport Format(FitResult result, const std::vector<QString>& names)
{
    FitReport report;
    report.Result = result.Result;
    report.LogLikelihood = result.LogLikelihood;
    report.Rank = result.Rank;
    if (result.Result == Outcome::ConstantResponse) report.Text = QStringLiteral("Response is constant.");
    if (result.Result == Outcome::NoEstimates)
        report.Text = QString::fromStdString(Numerics::LogisticNoEstimatesText(result.Solution));
    // A stopped fit reaches here with its text still empty. The Wald table and Estimates stay
    // empty for each of these outcomes.
    if (result.Result != Outcome::Fitted) {
        report.Solution = std::move(result.Solution);
        return report;
    }
    report.Wald.ColumnCount = 5;
    QStringList labels;
    // A left-out term still gets its table row and an empty estimate, so index t means the same
    // term in names, Wald and Estimates.
    for (std::size_t t = 0; t < result.Terms.size(); ++t) {
        labels << (t < names.size() ? names[t] : QString());
        const int row = report.Wald.AddRow(labels.back());
        const std::optional<WaldTerm>& term = result.Terms[t];
        if (!term) {
            report.Estimates.emplace_back();
            continue;
        }
        report.Estimates.push_back(Sig(term->Estimate));
        report.Wald.Cell(row, 1, Sig(term->Estimate));
        report.Wald.Cell(row, 2, Sig(term->StandardError));
        report.Wald.Cell(row, 3, Sig(term->Z));
        report.Wald.Cell(row, 4, Reports::PTable(term->P));
    }
    QString text = QStringLiteral("Likelihood = ") + Sig(result.LogLikelihood) + u'\n';
    if (result.FromConstant)
        text += Line(QStringLiteral("Likelihood ratio (from constant model) = "), result.FromConstant->Value, result.FromConstant->P);
    if (result.FromPrevious)
        text += Line(QStringLiteral("Likelihood ratio (from previous model) = "), result.FromPrevious->Value, result.FromPrevious->P);
    if (result.Score) text += Line(QStringLiteral("Score = "), result.Score->Value, result.Score->P);
    // Reads the solution, so it has to run before the solution is moved into the report below.
    const QString leftOut = NotEstimableText(result.Solution, labels);
    if (!leftOut.isEmpty()) text += leftOut + u'\n';
    report.Text = text;
    report.Solution = std::move(result.Solution);
    return report;
}

FitReport Fit(const Matrix& X, const std::vector<double>& y, const std::vector<QString>& names, bool constantFirst,
              const std::optional<PreviousFit>& previous, const FitKey& key, const Numerics::LogisticControl& control)
{
    return Format(Compute(X, y, constantFirst, previous, key, control), names);
}

} // namespace Logistic
