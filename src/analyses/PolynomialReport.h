#pragma once
// The computations of the regression window: the least-squares polynomial of one predictor
// (degree 1 to 4, or the line through the origin) on the complete pairs, its coefficient
// table, fitted equation and residual error, its analysis of variance with R-squared, and
// the prediction at a typed predictor value with its confidence and prediction intervals.
// Nothing here needs a window, so the tables are tested on plain arrays. Each report is
// computed as numbers first (PolynomialOf, PredictionOf) and written in a second step.
#include "analyses/RegressionFigures.h"
#include "numerics/RegressionSolution.h"
#include "windowkit/ReportTable.h"

#include <QString>

#include <optional>
#include <vector>

namespace Regression {

// The items of the fit popup, in order.
enum class PolynomialKind { Linear, Quadratic, Cubic, Quartic, Origin };
PolynomialKind PolynomialKindOf(int item);

// The fit of y on x (both from index 1), or nothing when the pairs cannot carry it: no pair,
// all predictor values equal, fewer distinct predictor values than coefficients, or through
// the origin no predictor value other than 0. With counts (from index 1, positive) each pair
// stands for its count of observations: the fit of the expanded pairs (CountedRegression).
std::optional<RegressionSolution> FitPolynomial(PolynomialKind kind, const std::vector<double>& x,
                                                const std::vector<double>& y, const std::vector<double>* counts = nullptr);

// The label of coefficient index (from 1): "Constant", the predictor's name, or a power of it.
QString TermName(const QString& predictor, int index, bool origin);

// The fit's figures in numbers, no text: what PolynomialText writes.
struct PolynomialFigures {
    bool Origin = false;
    // By coefficient from index 1: none for a power left out (aliased). The t test and the
    // interval need residual degrees of freedom and a standard error above 1e-7.
    std::vector<std::optional<TermFigures>> Terms;
    double ResidualError = 0;
    // Degrees of freedom, whole numbers held in doubles (counted pairs can stand for more
    // observations than an int holds); the total is about 0 through the origin.
    double ModelDf = 0, ErrorDf = 0, TotalDf = 0;
    double SSR = 0, SSE = 0, SST = 0;
    double ModelSquare = 0; // SSR / ModelDf
    double ErrorSquare = 0; // the residual error squared
    double RSquared = 0;    // SSR / SST
    // Only with residual and model degrees of freedom and a residual mean square above 1e-6.
    std::optional<ModelFTest> Model;
};

// The figures of a fit of the responses y (from index 1), each counted counts(i) times when
// there are counts; alpha is the confidence level's complement.
PolynomialFigures PolynomialOf(const RegressionSolution& fit, const std::vector<double>& y, double alpha,
                               const std::vector<double>* counts = nullptr);

struct PolynomialReport {
    ReportTable Coefficients; // heading row, then one row per coefficient
    QString Equation;
    QString ResidualError;
    ReportTable Anova;        // heading row, the model, "Error" and "Total"
    QString RSquared;
};

// The report of figures: cells whose figures are missing stay empty.
PolynomialReport PolynomialText(const PolynomialFigures& figures, const QString& response, const QString& predictor);
// The two steps at once, as PolynomialOf takes its arguments.
PolynomialReport ReportPolynomial(const RegressionSolution& fit, const std::vector<double>& y,
                                  const QString& response, const QString& predictor, double alpha,
                                  const std::vector<double>* counts = nullptr);

// The prediction at x: the fitted value, its standard errors, and (with residual degrees of
// freedom) the confidence and prediction intervals at alpha.
PointPrediction PredictionOf(const RegressionSolution& fit, double x, double alpha);
// The lines of a prediction, each ended by a line end.
QString PredictionText(const PointPrediction& prediction, const QString& response, const QString& level);
// The two steps at once: the five lines of the prediction at x, the intervals at the level
// text (without residual degrees of freedom the text stops after the standard errors).
QString PredictionText(const RegressionSolution& fit, double x, const QString& response, double alpha,
                       const QString& level);

} // namespace Regression
