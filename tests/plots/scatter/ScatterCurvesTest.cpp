// The bivariate plots' curves as numbers, against R (tests/fixtures/plots/scatter).
#include "ScatterReference.h"

#include "plots/scatter/Bootstrap.h"
#include "plots/scatter/DirectFits.h"
#include "plots/scatter/LeastSquaresCurves.h"
#include "plots/scatter/Smoothers.h"

#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace ScatterCurves;
using ScatterTest::Near;
using ScatterTest::Items;

// lm and predict(interval = "confidence" / "prediction", level) of the seven curves, the two
// log fits exponentiated, on cars and on its speed offset by 30000.
TEST(ScatterLeastSquares, AgreesWithR)
{
    const ReferenceValues& r = ScatterTest::Reference();
    struct Case { const char* data; const char* model; LSModel fit; double tolerance; };
    const Case cases[] = {
        {"cars", "Linear", LSModel::Linear, 1e-13},           {"cars", "Quadratic", LSModel::Quadratic, 1e-13},
        {"cars", "Cubic", LSModel::Cubic, 1e-13},             {"cars", "Quartic", LSModel::Quartic, 1e-13},
        {"cars", "Origin", LSModel::Origin, 1e-13},           {"cars", "Power", LSModel::Power, 1e-13},
        {"cars", "Exponential", LSModel::Exponential, 1e-13}, {"cars30000", "Linear", LSModel::Linear, 1e-13},
        {"cars30000", "Quadratic", LSModel::Quadratic, 1e-13}, {"cars30000", "Cubic", LSModel::Cubic, 1e-13},
        {"cars30000", "Quartic", LSModel::Quartic, 1e-13},   {"cars30000", "Origin", LSModel::Origin, 1e-13},
        {"cars30000", "Power", LSModel::Power, 1e-13},       {"cars30000", "Exponential", LSModel::Exponential, 1e-13},
    };
    for (const Case& c : cases) {
        const std::string tag = std::string(c.data) + "." + c.model;
        const LSFit fit = FitLeastSquares(c.fit, r.Array(std::string(c.data) + ".x"), r.Array(std::string(c.data) + ".y"));
        ASSERT_TRUE(fit.Usable) << tag;
        const std::vector<double>& at = r.Raw(std::string(c.data) + ".at");
        const std::size_t k = at.size();
        for (std::size_t i = 0; i < k; ++i) {
            EXPECT_TRUE(Near(CurveValue(fit, at[i]), r.Raw(tag + ".fit")[i], c.tolerance)) << tag << " at " << at[i];
            for (const auto& [level, confidence] : {std::pair{"0.95", 0.95}, std::pair{"0.9", 0.9}}) {
                for (const auto& [kind, band] : {std::pair{"confidence", Band::Confidence}, std::pair{"prediction", Band::Prediction}}) {
                    const std::vector<double>& limits = r.Raw(tag + "." + kind + "." + level);
                    const Limits mine = BandLimits(fit, band, 1 - confidence, at[i]);
                    EXPECT_TRUE(Near(mine.Lower, limits[i], c.tolerance)) << tag << " " << kind << " " << level << " at " << at[i];
                    EXPECT_TRUE(Near(mine.Upper, limits[k + i], c.tolerance)) << tag << " " << kind << " " << level << " at " << at[i];
                }
            }
        }
    }
}

// The equations of the Parts' examples and of cars, three significant figures.
TEST(ScatterLeastSquares, Equations)
{
    const ReferenceValues& r = ScatterTest::Reference();
    const LSFit cars = FitLeastSquares(LSModel::Linear, r.Array("cars.x"), r.Array("cars.y"));
    EXPECT_EQ(Equation(cars, "speed"), "-17.6+3.93 speed");
    EXPECT_EQ(Equation(FitLeastSquares(LSModel::Linear, Items({1, 2, 3}), Items({2, 2, 2})), "Weight"), "2.00");
    EXPECT_EQ(Equation(FitLeastSquares(LSModel::Linear, Items({0, 1, 2}), Items({1.23, 1.23 - 4.56, 1.23 - 9.12})), "Weight"),
              "1.23-4.56 Weight");
    EXPECT_EQ(Equation(FitLeastSquares(LSModel::Origin, Items({1, 2}), Items({1.5, 3})), "Weight"), "1.50 Weight");
    EXPECT_EQ(Equation(FitLeastSquares(LSModel::Power, Items({1, 2, 4}), Items({2.35, 2.35 * std::pow(2, 1.5), 2.35 * 8})), "Weight"),
              "2.35 Weight^(1.50)");
    EXPECT_EQ(Equation(FitLeastSquares(LSModel::Exponential, Items({0, 1, 2}), Items({2.35, 2.35 * std::exp(1.5), 2.35 * std::exp(3.0)})), "Weight"),
              "2.35 e^(1.50 Weight)");
    EXPECT_EQ(Equation(FitLeastSquares(LSModel::Quadratic, r.Array("cars.x"), r.Array("cars.y")), "speed"), "");
}

