#pragma once
// The computations of the multiple regression window: the least-squares fit of a response on
// the terms of a design (terms by cases) with its per-case fitted values, residuals and
// leverages, the coefficient table, the analysis of variance, the summary with the partial F
// test against a nested earlier fit, and the intervals at a point. Nothing here needs a
// window. With counts each case stands for that many alike observations: every figure is that
// of the cases repeated their counts times, and the leverage of a case is that of each of its
// copies. The tables and the summary are computed as numbers first (FiguresOf, SummaryOf,
// PredictionOf) and written in a second step.
#include "analyses/RegressionFigures.h"
#include "numerics/RegressionSolution.h"
#include "windowkit/ReportTable.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

class Matrix;

namespace Regression {

struct MultipleFit {
    RegressionSolution Solution{0};
    // By case, from 1.
    std::vector<double> Fitted{0.0};
    std::vector<double> Residuals{0.0};
    std::vector<double> Leverages{0.0};
    // n cases and p terms, of which Rank estimated (the others left out as aliased).
    int n = 0, p = 0, Rank = 0;
    // The observations the cases stand for (n without counts) and dfe = Observations - Rank:
    // whole numbers held in doubles, as counted cases can stand for more than an int holds.
    double Observations = 0, dfe = 0;
    double SSE = 0, ResidualVariance = 0;
    // By the constant's tick: model and total degrees of freedom and the total sum of squares
    // (about the mean with the constant, about 0 without); SSR = T - SSE.
    int m = 0;
    double N = 0;
    double T = 0, SSR = 0;
};

// The fit of y on the design. A term that is a linear combination of the terms before it
// (the QR factor leaves it out) is aliased: no estimate, as R's lm gives it NA, and the
// degrees of freedom are those of the terms estimated. The passes over the cases run in
// blocks side by side on the cores when parallel, the same to the last bit either way. Once
// stop holds true the work ends within a block and its fit is to be thrown away.
// counts, when given, holds each case's count (from 1, positive whole numbers).
MultipleFit FitMultiple(const Matrix& design, const std::vector<double>& y, bool constant, bool parallel = true,
                        const std::atomic<bool>* stop = nullptr, const std::vector<double>* counts = nullptr);

// The fit's figures in numbers, no text: what the coefficient table and the analysis of
// variance write beside the fit's own sums.
struct MultipleFigures {
    // By term from index 1: none for a term left out (aliased). The t test needs residual
    // degrees of freedom; without them the standard error is not a number to show.
    std::vector<std::optional<TermFigures>> Terms;
    double ModelSquare = 0; // SSR / m, with model degrees of freedom
    // With model and residual degrees of freedom and a residual mean square above 1e-6.
    std::optional<ModelFTest> Model;
};
MultipleFigures FiguresOf(const MultipleFit& fit);

// One row per term: its label, estimate, standard error, t and P (these three need residual
// degrees of freedom); an aliased term's row holds its label alone.
ReportTable CoefficientTable(const MultipleFigures& figures, const QStringList& labels);
ReportTable CoefficientTable(const MultipleFit& fit, const QStringList& labels);
// The row "Source" with the column headings.
ReportTable AnovaHeadings();
// The headings; with model degrees of freedom "Model" and "Error"; "Total".
ReportTable AnovaTable(const MultipleFit& fit, const MultipleFigures& figures);
ReportTable AnovaTable(const MultipleFit& fit);
// The total row alone, of a model without terms: n cases about 0 (each its count of
// observations when counts are given).
ReportTable EmptyModelAnova(const std::vector<double>& y, const std::vector<double>* counts = nullptr);

// The change from a nested earlier fit: its sum of squares and the number of terms added.
struct PartialChange {
    double SS = 0;
    int Terms = 0;
};
// The residual mean square of the full model (every row of the terms list, ticked or not)
// and its number of terms.
struct FullModelSquare {
    double MeanSquare = 0;
    int Terms = 0;
};
// The summary in numbers, no text: what SummaryText writes.
struct SummaryFigures {
    double S = 0;        // the root of the residual mean square
    double RSquared = 0; // SSR / T
    // With more total degrees of freedom than the model's.
    std::optional<double> AdjustedRSquared;
    std::optional<double> FullMSE;
    // The partial F test of a positive change with residual degrees of freedom, over the full
    // model's mean square when given (its degrees of freedom then the fit's observations less
    // the full model's terms, as R's anova of the two models has them), else the fit's own.
    struct PartialTest {
        double SS = 0;
        double F = 0;
        double P = 1;
    };
    std::optional<PartialTest> Partial;
};
SummaryFigures SummaryOf(const MultipleFit& fit, const std::optional<PartialChange>& change,
                         const std::optional<FullModelSquare>& full = std::nullopt);
// S, R-squared and the adjusted R-squared where there is one; the full model's mean square
// where given; then a line end and the partial F test where there is one.
QString SummaryText(const SummaryFigures& summary);
QString SummaryText(const MultipleFit& fit, const std::optional<PartialChange>& change,
                    const std::optional<FullModelSquare>& full = std::nullopt);

// The prediction at the term values x (from 1, in term order) at the given alpha: the
// standard errors and the intervals need residual degrees of freedom.
PointPrediction PredictionOf(const MultipleFit& fit, const std::vector<double>& x, double alpha);
// The "CI" and "PI" rows: the fitted value, and where there are intervals the standard error
// and the interval.
ReportTable IntervalTable(const PointPrediction& prediction);
ReportTable IntervalTable(const MultipleFit& fit, const std::vector<double>& x, double alpha);

} // namespace Regression
