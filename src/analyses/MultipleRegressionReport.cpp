/*
 * Computes a multiple regression's sums of squares, degrees of freedom and case values, then
 * derives its tests, summary and predictions and lays them out as tables and text. FitMultiple
 * comes first, as the rest reads the MultipleFit it fills. FiguresOf, SummaryOf and PredictionOf
 * turn that into plain numbers, leaving optional values empty where a test does not exist, and the
 * table and text functions write those numbers, leaving out the empty ones. Overloads that take a
 * fit simply chain the two stages. Terms and cases count from 1, and aliased terms keep their
 * place but take no part in the fit.
 */
#include "analyses/MultipleRegressionReport.h"

#include "analyses/ReportNumbers.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/StopFlag.h"
#include "numerics/StringRoutines.h"

#include "numerics/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>

using Arrays::At;

namespace Regression {

namespace {

using Reports::PTable;
using Reports::Sig;
QString Fixed4(double x) { return QString::fromStdString(StringRoutines::Format(x, "0.0000")); }

} // namespace

// Solves for the estimates first, then passes over the cases once for fitted values, residuals,
// leverages and sums of squares, and last derives the variance and standard errors from those
// sums. design holds a term per row and a case per column, and y and counts must follow its case
// order from index 1. A stop leaves the result incomplete.
MultipleFit FitMultiple(const Matrix& design, const std::vector<double>& y, bool constant, bool parallel,
                        const std::atomic<bool>* stop, const std::vector<double>* counts)
{
    MultipleFit fit;
    fit.p = design.Rows;
    fit.n = design.Columns;
    fit.Solution = counts ? Numerics::CountedRegression(design, y, *counts, parallel, stop)
                          : Numerics::MultipleRegression(design, y, nullptr, parallel, stop);
    // The vectors by case are not sized yet at this return, so a caller that passes stop must test
    // it before reading them.
    if (Numerics::Stopped(stop)) return fit;
    // Rank, not p, enters the degrees of freedom: with 4 terms of which 1 is aliased, Rank is 3.
    for (int j = 1; j <= fit.p; ++j)
        if (!fit.Solution.IsAliased(j)) ++fit.Rank;
    // Each case's count: 1 without counts (a product by 1 is exact, so the sums are the
    // uncounted ones to the last bit).
    const auto count = [counts](int i) { return counts ? (*counts)[At(i)] : 1.0; };
    // n stays the number of cases while Observations is the total they stand for: counts 2, 3 and
    // 1 give n = 3 and Observations = 6, so with Rank 2 dfe is 4.
    fit.Observations = fit.n;
    if (counts) {
        fit.Observations = 0;
        for (int i = 1; i <= fit.n; ++i) fit.Observations += count(i);
    }
    fit.dfe = fit.Observations - fit.Rank;
    Redim(fit.Fitted, fit.n);
    Redim(fit.Residuals, fit.n);
    Redim(fit.Leverages, fit.n);
    // The leverage of case i is |F' x_i|^2; F is read a column at a time from one flat array
    // of its entries that are not 0, each with its row, as this loop runs at every refit over
    // every case. F is triangular at its pivots and 0 on an aliased term's row, so that is
    // about half of it; a product of 0 left out of a sum can change only the sign of a zero
    // sum, which its square drops.
    const Matrix& f = fit.Solution.CovarianceFactor;
    std::vector<double> factor;
    std::vector<int> factorRow;
    // Columns with 3 and then 2 entries give ends 3 and 5. The loop over the cases walks the
    // entries with one running index, so an empty column just repeats the previous end and adds 0.
    std::vector<int> columnEnd; // one past each column's last entry
    for (int k = 1; k <= f.Columns; ++k) {
        for (int j = 1; j <= f.Rows; ++j)
            if (f.Cell(j, k) != 0.0) {
                factor.push_back(f.Cell(j, k));
                factorRow.push_back(j);
            }
        columnEnd.push_back(static_cast<int>(factor.size()));
    }
    // With counts this plain mean is replaced by the weighted one, as Sc must be taken about the
    // mean of all the observations counted.
    double mean = Numerics::Mean(y);
    if (counts) {
        double sum = 0;
        for (int i = 1; i <= fit.n; ++i) sum += count(i) * y[At(i)];
        mean = sum / fit.Observations;
    }
    // The cases in blocks of a fixed size, side by side on the cores; each block's sums are
    // taken in the order of its cases and the blocks' in block order, so the sums are the
    // same to the last bit on one core or many (and, in one block, those of one pass).
    constexpr int kCasesPerBlock = 1 << 14;
    // Rounds up: 16384 cases make one block, 16385 make two. Without cases there is still one
    // block, whose loop does not run.
    const int blocks = std::max(1, (fit.n + kCasesPerBlock - 1) / kCasesPerBlock);
    // Each block writes its own entry here and its own cases in the vectors of fit, so the blocks
    // share nothing they change and need no lock.
    std::vector<std::array<double, 3>> sums(At(blocks), {0.0, 0.0, 0.0}); // SSE, S0, Sc
    Parallel::ForEach(
        blocks,
        [&](int b) {
            if (Numerics::Stopped(stop)) return;
            std::vector<double> column(At(fit.p + 1), 0.0);
            double sse = 0, s0 = 0, sc = 0;
            const int last = std::min(fit.n, (b + 1) * kCasesPerBlock);
            // Blocks count from 0 and cases from 1: block 0 takes cases 1 to 16384, block 1 starts
            // at 16385.
            for (int i = b * kCasesPerBlock + 1; i <= last; ++i) {
                double yHat = 0.0;
                for (int j = 1; j <= fit.p; ++j) {
                    column[At(j)] = design.Cell(j, i);
                    if (!fit.Solution.IsAliased(j)) yHat += fit.Solution.Estimate.Element[At(j)] * column[At(j)];
                }
                double leverage = 0.0;
                int entry = 0;
                for (const int end : columnEnd) {
                    double w = 0.0;
                    for (; entry < end; ++entry) w += factor[At(entry)] * column[At(factorRow[At(entry)])];
                    leverage += w * w;
                }
                const double e = y[At(i)] - yHat;
                const double w = count(i);
                fit.Fitted[At(i)] = yHat;
                fit.Residuals[At(i)] = e;
                fit.Leverages[At(i)] = leverage;
                // The square is formed before the count multiplies it, so a count of 1 leaves the
                // uncounted term unchanged to the last bit.
                sse += w * (e * e);
                s0 += w * (y[At(i)] * y[At(i)]);
                sc += w * ((y[At(i)] - mean) * (y[At(i)] - mean));
            }
            sums[At(b)] = {sse, s0, sc};
        },
        parallel && blocks > 1);
    double Sc = 0, S0 = 0;
    for (const auto& block : sums) {
        fit.SSE += block[0];
        S0 += block[1];
        Sc += block[2];
    }
    // With dfe 0 this quotient is not finite. ResidualError is therefore set to 0 below, and the
    // tests and intervals ask for dfe of at least 1 before they use the variance.
    fit.ResidualVariance = fit.SSE / fit.dfe;
    fit.Solution.ResidualError = fit.dfe >= 1 ? std::sqrt(fit.ResidualVariance) : 0.0;
    fit.Solution.DegreesOfFreedom = fit.dfe;
    // Covariance holds the factors without the residual variance, so this has to follow the line
    // that computes it.
    for (int j = 1; j <= fit.p; ++j)
        if (!fit.Solution.IsAliased(j))
            fit.Solution.StandardError.Element[At(j)] = std::sqrt(fit.Solution.Covariance.Cell(j, j) * fit.ResidualVariance);
    // The constant takes one degree of freedom from both model and total. With 10 observations and
    // Rank 3, a constant gives m = 2, N = 9 and dfe = 7; without one, m = 3 and N = 10. Either way
    // m + dfe = N.
    fit.m = constant ? fit.Rank - 1 : fit.Rank;
    fit.N = constant ? fit.Observations - 1 : fit.Observations;
    // About the mean with a constant, about 0 without one, so R-Squared of the two kinds of model
    // is not measured against the same total.
    fit.T = constant ? Sc : S0;
    fit.SSR = fit.T - fit.SSE;
    return fit;
}

// Terms keeps an entry for an aliased term, left empty, so that index j still matches row j of the
// design and its label. A term has an estimate but no test when dfe is below 1.
MultipleFigures FiguresOf(const MultipleFit& fit)
{
    MultipleFigures figures;
    figures.Terms.assign(At(fit.p + 1), std::nullopt);
    for (int j = 1; j <= fit.p; ++j) {
        if (fit.Solution.IsAliased(j)) continue; // left out of the fit: no estimate, as R's NA
        TermFigures term;
        term.Estimate = fit.Solution.Estimate.Element[At(j)];
        term.StandardError = fit.Solution.StandardError.Element[At(j)];
        if (fit.dfe >= 1) {
            const double t = term.Estimate / term.StandardError;
            // The absolute value makes the test two-sided: t = -2.5 and t = 2.5 give the same P.
            term.Test = TermTest{t, 2 * Numerics::StudentsCumulative(std::fabs(t), fit.dfe)};
        }
        figures.Terms[At(j)] = term;
    }
    if (fit.m >= 1) {
        figures.ModelSquare = fit.SSR / fit.m;
        // A residual variance of 1e-6 or less, as from a nearly exact fit, gives no F test; the
        // mean square is still set, and AnovaTable then leaves F and P blank.
        if (fit.dfe >= 1 && fit.ResidualVariance > 1e-6) {
            const double F = figures.ModelSquare / fit.ResidualVariance;
            figures.Model = ModelFTest{F, Numerics::FCumulative(F, fit.m, fit.dfe)};
        }
    }
    return figures;
}

ReportTable CoefficientTable(const MultipleFigures& figures, const QStringList& labels)
{
    ReportTable table;
    table.ColumnCount = 5;
    table.ColumnWidths = QStringLiteral("34%,22%,22%,11%,11%");
    for (int j = 1; j <= UBound(figures.Terms); ++j) {
        // Labels count from 0 and terms from 1. A term beyond the labels gets an empty one, and an
        // aliased term's row shows its label alone.
        const int row = table.AddRow(j - 1 < labels.size() ? labels[j - 1] : QString());
        const std::optional<TermFigures>& term = figures.Terms[At(j)];
        if (!term) continue;
        table.Cell(row, 1, Sig(term->Estimate));
        if (!term->Test) continue; // no residual variance: no standard error or test
        table.Cell(row, 2, Sig(term->StandardError));
        table.Cell(row, 3, QString::fromStdString(StringRoutines::TValue(term->Test->T)));
        table.Cell(row, 4, PTable(term->Test->P));
    }
    return table;
}

ReportTable CoefficientTable(const MultipleFit& fit, const QStringList& labels)
{
    return CoefficientTable(FiguresOf(fit), labels);
}

ReportTable AnovaHeadings()
{
    ReportTable table;
    table.ColumnCount = 6;
    table.AddRow(QStringLiteral("Source"));
    const char* headings[] = {"df", "SS", "MS", "F", "P"};
    for (int c = 1; c <= 5; ++c) table.Cell(0, c, QString::fromLatin1(headings[c - 1]));
    return table;
}

// A model without degrees of freedom gets the Total row alone. figures must come from the same
// fit, as its F test is set only when fit.m is at least 1.
ReportTable AnovaTable(const MultipleFit& fit, const MultipleFigures& figures)
{
    ReportTable table = AnovaHeadings();
    if (fit.m >= 1) {
        const int model = table.AddRow(QStringLiteral("Model"));
        table.Cell(model, 1, Reports::Whole(fit.m));
        table.Cell(model, 2, Sig(fit.SSR));
        table.Cell(model, 3, Sig(figures.ModelSquare));
        const int error = table.AddRow(QStringLiteral("Error"));
        table.Cell(error, 1, Reports::Whole(fit.dfe));
        table.Cell(error, 2, Sig(fit.SSE));
        if (fit.dfe >= 1) table.Cell(error, 3, Sig(fit.ResidualVariance));
        if (figures.Model) {
            table.Cell(model, 4, Sig(figures.Model->F));
            table.Cell(model, 5, PTable(figures.Model->P));
        }
    }
    const int total = table.AddRow(QStringLiteral("Total"));
    table.Cell(total, 1, Reports::Whole(fit.N));
    table.Cell(total, 2, Sig(fit.T));
    return table;
}

ReportTable AnovaTable(const MultipleFit& fit) { return AnovaTable(fit, FiguresOf(fit)); }

// Fills just N and T of a blank fit, with the sum of squares about 0 as for a model without a
// constant. Counted responses 2 and 5 with counts 3 and 1 give N = 4 and T = 3 * 4 + 25 = 37.
ReportTable EmptyModelAnova(const std::vector<double>& y, const std::vector<double>* counts)
{
    MultipleFit none;
    none.N = UBound(y);
    none.T = Numerics::SumSquares(y);
    if (counts) {
        none.N = 0;
        none.T = 0;
        for (int i = 1; i <= UBound(y); ++i) {
            none.N += (*counts)[At(i)];
            none.T += (*counts)[At(i)] * (y[At(i)] * y[At(i)]);
        }
    }
    return AnovaTable(none);
}

SummaryFigures SummaryOf(const MultipleFit& fit, const std::optional<PartialChange>& change,
                         const std::optional<FullModelSquare>& full)
{
    SummaryFigures summary;
    summary.S = std::sqrt(fit.ResidualVariance);
    summary.RSquared = fit.SSR / fit.T;
    // N - m is the residual degrees of freedom, so m = N would divide by 0 and the figure is left
    // out. With N = 9, m = 2 and R-Squared 0.8 it is 1 - 9/7 * 0.2 = 0.743.
    if (fit.m < fit.N) {
        const double n = fit.N, m = fit.m;
        summary.AdjustedRSquared = 1 - (n / (n - m)) * (1 - fit.SSR / fit.T);
    }
    if (full) summary.FullMSE = full->MeanSquare;
    // The full model's mean square, when given, replaces this fit's own as the yardstick of the
    // partial test.
    const double denominator = full ? full->MeanSquare : fit.ResidualVariance;
    const double dfe = full ? fit.Observations - full->Terms : fit.dfe;
    // A change that is not above 0 gives no test. A change of 12 over 2 terms against a mean
    // square of 1.5 gives F = 6 / 1.5 = 4.
    if (change && change->SS > 0 && change->Terms >= 1 && dfe >= 1) {
        const double F = (change->SS / change->Terms) / denominator;
        summary.Partial = SummaryFigures::PartialTest{change->SS, F, Numerics::FCumulative(F, change->Terms, dfe)};
    }
    return summary;
}

QString SummaryText(const SummaryFigures& summary)
{
    QString text = QStringLiteral("S = ") + Sig(summary.S);
    text += QStringLiteral(", R-Squared = ") + Fixed4(summary.RSquared);
    if (summary.AdjustedRSquared) text += QStringLiteral(", Adj R-Squared = ") + Fixed4(*summary.AdjustedRSquared);
    if (summary.FullMSE) text += QStringLiteral(", Full MSE = ") + Sig(*summary.FullMSE);
    // The first line ends here even when no partial test follows.
    text += u'\n';
    if (const auto& partial = summary.Partial)
        text += QStringLiteral("Partial F Test (from previous model) SSQ = ") + Sig(partial->SS) +
                QStringLiteral(", F = ") + Sig(partial->F) + QStringLiteral(", P") +
                QString::fromStdString(Numerics::PValueEquals(partial->P));
    return text;
}

QString SummaryText(const MultipleFit& fit, const std::optional<PartialChange>& change,
                    const std::optional<FullModelSquare>& full)
{
    return SummaryText(SummaryOf(fit, change, full));
}

// x holds a value per term from index 1, in the order of the design's rows, including a place for
// aliased terms. alpha is split over both tails, so 0.05 gives 95% limits.
PointPrediction PredictionOf(const MultipleFit& fit, const std::vector<double>& x, double alpha)
{
    PointPrediction prediction;
    for (int k = 1; k <= fit.p; ++k)
        if (!fit.Solution.IsAliased(k)) prediction.Fitted += fit.Solution.Estimate.Element[At(k)] * x[At(k)];
    // The fitted value stands without error degrees of freedom, but Mean and Single stay empty.
    if (fit.dfe < 1) return prediction;
    const double q = fit.Solution.QuadraticForm(x);
    const double t = Numerics::StudentsInverse(alpha / 2, fit.dfe);
    prediction.MeanError = std::sqrt(fit.ResidualVariance * q);
    // The added 1 is the variance of a single new observation about its mean. With variance 4 and
    // q = 0.25, MeanError is 1 and PredictionError is the root of 5, about 2.24.
    prediction.PredictionError = std::sqrt(fit.ResidualVariance * (1 + q));
    const auto interval = [&prediction, t](double se) {
        return Limits{prediction.Fitted - t * se, prediction.Fitted + t * se};
    };
    prediction.Mean = interval(prediction.MeanError);
    prediction.Single = interval(prediction.PredictionError);
    return prediction;
}

ReportTable IntervalTable(const PointPrediction& prediction)
{
    ReportTable table;
    // Both rows show the same fitted value; without limits the error and interval cells stay
    // blank.
    const auto row = [&](const char* name, double se, const std::optional<Limits>& limits) {
        const int r = table.AddRow(QString::fromLatin1(name));
        table.Cell(r, 1, Sig(prediction.Fitted));
        if (!limits) return;
        table.Cell(r, 2, Sig(se));
        table.Cell(r, 3, u'(' + Sig(limits->Lower) + QStringLiteral(", ") + Sig(limits->Upper) + u')');
    };
    row("CI", prediction.MeanError, prediction.Mean);
    row("PI", prediction.PredictionError, prediction.Single);
    return table;
}

ReportTable IntervalTable(const MultipleFit& fit, const std::vector<double>& x, double alpha)
{
    return IntervalTable(PredictionOf(fit, x, alpha));
}

} // namespace Regression