// A group with fewer pairs or distinct x than coefficients is not usable; a band needs a
// residual degree of freedom; the power curve has no value at x <= 0.
TEST(ScatterLeastSquares, TooFewPairs)
{
    struct Case { const char* name; LSModel model; std::vector<double> x, y; bool usable, band; };
    const Case cases[] = {
        {"no pair", LSModel::Linear, Items({}), Items({}), false, false},
        {"one pair", LSModel::Linear, Items({1}), Items({2}), false, false},
        {"two pairs", LSModel::Linear, Items({1, 2}), Items({2, 3}), true, false},
        {"three pairs", LSModel::Linear, Items({1, 2, 3}), Items({2, 3, 5}), true, true},
        {"one x twice", LSModel::Linear, Items({1, 1}), Items({2, 3}), false, false},
        {"quadratic on two x", LSModel::Quadratic, Items({1, 1, 2, 2}), Items({1, 2, 3, 4}), false, false},
        {"quartic on five x", LSModel::Quartic, Items({1, 2, 3, 4, 5}), Items({1, 3, 2, 5, 4}), true, false},
        {"origin at x = 0 only", LSModel::Origin, Items({0, 0}), Items({1, 2}), false, false},
        {"origin on one pair", LSModel::Origin, Items({2}), Items({3}), true, false},
        {"power without a positive pair", LSModel::Power, Items({-1, 0, 2}), Items({1, 2, -3}), false, false},
        {"exponential on one positive y", LSModel::Exponential, Items({1, 2, 3}), Items({0, -1, 5}), false, false},
    };
    for (const Case& c : cases) {
        const LSFit fit = FitLeastSquares(c.model, c.x, c.y);
        EXPECT_EQ(fit.Usable, c.usable) << c.name;
        EXPECT_EQ(HasBand(fit), c.band) << c.name;
    }
    const LSFit power = FitLeastSquares(LSModel::Power, Items({1, 2, 3, 4}), Items({1, 4, 9, 17}));
    for (double x : {0.0, -1.0}) {
        EXPECT_FALSE(std::isfinite(CurveValue(power, x))) << x;
        EXPECT_FALSE(std::isfinite(BandLimits(power, Band::Confidence, 0.05, x).Upper)) << x;
    }
}

// The direct fits on exact data, against nls, and their failures.
TEST(ScatterDirectFits, WorkedFitsAndR)
{
    std::vector<double> x{0}, power{0}, growth{0};
    for (int i = 1; i <= 10; ++i) {
        x.push_back(i);
        power.push_back(2 * std::sqrt(i));
        growth.push_back(2 * std::exp(0.3 * i));
    }
    const DirectFit p = DirectVariation(x, power);
    ASSERT_TRUE(p.Converged);
    EXPECT_NEAR(p.A, 2, 1e-5);
    EXPECT_NEAR(p.B, 0.5, 1e-5);
    const DirectFit e = FitExponential(x, growth);
    ASSERT_TRUE(e.Converged);
    EXPECT_NEAR(e.A, 2, 1e-12);
    EXPECT_NEAR(e.B, 0.3, 1e-13);

    const ReferenceValues& r = ScatterTest::Reference();
    const DirectFit nls = FitExponential(r.Array("nls.x"), r.Array("nls.y"));
    ASSERT_TRUE(nls.Converged);
    // nls stops at its own relative-offset criterion 1e-5; its coefficients carry about 7 digits.
    EXPECT_TRUE(Near(nls.A, r.Raw("nls.coef")[0], 1e-6));
    EXPECT_TRUE(Near(nls.B, r.Raw("nls.coef")[1], 1e-6));

    // Pairs with x <= 0 take no part in the power fit.
    std::vector<double> wider = x, widerY = power;
    wider.push_back(0);
    widerY.push_back(50);
    wider.push_back(-3);
    widerY.push_back(-7);
    const DirectFit same = DirectVariation(wider, widerY);
    EXPECT_EQ(same.A, p.A);
    EXPECT_EQ(same.B, p.B);

    EXPECT_FALSE(DirectVariation(Items({-1, 0}), Items({1, 2})).Converged);
    // All y zero: a converged fit with a = 0, not a failure.
    const DirectFit flat = DirectVariation(Items({1, 2, 3}), Items({0, 0, 0}));
    EXPECT_TRUE(flat.Converged);
    EXPECT_EQ(flat.A, 0);
    const DirectFit flatGrowth = FitExponential(Items({1, 2, 3}), Items({0, 0, 0}));
    EXPECT_TRUE(flatGrowth.Converged);
    EXPECT_EQ(flatGrowth.A, 0);
}

