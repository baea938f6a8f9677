/*
 * Fits a polynomial in one predictor, with or without a constant, and turns the solution into
 * report tables and sentences. The work goes in steps: the data are checked and fitted, the
 * solution becomes plain numbers, and only then are the numbers written as text. Predictions at a
 * single x follow the same split between numbers and text. A figure that can't be computed travels
 * as an empty optional, and the text step leaves its cell or line out.
 */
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

// Relies on the order of the enumeration: the kind with value 0 is the straight line, the next has
// degree 2, and so on. Origin is the exception, a line without a constant.
int Degree(PolynomialKind kind) { return kind == PolynomialKind::Origin ? 1 : static_cast<int>(kind) + 1; }

} // namespace

PolynomialKind PolynomialKindOf(int item)
{
    // An item below 0 gives the first kind and one past the end gives Origin, so the cast can't
    // make a value outside that range.
    return static_cast<PolynomialKind>(std::clamp(item, 0, static_cast<int>(PolynomialKind::Origin)));
}

// Returns nothing when the data can't determine the curve. The number of observations is taken
// from x; a longer y is accepted, a shorter one is not.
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
    // Stops once degree + 1 different values are found, so the set stays small however long x is.
    // For degree 2, x values 1, 1, 2, 2 give only two and are refused; counts are not looked at,
    // since repeats add no new abscissa.
    for (int i = 1; i <= n && static_cast<int>(distinct.size()) <= degree; ++i) distinct.insert(x[At(i)]);
    if (static_cast<int>(distinct.size()) < degree + 1) return std::nullopt;
    return Numerics::PolynomialRegression(degree, x, y, counts);
}

QString TermName(const QString& predictor, int index, bool origin)
{
    // With a constant, coefficient 1 has power 0, so index 3 is the square. Without one, index 1
    // is already the predictor itself.
    const int power = origin ? index : index - 1;
    if (power == 0) return QStringLiteral("Constant");
    if (power == 1) return predictor;
    return predictor + u'^' + QString::number(power);
}

