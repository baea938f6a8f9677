#include "MatrixBuilders.h"
#include "MillionLogisticDesign.h"
#include "ReferenceValues.h"

#include "numerics/Arrays.h"
#include "numerics/FitEstimates.h"
#include "numerics/Fits.h"
#include "numerics/LogisticFailure.h"
#include "numerics/LogisticSteps.h"
#include "numerics/RegressionSolution.h"
#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using Arrays::At;

namespace {

// The design of a logistic fit: a row of 1s, then one row per predictor.
Matrix Design(const std::vector<std::vector<double>>& predictors)
{
    const int n = UBound(predictors.at(0));
    Matrix x(static_cast<int>(predictors.size()) + 1, n);
    for (int i = 1; i <= n; ++i) {
        x.Cell(1, i) = 1.0;
        for (std::size_t j = 0; j < predictors.size(); ++j)
            x.Cell(static_cast<int>(j) + 2, i) = predictors[j][static_cast<std::size_t>(i)];
    }
    return x;
}

} // namespace

TEST(LogisticRegression, WorkedTenPoints)
{
    Platform::RecordingMessageBox messages;
    const std::vector<double> x = Items({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const RegressionSolution fit = Numerics::LogisticRegression(Design({x}), Items({0, 0, 1, 0, 0, 1, 1, 0, 1, 1}));
    EXPECT_FALSE(fit.Diverged);
    ExpectArrayNear(fit.Estimate.Element, Items({-2.441287950637721, 0.44387053647958574}), 1e-8, "estimate");
    const ReferenceValues& r = ReferenceValues::Get();
    ExpectMatrixNear(fit.Covariance, r.MatrixOf("logit.ten.cov"), 1e-6, "covariance");
    // Fields a logistic fit leaves as constructed.
    EXPECT_EQ(fit.StandardError.Number(), 0);
    EXPECT_EQ(fit.DegreesOfFreedom, 0);
    EXPECT_EQ(fit.ResidualError, 0.0);
    EXPECT_FALSE(fit.Origin);
    EXPECT_TRUE(messages.Sentences.empty());
}

// A first step from the observed rates that lands far out (a case fitted at 1e-31 on its
// wrong side) raises the deviance, and is halved until it falls: the fit then finds R's
// estimates, with or without counts, where it used to end with no estimates. R's glm on the
// repeated rows: -10.168053750277432, -7.9732386610453032, standard errors
// 1.0213577188283174, 1.2250097545055085.
TEST(LogisticRegression, AFirstStepThatOvershootsIsHalvedAndFindsRsEstimates)
{
    const std::vector<double> values{0, -1.5, -0.5}, outcomes{1, 1, 0}, counts{2, 7, 1454};
    std::vector<double> x{0.0}, y{0.0};
    for (std::size_t c = 0; c < values.size(); ++c)
        for (int r = 0; r < counts[c]; ++r) {
            x.push_back(values[c]);
            y.push_back(outcomes[c]);
        }
    const std::vector<double> counted{0.0, 2, 7, 1454};
    Numerics::LogisticControl control;
    control.Counts = &counted;
    const struct {
        const char* how;
        RegressionSolution fit;
    } fits[] = {{"repeated rows", Numerics::LogisticRegression(Design({x}), y)},
                {"counts", Numerics::LogisticRegression(Design({Items({0, -1.5, -0.5})}), Items({1, 1, 0}), control)}};
    for (const auto& f : fits) {
        ASSERT_FALSE(f.fit.Diverged) << f.how;
        EXPECT_NEAR(f.fit.Estimate.Element[1], -10.168053750277432, 1e-8 * 10.17) << f.how;
        EXPECT_NEAR(f.fit.Estimate.Element[2], -7.9732386610453032, 1e-8 * 7.97) << f.how;
        EXPECT_NEAR(std::sqrt(f.fit.Covariance.Cell(1, 1)), 1.0213577188283174, 1e-6) << f.how;
        EXPECT_NEAR(std::sqrt(f.fit.Covariance.Cell(2, 2)), 1.2250097545055085, 1e-6) << f.how;
    }
}

// Predictor values of order 1e-5 make X W X' tiny; the fit must still keep the slope.
TEST(LogisticRegression, SmallPredictorValuesKeepTheSlope)
{
    std::vector<double> x{0.0};
    for (int i = 1; i <= 10; ++i) x.push_back(i * 1e-5);
    const RegressionSolution fit = Numerics::LogisticRegression(Design({x}), Items({0, 0, 1, 0, 0, 1, 1, 0, 1, 1}));
    EXPECT_FALSE(fit.Diverged);
    EXPECT_NEAR(fit.Estimate.Element[1], -2.441287950637721, 1e-7);
    EXPECT_NEAR(fit.Estimate.Element[2], 0.44387053647958574e5, 1e-2);
}

TEST(LogisticRegression, ConstantOnlyGivesTheLogOdds)
{
    Matrix ones = MakeMatrix(1, 7, {1, 1, 1, 1, 1, 1, 1});
    const RegressionSolution fit = Numerics::LogisticRegression(ones, Items({1, 0, 1, 1, 0, 1, 1}));
    EXPECT_FALSE(fit.Diverged);
    EXPECT_NEAR(fit.Estimate.Element[1], std::log(5.0 / 2.0), 1e-10);
    // 1 / (n p (1 - p)), at the weights that entered the last step.
    EXPECT_NEAR(fit.Covariance.Cell(1, 1), 7.0 / (5.0 * 2.0), 1e-6);
}

// The exact estimates are 0, so the first step already changes nothing: converged, inverted.
TEST(LogisticRegression, ConvergesInTheFirstStep)
{
    const RegressionSolution fit = Numerics::LogisticRegression(Design({Items({1, 2, 1, 2})}), Items({0, 0, 1, 1}));
    EXPECT_FALSE(fit.Diverged);
    EXPECT_NEAR(fit.Estimate.Element[1], 0.0, 1e-12);
    EXPECT_NEAR(fit.Estimate.Element[2], 0.0, 1e-12);
    // Every weight is 1/4, so X W X' = [[1, 1.5], [1.5, 2.5]].
    ExpectMatrixNear(fit.Covariance, MakeMatrix(2, 2, {10, -6, -6, 4}), 1e-12, "covariance");
}

// Without maximum-likelihood estimates (complete or quasi-complete separation) the Newton steps
// run away; the fit must end quickly, flagged, never with NaN estimates passed as converged.
TEST(LogisticRegression, SeparatedDataDivergeQuickly)
{
    struct Case { const char* name; std::vector<double> x, y; };
    const Case cases[] = {
        {"complete", Items({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Items({0, 0, 0, 0, 0, 1, 1, 1, 1, 1})},
        {"reversed", Items({1, 2, 3, 4, 5, 6}), Items({1, 1, 1, 0, 0, 0})},
        {"quasi-complete", Items({1, 2, 3, 3, 4, 5}), Items({0, 0, 0, 1, 1, 1})},
        {"far apart", Items({-1000, -999, 999, 1000}), Items({0, 0, 1, 1})},
    };
    // Counted, not timed: at most the 50 Newton steps the fit allows itself.
    for (const Case& c : cases) {
        const long long before = Numerics::LogisticNewtonSteps();
        const RegressionSolution fit = Numerics::LogisticRegression(Design({c.x}), c.y);
        const long long steps = Numerics::LogisticNewtonSteps() - before;
        EXPECT_TRUE(fit.Diverged) << c.name;
        EXPECT_GE(steps, 1) << c.name;
        EXPECT_LE(steps, 50) << c.name;
    }
}

// A rare success starts from its observed log odds: 10 successes in 100,000 take at most
// four Newton steps (from 0 they took one per unit of log odds, about a dozen), and the fit
// is the closed form: log(10 / 99990) and the variance n / (n1 n0) (hand computation).
TEST(LogisticRegression, ARareSuccessStartsAtItsObservedLogOdds)
{
    const int n = 100000;
    std::vector<double> y(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= 10; ++i) y[static_cast<std::size_t>(i * 9973)] = 1.0;
    Matrix X(1, n);
    for (int i = 1; i <= n; ++i) X.Cell(1, i) = 1.0;
    const long long before = Numerics::LogisticNewtonSteps();
    const RegressionSolution fit = Numerics::LogisticRegression(X, y);
    const long long steps = Numerics::LogisticNewtonSteps() - before;
    EXPECT_FALSE(fit.Diverged);
    EXPECT_GE(steps, 1);
    EXPECT_LE(steps, 4);
    EXPECT_NEAR(fit.Estimate.Element[1], std::log(10.0 / 99990.0), 1e-9);
    EXPECT_NEAR(fit.Covariance.Cell(1, 1), 100000.0 / (10.0 * 99990.0), 1e-9 * 0.1);
}

// The design of 2,500 cases of tests/fixtures/numerics/make-logistic-chunks.R, made from the
// case number as the script makes it: the constant and seven predictors, the fourth the sum
// of the first two.
Matrix ChunksDesign(std::vector<double>& y)
{
    const int n = 2500;
    Matrix x(8, n);
    y.assign(1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const double x1 = (i % 97) / 10.0, x2 = ((i * i) % 89) / 7.0, x5 = i % 5 == 1 ? 1 : 0, x6 = ((i * 31) % 53) / 3.0;
        const double column[] = {1, x1, x2, i % 5 == 0 ? 1.0 : 0.0, x1 + x2, x5, x6, i % 7 == 3 ? 1.0 : 0.0};
        for (int j = 1; j <= 8; ++j) x.Cell(j, i) = column[j - 1];
        y.push_back((i * 7919) % 17 + x1 / 2 - x6 / 4 + 2 * x5 > 8 ? 1.0 : 0.0);
    }
    return x;
}

// Longer than the blocks of cases and wider than the groups of columns the factorisation
// takes at a time, with an aliased term among them: R's estimates and covariance.
TEST(LogisticRegression, ALongWideDesignAgreesWithR)
{
    const ReferenceValues& r = ReferenceValues::Get("logistic-chunks-reference.txt");
    std::vector<double> y;
    const RegressionSolution fit = Numerics::LogisticRegression(ChunksDesign(y), y);
    ASSERT_FALSE(fit.Diverged);
    const std::vector<double> estimate = r.Array("chunks.estimate");
    const Matrix covariance = r.MatrixOf("chunks.cov");
    EXPECT_TRUE(fit.IsAliased(5));
    const int kept[] = {1, 2, 3, 4, 6, 7, 8}; // the terms R estimates, in order
    for (int a = 1; a <= 7; ++a) {
        const int j = kept[a - 1];
        EXPECT_NEAR(fit.Estimate.Element[At(j)], estimate[At(a)], 1e-11 * std::abs(estimate[At(a)])) << j;
        for (int b = 1; b <= 7; ++b) {
            const double c = covariance.Cell(a, b);
            EXPECT_NEAR(fit.Covariance.Cell(j, kept[b - 1]), c, 1e-10 * std::sqrt(covariance.Cell(a, a) * covariance.Cell(b, b)))
                << j << ',' << kept[b - 1];
        }
    }
}

// The design of 120,000 cases of tests/fixtures/numerics/make-logistic-blocks.R, made from
// the case number as the script makes it: the constant, x1, x2, their sum (aliased), a
// count offset by a million, and four indicators of a five-level factor.
Matrix BlocksDesign(std::vector<double>& y)
{
    const int n = 120000;
    Matrix x(9, n);
    y.assign(1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const double x1 = (i % 97) / 10.0, x2 = ((i * 13) % 89) / 7.0;
        const int level = (i * 7) % 5;
        const double column[] = {1, x1, x2, x1 + x2, 1e6 + i % 1000, level == 1 ? 1.0 : 0.0, level == 2 ? 1.0 : 0.0,
                                 level == 3 ? 1.0 : 0.0, level == 4 ? 1.0 : 0.0};
        for (int j = 1; j <= 9; ++j) x.Cell(j, i) = column[j - 1];
        const std::int64_t draw = (static_cast<std::int64_t>(i) * 7919) % 1009;
        y.push_back(draw < 300 + 40 * x1 - 25 * x2 + 0.1 * (i % 1000) + 60 * level ? 1.0 : 0.0);
    }
    return x;
}

// A design of several blocks of cases and a longer last one, with an aliased term and a
// predictor a million from 0 beside the constant: R's estimates and standard errors to 1e-8
// of their size, and the deviance told before each step falling to R's.
TEST(LogisticRegression, ADesignOfManyBlocksAgreesWithR)
{
    const ReferenceValues& r = ReferenceValues::Get("logistic-blocks-reference.txt");
    std::vector<double> y;
    const Matrix x = BlocksDesign(y);
    ASSERT_GT(x.Columns, 3 * 32768);
    std::vector<double> told;
    Numerics::LogisticControl control;
    control.Progress = [&](int step, double deviance) {
        EXPECT_EQ(step, static_cast<int>(told.size()) + 1);
        told.push_back(deviance);
    };
    const RegressionSolution fit = Numerics::LogisticRegression(x, y, control);
    ASSERT_FALSE(fit.Diverged);
    EXPECT_TRUE(fit.IsAliased(4));
    const std::vector<double> estimate = r.Array("blocks.estimate");
    const std::vector<double> error = r.Array("blocks.se");
    const int kept[] = {1, 2, 3, 5, 6, 7, 8, 9}; // the terms R estimates, in order
    for (int a = 1; a <= 8; ++a) {
        const int j = kept[a - 1];
        EXPECT_NEAR(fit.Estimate.Element[At(j)], estimate[At(a)], 1e-8 * std::abs(estimate[At(a)])) << j;
        EXPECT_NEAR(std::sqrt(fit.Covariance.Cell(j, j)), error[At(a)], 1e-8 * error[At(a)]) << j;
    }
    ASSERT_GE(told.size(), 2u);
    for (std::size_t s = 1; s < told.size(); ++s) EXPECT_LT(told[s], told[s - 1]) << s;
    // The last step starts within its convergence test (1e-6) of the maximum: the deviance
    // there is R's within a second-order term of that.
    const double deviance = r.Array("blocks.deviance")[1];
    EXPECT_NEAR(told.back(), deviance, 1e-8 * deviance);
}

// The blocks of cases and the order their sums are taken in depend on the data alone: the
// fit on every core is the fit on one to the last bit.
TEST(LogisticRegression, TheSameToTheLastBitOnOneCoreOrMany)
{
    std::vector<double> y;
    const Matrix x = BlocksDesign(y);
    Numerics::LogisticControl one;
    one.Parallel = false;
    const RegressionSolution alone = Numerics::LogisticRegression(x, y, one);
    const RegressionSolution shared = Numerics::LogisticRegression(x, y);
    ASSERT_FALSE(alone.Diverged);
    for (int j = 1; j <= x.Rows; ++j) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(shared.Estimate.Element[At(j)]),
                  std::bit_cast<std::uint64_t>(alone.Estimate.Element[At(j)])) << j;
        for (int k = 1; k <= x.Rows; ++k)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(shared.Covariance.Cell(j, k)),
                      std::bit_cast<std::uint64_t>(alone.Covariance.Cell(j, k))) << j << ',' << k;
    }
}

// The fit of a million cases on 22 terms that the user could not get: R's estimates
// and standard errors to 1e-8 of their size, on every core, converged in a few steps.
TEST(LogisticRegression, AMillionCasesOnTwentyTwoTermsAgreeWithR)
{
    const ReferenceValues& r = ReferenceValues::Get("logistic-million-reference.txt");
    std::vector<double> y;
    const Matrix x = MillionLogistic::Design(y);
    int steps = 0;
    Numerics::LogisticControl control;
    control.Progress = [&](int step, double) { steps = step; };
    const RegressionSolution fit = Numerics::LogisticRegression(x, y, control);
    ASSERT_FALSE(fit.Diverged);
    EXPECT_LE(steps, 8);
    const std::vector<double> estimate = r.Array("million.estimate");
    const std::vector<double> error = r.Array("million.se");
    ASSERT_EQ(UBound(estimate), MillionLogistic::Terms);
    for (int j = 1; j <= MillionLogistic::Terms; ++j) {
        EXPECT_FALSE(fit.IsAliased(j)) << j;
        EXPECT_NEAR(fit.Estimate.Element[At(j)], estimate[At(j)], 1e-8 * std::abs(estimate[At(j)])) << j;
        EXPECT_NEAR(std::sqrt(fit.Covariance.Cell(j, j)), error[At(j)], 1e-8 * error[At(j)]) << j;
    }
}

// A fit told to stop ends within the step it is in, flagged and without estimates; a fit
// without a maximum runs on, unbounded by anything but its step limit, until it diverges,
// and does not say it reached the limit.
TEST(LogisticRegression, StopsWhenToldAndOtherwiseRunsUntilItEnds)
{
    std::vector<double> z;
    const Matrix x = BlocksDesign(z);
    std::atomic<bool> stop{false};
    Numerics::LogisticControl control;
    control.Stop = &stop;
    control.Progress = [&](int step, double) {
        if (step == 2) stop = true;
    };
    long long before = Numerics::LogisticNewtonSteps();
    const RegressionSolution stopped = Numerics::LogisticRegression(x, z, control);
    EXPECT_EQ(Numerics::LogisticNewtonSteps() - before, 2);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_TRUE(stopped.Diverged);
    EXPECT_FALSE(stopped.StepLimit);
    EXPECT_FALSE(Numerics::HasEstimates(stopped));

    // Outcomes that x separates but for the cases at x = 0: the slope runs off step by step.
    const int n = 3000;
    Matrix separated(2, n);
    std::vector<double> y{0.0};
    for (int i = 1; i <= n; ++i) {
        const double v = i % 101 - 50;
        separated.Cell(1, i) = 1;
        separated.Cell(2, i) = v;
        y.push_back(v > 0 || (v == 0 && i % 2 == 1) ? 1.0 : 0.0);
    }
    before = Numerics::LogisticNewtonSteps();
    const RegressionSolution diverged = Numerics::LogisticRegression(separated, y);
    EXPECT_GT(Numerics::LogisticNewtonSteps() - before, 5);
    EXPECT_TRUE(diverged.Diverged);
    EXPECT_FALSE(diverged.StepLimit);
    EXPECT_FALSE(diverged.Stopped);
}

// Separated cases given with counts, and the same cases each repeated its count times: the
// steps that run off end on different bounds as their rounding falls (a cycle between two
// iterates, a growth, the step limit), and both fits say alike that there is no maximum,
// never that the steps ran out.
TEST(LogisticRegression, SeparatedCasesWithCountsEndAsTheRepeatedCases)
{
    struct Table {
        std::vector<double> X, Y, Counts; // from index 1
    };
    const Table tables[] = {
        {{0, -3, 2}, {0, 1, 0}, {0, 5, 1035}},
        {{0, 3, -1.5}, {0, 0, 1}, {0, 4, 930}},
        {{0, -0.5, 3.5, 1, 2, 2, -2.5, 2.5, -0.5, -1}, {0, 1, 0, 1, 0, 1, 1, 0, 1, 1}, {0, 1899, 1360, 4, 7, 8, 3, 1806, 345, 272}},
    };
    for (const Table& t : tables) {
        const int rows = UBound(t.X);
        std::vector<double> x{0.0}, y{0.0};
        for (int i = 1; i <= rows; ++i)
            for (int k = 0; k < t.Counts[At(i)]; ++k) {
                x.push_back(t.X[At(i)]);
                y.push_back(t.Y[At(i)]);
            }
        const auto design = [](const std::vector<double>& v) {
            Matrix m(2, UBound(v));
            for (int i = 1; i <= UBound(v); ++i) {
                m.Cell(1, i) = 1;
                m.Cell(2, i) = v[At(i)];
            }
            return m;
        };
        Numerics::LogisticControl counted;
        counted.Counts = &t.Counts;
        for (const RegressionSolution& fit : {Numerics::LogisticRegression(design(t.X), t.Y, counted),
                                              Numerics::LogisticRegression(design(x), y)}) {
            EXPECT_TRUE(fit.Diverged) << rows << " rows";
            EXPECT_FALSE(fit.StepLimit) << rows << " rows";
            EXPECT_EQ(Numerics::LogisticNoEstimatesText(fit), "Could not determine maximum likelihood estimates.");
        }
    }
}

// A term of one sign that differs from 0 on cases of one outcome only (a level without a
// success, or all successes, whichever sign codes it) leaves no maximum: found before any
// step, where the steps ran on to their 37th. A level with one success among its cases, or
// a term of both signs, fits.
TEST(LogisticRegression, AOneSidedTermOfOneOutcomeHasNoMaximumWithoutASingleStep)
{
    struct Case { const char* name; double inLevel, success; bool fits; };
    const Case cases[] = {
        {"level without success", 1, 0, false},  {"coded -1", -1, 0, false},
        {"level of successes", 1, 1, false},     {"one success in the level", 1, 0.5, true},
        {"both signs", 0, 0, true},
    };
    const int n = 3000;
    for (const Case& c : cases) {
        Matrix x(3, n);
        std::vector<double> y{0.0};
        for (int i = 1; i <= n; ++i) {
            const bool inLevel = i % 4 == 0;
            x.Cell(1, i) = 1;
            x.Cell(2, i) = (i * 37 % 101) / 10.0;
            x.Cell(3, i) = c.inLevel != 0 ? (inLevel ? c.inLevel : 0) : (inLevel ? 1 : -1);
            const bool drawn = i % 3 == 0;
            y.push_back(inLevel && c.inLevel != 0 ? (c.success == 0.5 ? (i == 12 ? 1 : 0) : c.success) : drawn ? 1.0 : 0.0);
        }
        const long long before = Numerics::LogisticNewtonSteps();
        const RegressionSolution fit = Numerics::LogisticRegression(x, y);
        const long long steps = Numerics::LogisticNewtonSteps() - before;
        EXPECT_EQ(Numerics::HasEstimates(fit), c.fits) << c.name;
        if (!c.fits) EXPECT_EQ(steps, 0) << c.name;
    }
}

TEST(LogisticRegression, AgreesWithR)
{
    struct Case { const char* key; const char* y; std::vector<const char*> predictors; };
    const Case cases[] = {
        {"logit.am_wt", "mtcars.am", {"mtcars.wt"}},
        {"logit.am_hp_wt", "mtcars.am", {"mtcars.hp", "mtcars.wt"}},
        {"logit.vs_mpg", "mtcars.vs", {"mtcars.mpg"}},
    };
    const ReferenceValues& r = ReferenceValues::Get();
    for (const Case& c : cases) {
        const std::string key = c.key;
        std::vector<std::vector<double>> predictors;
        for (const char* p : c.predictors) predictors.push_back(r.Array(p));
        const RegressionSolution fit = Numerics::LogisticRegression(Design(predictors), r.Array(c.y));
        EXPECT_FALSE(fit.Diverged) << key;
        ExpectArrayNear(fit.Estimate.Element, r.Array(key + ".estimate"), 1e-7, key + " estimate");
        // The covariance is taken at the weights that entered the last step.
        ExpectMatrixNear(fit.Covariance, r.MatrixOf(key + ".cov"), 1e-5, key + " covariance");
    }
}

// An ill-conditioned design (x near 1e6, z equal to x within 0.01, and a small count): the
// estimates and standard errors of the fit as it was when every Newton step factorised the
// weighted design afresh, frozen, to 1e-12 of their size.
TEST(LogisticRegression, IllConditionedFitKeepsItsDigits)
{
    const int n = 400;
    std::mt19937 rng(1968);
    Matrix x(4, n);
    std::vector<double> y{0.0};
    for (int i = 1; i <= n; ++i) {
        const double v = 1e6 + static_cast<double>(rng() % 10000) / 100;
        x.Cell(1, i) = 1;
        x.Cell(2, i) = v;
        x.Cell(3, i) = v + static_cast<double>(rng() % 1000) / 1e5;
        x.Cell(4, i) = static_cast<double>(rng() % 7);
        const double p = 1 / (1 + std::exp(-0.05 * (v - 1e6 - 50) - 0.3 * (x.Cell(4, i) - 3)));
        y.push_back(static_cast<double>(rng() % 100000) < 100000 * p ? 1.0 : 0.0);
    }
    const RegressionSolution fit = Numerics::LogisticRegression(x, y);
    ASSERT_FALSE(fit.Diverged);
    const double estimate[] = {-42256.427537945412, -24.885274346841815, 24.927527953746505, 0.21850513931986573};
    const double error[] = {4723.0144249721116, 40.432987638908138, 40.432793565500489, 0.06296606292369171};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(fit.Estimate.Element[static_cast<std::size_t>(j)], estimate[j - 1], 1e-12 * std::abs(estimate[j - 1])) << j;
        EXPECT_NEAR(std::sqrt(fit.Covariance.Cell(j, j)), error[j - 1], 1e-12 * error[j - 1]) << j;
    }
}