// loess(span, degree = 1, family = "gaussian", surface = "direct") on women, and on its
// heights offset by 30000, at abscissae between the data and beyond both ends.
TEST(ScatterLoess, AgreesWithR)
{
    const ReferenceValues& r = ScatterTest::Reference();
    for (const char* data : {"women0", "women30000"}) {
        const std::string tag(data);
        std::vector<double> x = r.Array(tag + ".x"), y = r.Array(tag + ".y");
        Numerics::SortXY(x, y);
        for (const auto& [span, name] : {std::pair{0.55, "0.55"}, std::pair{0.8, "0.8"}, std::pair{1.0, "1"}}) {
            const std::vector<double>& expected = r.Raw(tag + ".loess." + name);
            const std::vector<double>& at = r.Raw(tag + ".at");
            for (std::size_t i = 0; i < at.size(); ++i)
                EXPECT_TRUE(Near(LoessFit(x, y, at[i], span), expected[i], tag == "women0" ? 1e-12 : 1e-9))
                    << tag << " span " << span << " at " << at[i];
        }
    }
}

// Windows without a defined local line give no value; the span and bin count of the slider.
TEST(ScatterLoess, UndefinedWindowsAndSlider)
{
    EXPECT_FALSE(std::isfinite(LoessFit(Items({1, 2, 2, 2, 3}), Items({1, 2, 3, 4, 5}), 2, 0.6))); // all at x0
    EXPECT_FALSE(std::isfinite(LoessFit(Items({1, 2, 3, 4}), Items({1, 2, 3, 4}), 0.5, 0.5)));    // m = 2
    EXPECT_TRUE(std::isfinite(LoessFit(Items({1, 2, 3, 4}), Items({1, 2, 3, 5}), 2.2, 0.75)));
    EXPECT_DOUBLE_EQ(LoessSpan(0.5), 0.55);
    EXPECT_DOUBLE_EQ(LoessSpan(0), 0.1);
    EXPECT_DOUBLE_EQ(LoessSpan(1), 1.0);
    EXPECT_EQ(BinCount(0.5), 6);
    EXPECT_EQ(BinCount(0), 1);
    EXPECT_EQ(BinCount(1), 10);
}

// The Parts' BinMean cases and tapply over cut(right = FALSE) on cars.
TEST(ScatterBins, BinMeanCasesAndR)
{
    const auto x = Items({1, 2, 3}), y = Items({10, 20, 30});
    EXPECT_EQ(*BinMean(x, y, {1, 2}, false, BinSummary::Mean), 10);
    EXPECT_EQ(*BinMean(x, y, {1, 2}, true, BinSummary::Mean), 15);
    EXPECT_FALSE(BinMean(x, y, {5, 6}, true, BinSummary::Mean).has_value());
    const auto four = Items({1, 1, 1, 1}), values = Items({1, 9, 3, 5});
    EXPECT_EQ(*BinMean(four, values, {1, 2}, false, BinSummary::Mean), 4.5);
    EXPECT_EQ(*BinMean(four, values, {1, 2}, false, BinSummary::Median), 4);
    EXPECT_EQ(*BinMean(Items({1, 1, 1}), Items({7, 1, 4}), {1, 2}, false, BinSummary::Median), 4);
    EXPECT_EQ(*BinMean(Items({1}), Items({6}), {1, 2}, false, BinSummary::Median), 6);

    const ReferenceValues& r = ScatterTest::Reference();
    const std::vector<double> speed = r.Array("cars.x"), dist = r.Array("cars.y");
    for (int b = 1; b <= 6; ++b) {
        const BinEdges edges = Bin(4, 21, 6, b);
        EXPECT_TRUE(Near(*BinMean(speed, dist, edges, b == 6, BinSummary::Mean), r.Raw("cars.binmean")[b - 1], 1e-14)) << b;
        EXPECT_EQ(*BinMean(speed, dist, edges, b == 6, BinSummary::Median), r.Raw("cars.binmedian")[b - 1]) << b;
    }
}