// The response and counts must be those the fit was made from: the residual error and its degrees
// of freedom come from the fit, while the total sum of squares is computed here, and the model's
// share is the difference of the two.
PolynomialFigures PolynomialOf(const RegressionSolution& fit, const std::vector<double>& y, double alpha,
                               const std::vector<double>* counts)
{
    PolynomialFigures figures;
    figures.Origin = fit.Origin;
    const int k = fit.Estimate.Number();
    const double nu = fit.DegreesOfFreedom;
    const bool tested = nu >= 1; // Student's t and F need residual degrees of freedom
    const double s = fit.ResidualError;
    // The 0 is a placeholder that enters no interval, as the limits below are formed only when
    // tested holds.
    const double tStar = tested ? Numerics::StudentsInverse(alpha / 2, nu) : 0.0;

    // One slot per coefficient, with slot 0 unused. A term left out of the fit keeps its empty
    // slot, so the later terms keep their index and with it their power.
    figures.Terms.assign(At(k + 1), std::nullopt);
    for (int j = 1; j <= k; ++j) {
        if (fit.IsAliased(j)) continue; // left out of the fit: no estimate, as R's NA
        TermFigures term;
        term.Estimate = fit.Estimate.Element[At(j)];
        term.StandardError = fit.StandardError.Element[At(j)];
        const double b = term.Estimate, se = term.StandardError;
        // A standard error this close to 0 would make t meaningless as a ratio, so the term keeps
        // its estimate and error but gets no test or interval.
        if (se > 1e-7 && tested) {
            const double t = b / se;
            // Two-sided: the tail beyond the absolute value of t is doubled.
            term.Test = TermTest{t, 2 * Numerics::StudentsCumulative(std::fabs(t), nu)};
            term.Interval = Limits{b - tStar * se, b + tStar * se};
        }
        figures.Terms[At(j)] = term;
    }
    figures.ResidualError = s;

    double n = UBound(y);
    // Without a constant the squares are taken about 0, otherwise about the mean: responses 1, 2,
    // 3 give 14 and 2.
    double SST = fit.Origin ? Numerics::SumSquares(y) : (n - 1) * std::pow(Numerics::StandardDeviation(y), 2);
    // Counts replace both n and SST, so the degrees of freedom and the squares describe the same
    // expanded observations.
    if (counts) {
        // The sums of squares of the expanded responses, about 0 or about their mean.
        const Numerics::CountedValues counted{y, *counts};
        n = Numerics::Total(counted);
        double squares = 0;
        for (int i = 1; i <= UBound(y); ++i) squares += (*counts)[At(i)] * (y[At(i)] * y[At(i)]);
        SST = fit.Origin ? squares : Numerics::CountedSquaredDeviations(counted);
    }
    // The constant takes one degree of freedom from the total; a fit through the origin has none
    // to take.
    figures.TotalDf = fit.Origin ? n : n - 1;
    figures.ErrorDf = nu;
    // Found as the remainder, not from the number of coefficients, so the model and error rows add
    // up to the total.
    figures.ModelDf = figures.TotalDf - nu;
    figures.SST = SST;
    // The residual error is the root of SSE over its degrees of freedom; squaring and multiplying
    // undoes that.
    figures.SSE = s * s * nu;
    figures.SSR = SST - figures.SSE;
    figures.ModelSquare = figures.SSR / figures.ModelDf;
    figures.ErrorSquare = s * s;
    // For a fit through the origin this is a share of the squares about 0, so it can't be compared
    // with that of a fit with a constant.
    figures.RSquared = figures.SSR / SST;
    // F divides by the residual square and needs at least one degree of freedom on each side;
    // otherwise Model stays empty.
    if (s * s > 1e-6 && tested && figures.ModelDf >= 1) {
        const double F = figures.ModelSquare / figures.ErrorSquare;
        figures.Model = ModelFTest{F, Numerics::FCumulative(F, figures.ModelDf, nu)};
    }
    return figures;
}

PolynomialReport PolynomialText(const PolynomialFigures& figures, const QString& response, const QString& predictor)
{
    PolynomialReport report;
    ReportTable& table = report.Coefficients;
    table.ColumnCount = 6;
    table.ColumnWidths = QStringLiteral("20%,12.5%,12.5%,12.5%,12.5%,30%");
    table.AddRow(QString());
    const char* headings[] = {"Estimate", "SE", "T", "P", "CI"};
    for (int c = 1; c <= 5; ++c) table.Cell(0, c, QString::fromLatin1(headings[c - 1]));
    QString equation = response + QStringLiteral(" = ");
    for (int j = 1; j <= UBound(figures.Terms); ++j) {
        const QString label = TermName(predictor, j, figures.Origin);
        const int row = table.AddRow(label);
        const std::optional<TermFigures>& term = figures.Terms[At(j)];
        // An omitted term still shows its row label, with blank cells, but adds nothing to the
        // equation.
        if (!term) continue;
        table.Cell(row, 1, Sig(term->Estimate));
        table.Cell(row, 2, Sig(term->StandardError));
        if (term->Test) {
            table.Cell(row, 3, QString::fromStdString(StringRoutines::TValue(term->Test->T)));
            table.Cell(row, 4, PTable(term->Test->P));
        }
        if (term->Interval) table.Cell(row, 5, u'(' + Sig(term->Interval->Lower) + u',' + Sig(term->Interval->Upper) + u')');
        // The first coefficient opens the equation. As a constant it stands alone; through the
        // origin it needs the predictor's name after it. Later terms add only a space here, so
        // their sign has to come from SigPM.
        if (j == 1)
            equation += Sig(term->Estimate) + (figures.Origin ? label : QString());
        else
            equation += u' ' + SigPM(term->Estimate) + label;
    }
    report.Equation = equation;
    report.ResidualError = QStringLiteral("Residual error = ") + Sig(figures.ResidualError);

    ReportTable& anova = report.Anova;
    anova.ColumnCount = 6;
    anova.AddRow(QStringLiteral("Source"));
    const char* sources[] = {"df", "SS", "MS", "F", "P"};
    for (int c = 1; c <= 5; ++c) anova.Cell(0, c, QString::fromLatin1(sources[c - 1]));
    const int model = anova.AddRow(predictor);
    anova.Cell(model, 1, Whole(figures.ModelDf));
    anova.Cell(model, 2, Sig(figures.SSR));
    anova.Cell(model, 3, Sig(figures.ModelSquare));
    const int error = anova.AddRow(QStringLiteral("Error"));
    anova.Cell(error, 1, Whole(figures.ErrorDf));
    anova.Cell(error, 2, Sig(figures.SSE));
    anova.Cell(error, 3, Sig(figures.ErrorSquare));
    const int total = anova.AddRow(QStringLiteral("Total"));
    anova.Cell(total, 1, Whole(figures.TotalDf));
    anova.Cell(total, 2, Sig(figures.SST));
    report.RSquared =
        QStringLiteral("R-squared = ") + QString::fromStdString(StringRoutines::Format(figures.RSquared, "0.0000"));
    if (figures.Model) {
        anova.Cell(model, 4, Sig(figures.Model->F));
        anova.Cell(model, 5, PTable(figures.Model->P));
    }
    return report;
}

