#pragma once
// The computations of the regression window: the least-squares polynomial of one predictor
// (degree 1 to 4, or the line through the origin) on the complete pairs, its coefficient
// table, fitted equation and residual error, its analysis of variance with R-squared, and
// the prediction at a typed predictor value with its confidence and prediction intervals.
// Nothing here needs a window, so the tables are tested on plain arrays.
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

struct PolynomialReport {
    ReportTable Coefficients; // heading row, then one row per coefficient
    QString Equation;
    QString ResidualError;
    ReportTable Anova;        // heading row, the model, "Error" and "Total"
    QString RSquared;
};

// The report of a fit of the responses y (from index 1), each counted counts(i) times when
// there are counts; alpha is the confidence level's complement. Cells whose test needs
// residual degrees of freedom stay empty without them.
PolynomialReport ReportPolynomial(const RegressionSolution& fit, const std::vector<double>& y,
                                  const QString& response, const QString& predictor, double alpha,
                                  const std::vector<double>* counts = nullptr);

// The five lines of the prediction at x, each ended by a line end: the fitted value, the
// standard errors of the mean and of a prediction, and the confidence and prediction intervals
// at the level text (the intervals need residual degrees of freedom; without them the text
// stops after the standard errors).
QString PredictionText(const RegressionSolution& fit, double x, const QString& response, double alpha,
                       const QString& level);

} // namespace Regression