// Percentiles of the predictions are R's quantile type 6; the rows of the table at the three
// levels; indices 1 + floor(n U) from injected uniform numbers; resamples without a finite
// fit left out; no pair, no band.
TEST(ScatterBootstrap, PercentilesAndResamples)
{
    const ReferenceValues& r = ScatterTest::Reference();
    std::vector<double> v = r.Array("quantile6.values");
    Numerics::OneSort(v);
    const std::vector<double>& q = r.Raw("quantile6.limits");
    for (int k = 0; k < 3; ++k) {
        const double alpha = std::array{0.05, 0.10, 0.01}[static_cast<std::size_t>(k)];
        const auto limits = PercentileLimits(v, alpha);
        ASSERT_TRUE(limits);
        EXPECT_TRUE(Near((*limits)[0], q[2 * k], 1e-14)) << alpha;
        EXPECT_TRUE(Near((*limits)[1], q[2 * k + 1], 1e-14)) << alpha;
    }
    std::vector<double> rows{0.0};
    for (int i = 1; i <= 200; ++i) rows.push_back(i * i);
    auto row = [&](int i, double f) { return rows[static_cast<std::size_t>(i)] + f * (rows[static_cast<std::size_t>(i) + 1] - rows[static_cast<std::size_t>(i)]); };
    EXPECT_DOUBLE_EQ((*PercentileLimits(rows, 0.05))[0], row(5, 1.0 / 40));
    EXPECT_DOUBLE_EQ((*PercentileLimits(rows, 0.05))[1], row(195, 39.0 / 40));
    EXPECT_DOUBLE_EQ((*PercentileLimits(rows, 0.10))[0], row(10, 1.0 / 20));
    EXPECT_DOUBLE_EQ((*PercentileLimits(rows, 0.10))[1], row(190, 19.0 / 20));
    EXPECT_DOUBLE_EQ((*PercentileLimits(rows, 0.01))[0], row(1, 1.0 / 200));
    EXPECT_DOUBLE_EQ((*PercentileLimits(rows, 0.01))[1], row(199, 199.0 / 200));
    EXPECT_FALSE(PercentileLimits(Items({}), 0.05).has_value());

    // U = 0 draws pair 1, U just below 1 pair n: with U alternating 0, 0.99 every resample of
    // three pairs is (1, 3, 1), a line through pairs 1 and 3.
    {
        Platform::SequenceRandom uniform({0.0, 0.99});
        BootstrapCurves curves;
        BootstrapEstimates(BootstrapKind::Linear, Items({1, 2, 3}), Items({1, 5, 3}), curves, uniform);
        ASSERT_EQ(curves.Coefficients.size(), 201u);
        const std::vector<double> at2 = BootstrapPredict(BootstrapKind::Linear, curves, 2);
        ASSERT_EQ(at2.size(), 201u);
        EXPECT_DOUBLE_EQ(at2[1], 2);
        EXPECT_DOUBLE_EQ(at2[200], 2);
    }
    // U always 0: every resample repeats pair 1, has no slope and is left out; so no band.
    {
        Platform::SequenceRandom uniform({0.0});
        BootstrapCurves curves;
        BootstrapEstimates(BootstrapKind::Linear, Items({1, 2, 3}), Items({1, 5, 3}), curves, uniform);
        EXPECT_EQ(BootstrapPredict(BootstrapKind::Linear, curves, 2).size(), 1u);
        BootstrapEstimates(BootstrapKind::Linear, Items({}), Items({}), curves, uniform);
        EXPECT_EQ(curves.Coefficients.size(), 201u); // made once, reused
        EXPECT_FALSE(PercentileLimits(BootstrapPredict(BootstrapKind::Linear, curves, 2), 0.05));
    }
    // A resample of one x value has no line however its sums round (0.1 is not exact).
    {
        Platform::SequenceRandom uniform({0.0});
        BootstrapCurves curves;
        BootstrapEstimates(BootstrapKind::Linear, Items({0.1, 0.1, 0.1, 0.7}), Items({1, 2, 3, 4}), curves, uniform);
        EXPECT_EQ(BootstrapPredict(BootstrapKind::Linear, curves, 2).size(), 1u);
    }
    // Half the resamples degenerate: the percentiles come from the other half. The log power
    // curve has no prediction at x <= 0.
    {
        Platform::SequenceRandom uniform({0.0, 0.0, 0.0, 0.99});
        BootstrapCurves curves;
        BootstrapEstimates(BootstrapKind::LogPower, Items({0, 1}), Items({0, 2}), curves, uniform);
        EXPECT_EQ(BootstrapPredict(BootstrapKind::LogPower, curves, 1).size(), 101u);
        EXPECT_EQ(BootstrapPredict(BootstrapKind::LogPower, curves, 0).size(), 1u);
    }
}