PolynomialReport ReportPolynomial(const RegressionSolution& fit, const std::vector<double>& y,
                                  const QString& response, const QString& predictor, double alpha,
                                  const std::vector<double>* counts)
{
    return PolynomialText(PolynomialOf(fit, y, alpha, counts), response, predictor);
}

// Gives the fitted value at x with two errors: that of the mean response and that of one new
// observation.
PointPrediction PredictionOf(const RegressionSolution& fit, double x, double alpha)
{
    PointPrediction prediction;
    prediction.Fitted = Numerics::Predicted(x, fit);
    const double v = Numerics::PredictedError(x, fit);
    const double s = fit.ResidualError;
    prediction.MeanError = s * std::sqrt(v);
    // The added 1 is the new observation's own variance in units of s squared. With s = 2 and v =
    // 0.25 the mean's error is 1 and this one about 2.24.
    prediction.PredictionError = s * std::sqrt(1 + v);
    // The errors are still returned, but both intervals stay empty, as Student's t has no quantile
    // to scale them by.
    if (fit.DegreesOfFreedom < 1) return prediction;
    const double t = Numerics::StudentsInverse(alpha / 2, fit.DegreesOfFreedom);
    const auto interval = [&prediction](double half) { return Limits{prediction.Fitted - half, prediction.Fitted + half}; };
    // Both intervals use the same t, so the one for a single observation is the wider whenever s
    // is above 0.
    prediction.Mean = interval(t * prediction.MeanError);
    prediction.Single = interval(t * prediction.PredictionError);
    return prediction;
}

QString PredictionText(const PointPrediction& prediction, const QString& response, const QString& level)
{
    QString text = response + QStringLiteral(" = ") + Sig(prediction.Fitted) + u'\n';
    text += QStringLiteral("SE Mean: ") + Sig(prediction.MeanError) + u'\n';
    text += QStringLiteral("SE Prediction: ") + Sig(prediction.PredictionError) + u'\n';
    // The kind text opens the bracket that the last piece closes. Missing limits give an empty
    // string, so the whole line disappears, its line break included.
    const auto interval = [&](const char* kind, const std::optional<Limits>& limits) {
        if (!limits) return QString();
        return level + QString::fromLatin1(kind) + Sig(limits->Lower) + u',' + Sig(limits->Upper) + QStringLiteral(")\n");
    };
    text += interval(" CI: (", prediction.Mean);
    text += interval(" PI: (", prediction.Single);
    return text;
}

QString PredictionText(const RegressionSolution& fit, double x, const QString& response, double alpha,
                       const QString& level)
{
    return PredictionText(PredictionOf(fit, x, alpha), response, level);
}

} // namespace Regression
