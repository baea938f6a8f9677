// The multiple regression report's figures against R's: mpg on wt and hp of mtcars, and the
// partial F test of hp added to wt, over the fit's own mean square and over the full model's
// (regression-reference.txt, by make-regression-reference.R; the full model's by R's anova).
#include "analyses/MultipleRegressionReport.h"

#include "numerics/Matrix.h"

#include "DataFixtures.h"
#include "FrozenValues.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Regression;

namespace {

double MtReference(const std::string& key) { return AnalysesTest::Frozen("regression-reference.txt", "mt." + key); }

// The design of the constant and the named columns of mtcars.txt (terms by cars), and mpg.
Matrix MtcarsDesign(const QStringList& terms, std::vector<double>& mpg)
{
    const QStringList lines = AnalysesTest::FixtureText("mtcars.txt").split(u'\n', Qt::SkipEmptyParts);
    const QStringList names = lines[0].split(u'\t');
    Matrix design(static_cast<int>(terms.size()) + 1, static_cast<int>(lines.size()) - 1);
    mpg.assign(1, 0.0);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        design.Cell(1, i) = 1;
        for (int j = 0; j < terms.size(); ++j) design.Cell(j + 2, i) = cells[names.indexOf(terms[j])].toDouble();
        mpg.push_back(cells[names.indexOf("mpg")].toDouble());
    }
    return design;
}

} // namespace

TEST(MultipleRegressionReport, TheFiguresAgreeWithR)
{
    std::vector<double> mpg;
    const MultipleFit fit = FitMultiple(MtcarsDesign({"wt", "hp"}, mpg), mpg, true, false);
    const MultipleFit smaller = FitMultiple(MtcarsDesign({"wt"}, mpg), mpg, true, false);
    const auto near = [](double ours, const std::string& key) {
        const double r = MtReference(key);
        EXPECT_NEAR(ours, r, 1e-12 * std::fabs(r)) << key;
    };

    const MultipleFigures figures = FiguresOf(fit);
    ASSERT_EQ(UBound(figures.Terms), 3);
    for (int j = 1; j <= 3; ++j) {
        const std::string i = std::to_string(j);
        const std::optional<TermFigures>& term = figures.Terms[static_cast<std::size_t>(j)];
        ASSERT_TRUE(term && term->Test) << j;
        near(term->Estimate, "b." + i);
        near(term->StandardError, "se." + i);
        near(term->Test->T, "t." + i);
        near(term->Test->P, "p." + i);
    }
    // R's summary: F on 2 and 29 degrees of freedom; its P and the model's mean square frozen
    // here from make-report-figures.R.
    ASSERT_TRUE(figures.Model);
    near(figures.Model->F, "F");
    EXPECT_NEAR(figures.Model->P, 9.1090543852220887e-12, 1e-12 * 9.1090543852220887e-12);
    EXPECT_NEAR(figures.ModelSquare, 465.49971637926711, 1e-12 * 465.49971637926711);

    const SummaryFigures summary = SummaryOf(fit, PartialChange{fit.SSR - smaller.SSR, 1});
    near(summary.S, "s");
    near(summary.RSquared, "r2");
    ASSERT_TRUE(summary.AdjustedRSquared);
    near(*summary.AdjustedRSquared, "adjr2");
    EXPECT_FALSE(summary.FullMSE);
    ASSERT_TRUE(summary.Partial);
    near(summary.Partial->SS, "partial.SS");
    near(summary.Partial->F, "partial.F");
    near(summary.Partial->P, "partial.P");

    // Over the mean square of the full model mpg ~ wt + hp + qsec, as R's anova of the three
    // models gives it: its F and P on 1 and 32 - 4 degrees of freedom.
    const MultipleFit full = FitMultiple(MtcarsDesign({"wt", "hp", "qsec"}, mpg), mpg, true, false);
    const SummaryFigures overFull =
        SummaryOf(fit, PartialChange{fit.SSR - smaller.SSR, 1}, FullModelSquare{full.ResidualVariance, full.p});
    ASSERT_TRUE(overFull.FullMSE && overFull.Partial);
    EXPECT_NEAR(*overFull.FullMSE, 6.6449749005528664, 1e-12 * 6.6449749005528664);
    EXPECT_NEAR(overFull.Partial->F, 12.531903287542697, 1e-12 * 12.531903287542697);
    EXPECT_NEAR(overFull.Partial->P, 0.001420337214028345, 1e-12 * 0.001420337214028345);

    // At wt = 3 and hp = 150.
    const PointPrediction prediction = PredictionOf(fit, {0, 1, 3, 150}, 0.05);
    ASSERT_TRUE(prediction.Mean && prediction.Single);
    near(prediction.Fitted, "at.fit");
    near(prediction.MeanError, "at.sem");
    near(prediction.PredictionError, "at.sep");
    near(prediction.Mean->Lower, "at.cil");
    near(prediction.Mean->Upper, "at.ciu");
    near(prediction.Single->Lower, "at.pil");
    near(prediction.Single->Upper, "at.piu");
}