// Draws that take every pair once give the least-squares line of the data itself: lm's line
// on cars and on its speed offset by 30000, at the reference abscissae. The band evaluates
// intercept + slope x, which near x = 30000 cancels five digits of the intercept (1.2e5).
TEST(ScatterBootstrap, ResampleOfEveryPairIsTheLine)
{
    const ReferenceValues& r = ScatterTest::Reference();
    for (const auto& [data, tolerance] : {std::pair{std::string("cars"), 1e-12}, std::pair{std::string("cars30000"), 1e-10}}) {
        const std::vector<double> x = r.Array(data + ".x"), y = r.Array(data + ".y");
        const int n = UBound(x);
        std::vector<double> u;
        for (int j = 0; j < n; ++j) u.push_back((j + 0.5) / n);
        Platform::SequenceRandom uniform(u);
        BootstrapCurves curves;
        BootstrapEstimates(BootstrapKind::Linear, x, y, curves, uniform);
        const std::vector<double>& at = r.Raw(data + ".at");
        for (std::size_t i = 0; i < at.size(); ++i) {
            const std::vector<double> p = BootstrapPredict(BootstrapKind::Linear, curves, at[i]);
            ASSERT_EQ(p.size(), 201u);
            EXPECT_TRUE(Near(p[1], r.Raw(data + ".Linear.fit")[i], tolerance)) << data << " at " << at[i];
            EXPECT_TRUE(Near(p[200], r.Raw(data + ".Linear.fit")[i], tolerance)) << data << " at " << at[i];
        }
    }
}

// More pairs than a resample draws: each resample draws MostDraws of them, and its line's
// departure from the line of all pairs is shrunk by sqrt(m / n); the lines of pairs on an
// exact line are that line.
TEST(ScatterBootstrap, ManyPairsDrawABoundedResampleEach)
{
    const int n = ScatterCurves::MostDraws + 10000;
    std::vector<double> x{0.0}, y{0.0}, u;
    for (int j = 1; j <= n; ++j) {
        x.push_back(j % 101);
        y.push_back(3 + 2 * (j % 101));
    }
    for (int j = 0; j < 1009; ++j) u.push_back((j + 0.5) / 1009);
    Platform::SequenceRandom uniform(u);
    BootstrapCurves curves;
    BootstrapEstimates(BootstrapKind::Linear, x, y, curves, uniform);
    EXPECT_EQ(uniform.Next, static_cast<std::size_t>(Resamples) * ScatterCurves::MostDraws);
    const std::vector<double> at = BootstrapPredict(BootstrapKind::Linear, curves, 10);
    ASSERT_EQ(at.size(), 201u);
    EXPECT_NEAR(at[1], 23, 1e-9);
    EXPECT_NEAR(at[200], 23, 1e-9);
}

// Many pairs: the power fit searches on a sample first, so that few passes run over all the
// pairs, and still ends at the data's exponent.
TEST(ScatterDirectFits, ManyPairsTakeFewPassesOverAll)
{
    const int n = 3 * MostSearchPairs;
    std::vector<double> x{0.0}, y{0.0};
    for (int j = 1; j <= n; ++j) {
        x.push_back(1 + (j % 997) / 100.0);
        y.push_back(2 * std::pow(x.back(), 1.5) * (1 + 0.01 * ((j % 7) - 3)));
    }
    const DirectFit fit = DirectVariation(x, y);
    ASSERT_TRUE(fit.Converged);
    EXPECT_LE(fit.Passes, 3);
    EXPECT_NEAR(fit.B, 1.5, 1e-3);
    EXPECT_NEAR(fit.A, 2, 1e-2);
}
