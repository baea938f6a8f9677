#include "analyses/PolynomialReport.h"

#include "analyses/ReportNumbers.h"
#include "numerics/Arrays.h"
#include "numerics/CountedValues.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>
#include <set>

using Arrays::At;

namespace Regression {

namespace {

using Reports::PTable;
using Reports::Sig;
using Reports::Whole;
QString SigPM(double x) { return QString::fromStdString(StringRoutines::EasySigFigsPM(x)); }

int Degree(PolynomialKind kind) { return kind == PolynomialKind::Origin ? 1 : static_cast<int>(kind) + 1; }

} // namespace

PolynomialKind PolynomialKindOf(int item)
{
    return static_cast<PolynomialKind>(std::clamp(item, 0, static_cast<int>(PolynomialKind::Origin)));
}

std::optional<RegressionSolution> FitPolynomial(PolynomialKind kind, const std::vector<double>& x,
                                                const std::vector<double>& y, const std::vector<double>* counts)
{
    const int n = UBound(x);
    if (n < 1 || UBound(y) < n) return std::nullopt;
    if (Numerics::Maximum(x) == Numerics::Minimum(x)) return std::nullopt;
    const int degree = Degree(kind);
    if (kind == PolynomialKind::Origin) {
        // One coefficient: any predictor value other than 0 carries it (and the check above
        // has found two different values, so one of them is not 0).
        return Numerics::OriginRegression(degree, x, y, counts);
    }
    // A polynomial of degree d through fewer than d + 1 distinct abscissae is not determined.
    std::set<double> distinct;
    for (int i = 1; i <= n && static_cast<int>(distinct.size()) <= degree; ++i) distinct.insert(x[At(i)]);
    if (static_cast<int>(distinct.size()) < degree + 1) return std::nullopt;
    return Numerics::PolynomialRegression(degree, x, y, counts);
}

QString TermName(const QString& predictor, int index, bool origin)
{
    const int power = origin ? index : index - 1;
    if (power == 0) return QStringLiteral("Constant");
    if (power == 1) return predictor;
    return predictor + u'^' + QString::number(power);
}

PolynomialReport ReportPolynomial(const RegressionSolution& fit, const std::vector<double>& y,
                                  const QString& response, const QString& predictor, double alpha,
                                  const std::vector<double>* counts)
{
    PolynomialReport report;
    const int k = fit.Estimate.Number();
    const double nu = fit.DegreesOfFreedom;
    const bool tested = nu >= 1; // Student's t and F need residual degrees of freedom
    const double s = fit.ResidualError;
    const double tStar = tested ? Numerics::StudentsInverse(alpha / 2, nu) : 0.0;

    ReportTable& table = report.Coefficients;
    table.ColumnCount = 6;
    table.ColumnWidths = QStringLiteral("20%,12.5%,12.5%,12.5%,12.5%,30%");
    table.AddRow(QString());
    const char* headings[] = {"Estimate", "SE", "T", "P", "CI"};
    for (int c = 1; c <= 5; ++c) table.Cell(0, c, QString::fromLatin1(headings[c - 1]));
    QString equation = response + QStringLiteral(" = ");
    for (int j = 1; j <= k; ++j) {
        const QString label = TermName(predictor, j, fit.Origin);
        const int row = table.AddRow(label);
        if (fit.IsAliased(j)) continue; // left out of the fit: no estimate, as R's NA
        const double b = fit.Estimate.Element[At(j)];
        const double se = fit.StandardError.Element[At(j)];
        table.Cell(row, 1, Sig(b));
        table.Cell(row, 2, Sig(se));
        if (se > 1e-7 && tested) {
            const double t = b / se;
            table.Cell(row, 3, QString::fromStdString(StringRoutines::TValue(t)));
            table.Cell(row, 4, PTable(2 * Numerics::StudentsCumulative(std::fabs(t), nu)));
            table.Cell(row, 5, u'(' + Sig(b - tStar * se) + u',' + Sig(b + tStar * se) + u')');
        }
        if (j == 1)
            equation += Sig(b) + (fit.Origin ? label : QString());
        else
            equation += u' ' + SigPM(b) + label;
    }
    report.Equation = equation;
    report.ResidualError = QStringLiteral("Residual error = ") + Sig(s);

    double n = UBound(y);
    double SST = fit.Origin ? Numerics::SumSquares(y) : (n - 1) * std::pow(Numerics::StandardDeviation(y), 2);
    if (counts) {
        // The sums of squares of the expanded responses, about 0 or about their mean.
        const Numerics::CountedValues counted{y, *counts};
        n = Numerics::Total(counted);
        double squares = 0;
        for (int i = 1; i <= UBound(y); ++i) squares += (*counts)[At(i)] * (y[At(i)] * y[At(i)]);
        SST = fit.Origin ? squares : Numerics::CountedSquaredDeviations(counted);
    }
    const double totalDf = fit.Origin ? n : n - 1;
    const double SSE = s * s * nu;
    const double SSR = SST - SSE;
    const double modelDf = totalDf - nu;

    ReportTable& anova = report.Anova;
    anova.ColumnCount = 6;
    anova.AddRow(QStringLiteral("Source"));
    const char* sources[] = {"df", "SS", "MS", "F", "P"};
    for (int c = 1; c <= 5; ++c) anova.Cell(0, c, QString::fromLatin1(sources[c - 1]));
    const int model = anova.AddRow(predictor);
    anova.Cell(model, 1, Whole(modelDf));
    anova.Cell(model, 2, Sig(SSR));
    anova.Cell(model, 3, Sig(SSR / modelDf));
    const int error = anova.AddRow(QStringLiteral("Error"));
    anova.Cell(error, 1, Whole(nu));
    anova.Cell(error, 2, Sig(SSE));
    anova.Cell(error, 3, Sig(s * s));
    const int total = anova.AddRow(QStringLiteral("Total"));
    anova.Cell(total, 1, Whole(totalDf));
    anova.Cell(total, 2, Sig(SST));
    report.RSquared = QStringLiteral("R-squared = ") + QString::fromStdString(StringRoutines::Format(SSR / SST, "0.0000"));
    if (s * s > 1e-6 && tested && modelDf >= 1) {
        const double F = (SSR / modelDf) / (s * s);
        anova.Cell(model, 4, Sig(F));
        anova.Cell(model, 5, PTable(Numerics::FCumulative(F, modelDf, nu)));
    }
    return report;
}

QString PredictionText(const RegressionSolution& fit, double x, const QString& response, double alpha,
                       const QString& level)
{
    const double yHat = Numerics::Predicted(x, fit);
    const double v = Numerics::PredictedError(x, fit);
    const double s = fit.ResidualError;
    const double seMean = s * std::sqrt(v);
    const double sePrediction = s * std::sqrt(1 + v);
    QString text = response + QStringLiteral(" = ") + Sig(yHat) + u'\n';
    text += QStringLiteral("SE Mean: ") + Sig(seMean) + u'\n';
    text += QStringLiteral("SE Prediction: ") + Sig(sePrediction) + u'\n';
    if (fit.DegreesOfFreedom < 1) return text;
    const double t = Numerics::StudentsInverse(alpha / 2, fit.DegreesOfFreedom);
    const auto interval = [&](const char* kind, double half) {
        return level + QString::fromLatin1(kind) + Sig(yHat - half) + u',' + Sig(yHat + half) + QStringLiteral(")\n");
    };
    text += interval(" CI: (", t * seMean);
    text += interval(" PI: (", t * sePrediction);
    return text;
}

} // namespace Regression
