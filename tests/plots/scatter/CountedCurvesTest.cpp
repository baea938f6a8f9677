// The bivariate plots' curves of pairs given with counts: each equals the curve of the pairs
// repeated their counts times, against R on the repeated pairs
// (tests/fixtures/plots/counts/counted-fits-reference.txt) or, for the program's own iterations
// and draws, against the same routine on the repeated pairs.
#include "ScatterReference.h"

#include "density/Density2D.h"
#include "plots/scatter/Bootstrap.h"
#include "plots/scatter/DirectFits.h"
#include "plots/scatter/JointRegion.h"
#include "plots/scatter/LeastSquaresCurves.h"
#include "plots/scatter/Smoothers.h"

#include "numerics/Arrays.h"
#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ScatterCurves;
using ScatterTest::Near;

namespace {

using Arrays::At;

const ReferenceValues& CountedFits() { return ReferenceValues::Get("../plots/counts/counted-fits-reference.txt"); }

struct CountedPairsFixture {
    std::vector<double> X, Y;
    PairCounts W;
};

CountedPairsFixture ReferencePairs()
{
    const ReferenceValues& r = CountedFits();
    return {r.Array("pairs.x"), r.Array("pairs.y"), r.Array("pairs.w")};
}

// Each value repeated its count times, in order, from index 1.
std::vector<double> Repeated(const std::vector<double>& values, const PairCounts& counts)
{
    std::vector<double> repeated{0.0};
    for (int i = 1; i <= UBound(values); ++i) repeated.insert(repeated.end(), static_cast<std::size_t>(counts[At(i)]), values[At(i)]);
    return repeated;
}

} // namespace

// lm on the repeated pairs: the fitted curve and its 90% confidence and prediction limits.
TEST(CountedCurves, LeastSquaresAgreeWithROnTheRepeatedPairs)
{
    const ReferenceValues& r = CountedFits();
    const CountedPairsFixture p = ReferencePairs();
    const std::vector<double>& at = r.Raw("pairs.at");
    const std::pair<const char*, LSModel> models[] = {
        {"Linear", LSModel::Linear}, {"Quadratic", LSModel::Quadratic}, {"Cubic", LSModel::Cubic},
        {"Origin", LSModel::Origin}, {"Power", LSModel::Power},         {"Exponential", LSModel::Exponential}};
    for (const auto& [name, model] : models) {
        const std::string tag = std::string("pairs.") + name;
        const LSFit fit = FitLeastSquares(model, p.X, p.Y, p.W);
        ASSERT_TRUE(fit.Usable) << name;
        ASSERT_TRUE(HasBand(fit)) << name;
        const std::size_t k = at.size();
        for (std::size_t i = 0; i < k; ++i) {
            EXPECT_TRUE(Near(CurveValue(fit, at[i]), r.Raw(tag + ".fit")[i], 1e-12)) << name << " at " << at[i];
            for (const auto& [kind, band] : {std::pair{".confidence", Band::Confidence}, std::pair{".prediction", Band::Prediction}}) {
                const Limits limits = BandLimits(fit, band, 0.1, at[i]);
                EXPECT_TRUE(Near(limits.Lower, r.Raw(tag + kind)[i], 1e-12)) << name << kind << " at " << at[i];
                EXPECT_TRUE(Near(limits.Upper, r.Raw(tag + kind)[k + i], 1e-12)) << name << kind << " at " << at[i];
            }
        }
    }
    // A model needs as many distinct x as coefficients, and its band residual degrees of
    // freedom: the observations, not the rows, give them.
    using ScatterTest::Items;
    EXPECT_FALSE(FitLeastSquares(LSModel::Quadratic, Items({1, 2}), Items({1, 3}), Items({5, 5})).Usable);
    EXPECT_FALSE(HasBand(FitLeastSquares(LSModel::Quadratic, Items({1, 2, 3}), Items({1, 3, 2}), Items({1, 1, 1}))));
    const LSFit counted = FitLeastSquares(LSModel::Quadratic, Items({1, 2, 3}), Items({1, 3, 2}), Items({1, 5, 1}));
    EXPECT_TRUE(HasBand(counted));
    EXPECT_EQ(counted.Fit.DegreesOfFreedom, 4);
}

// loess(span, degree = 1, family = "gaussian", surface = "direct") on the repeated pairs: the
// span a share of the observations, the window reaching into the 120 observations at x = 3
// and stopping there at the smaller spans.
TEST(CountedCurves, LoessAgreesWithROnTheRepeatedPairs)
{
    const ReferenceValues& r = CountedFits();
    CountedPairsFixture p = ReferencePairs();
    // Shuffled out of order first: the sort carries each count with its pair.
    std::swap(p.X[2], p.X[9]);
    std::swap(p.Y[2], p.Y[9]);
    std::swap(p.W[2], p.W[9]);
    SortPairs(p.X, p.Y, p.W);
    const std::vector<double>& at = r.Raw("pairs.loessat");
    for (const auto& [span, name] : {std::pair{0.3, "0.3"}, std::pair{0.55, "0.55"}, std::pair{0.8, "0.8"}, std::pair{1.0, "1"}}) {
        const std::vector<double>& expected = r.Raw(std::string("pairs.loess.") + name);
        for (std::size_t i = 0; i < at.size(); ++i)
            EXPECT_TRUE(Near(LoessFit(p.X, p.Y, at[i], span, p.W), expected[i], 1e-12)) << "span " << span << " at " << at[i];
    }
    // All 88 observations of the window at 3 lie at 3: no local line, as on the repeated pairs.
    EXPECT_FALSE(std::isfinite(LoessFit(p.X, p.Y, 3, 0.55, p.W)));
    EXPECT_FALSE(std::isfinite(LoessFit(Repeated(p.X, p.W), Repeated(p.Y, p.W), 3, 0.55)));
}

// tapply(y, cut(x, right = FALSE), mean / median) on the repeated pairs, four bins over 1 .. 10.
TEST(CountedCurves, BinSummariesAgreeWithROnTheRepeatedPairs)
{
    const ReferenceValues& r = CountedFits();
    const CountedPairsFixture p = ReferencePairs();
    for (int b = 1; b <= 4; ++b) {
        const BinEdges edges = Bin(1, 9, 4, b);
        const std::size_t k = static_cast<std::size_t>(b - 1);
        EXPECT_TRUE(Near(*BinMean(p.X, p.Y, edges, b == 4, BinSummary::Mean, p.W), r.Raw("pairs.binmean")[k], 1e-12)) << b;
        EXPECT_TRUE(Near(*BinMean(p.X, p.Y, edges, b == 4, BinSummary::Median, p.W), r.Raw("pairs.binmedian")[k], 1e-12)) << b;
        const Numerics::CountedValues values = BinValues(p.X, p.Y, edges, b == 4, p.W);
        EXPECT_EQ(Numerics::Total(values), UBound(BinValues(Repeated(p.X, p.W), Repeated(p.Y, p.W), edges, b == 4).Values));
    }
}

// The direct power and exponential fits, the joint region of the line and the Density tab's
// cell shares: what the same routines give on the repeated pairs.
TEST(CountedCurves, IteratedFitsRegionAndDensityEqualTheRepeatedPairs)
{
    const CountedPairsFixture p = ReferencePairs();
    const std::vector<double> ex = Repeated(p.X, p.W), ey = Repeated(p.Y, p.W);
    for (const bool power : {true, false}) {
        const DirectFit counted = power ? DirectVariation(p.X, p.Y, p.W) : FitExponential(p.X, p.Y, p.W);
        const DirectFit repeated = power ? DirectVariation(ex, ey) : FitExponential(ex, ey);
        ASSERT_TRUE(counted.Converged && repeated.Converged) << power;
        EXPECT_TRUE(Near(counted.A, repeated.A, 1e-12)) << power;
        EXPECT_TRUE(Near(counted.B, repeated.B, 1e-12)) << power;
        EXPECT_EQ(counted.Passes, repeated.Passes) << power;
    }

    const auto counted = JointConfidenceRegion(p.X, p.Y, p.W);
    const auto repeated = JointConfidenceRegion(ex, ey);
    ASSERT_TRUE(counted && repeated);
    ASSERT_EQ(counted->Vertices.size(), repeated->Vertices.size());
    for (std::size_t i = 1; i < counted->Vertices.size(); ++i)
        EXPECT_TRUE(Near(counted->Vertices[i], repeated->Vertices[i], 1e-12)) << i;
    // Two observations make no region; three on two rows lie on their line: its point.
    using ScatterTest::Items;
    EXPECT_FALSE(JointConfidenceRegion(Items({1, 2}), Items({1, 3}), Items({1, 1})).has_value());
    const auto exact = JointConfidenceRegion(Items({1, 2}), Items({1, 3}), Items({1, 2}));
    ASSERT_TRUE(exact.has_value());
    EXPECT_TRUE(exact->PointOnly);

    KernelDensityEstimation::Grid countedGrid, repeatedGrid;
    std::vector<double> cx = p.X, cy = p.Y, rx = ex, ry = ey;
    KernelDensityEstimation::KDEHistogram(cx, cy, 64, countedGrid, &p.W);
    KernelDensityEstimation::KDEHistogram(rx, ry, 64, repeatedGrid);
    for (int a = 1; a <= 64; ++a)
        for (int b = 1; b <= 64; ++b) EXPECT_TRUE(Near(countedGrid(a, b), repeatedGrid(a, b), 1e-14)) << a << ", " << b;
}

// A resample draws observations: from the same uniform numbers, each counted resample's line is
// the repeated pairs' to rounding, with few observations and with more than a resample draws
// (where both shrink the same departures from the same fit).
TEST(CountedCurves, BootstrapResamplesObservations)
{
    std::vector<double> uniforms;
    unsigned state = 12345;
    for (int i = 0; i < 997; ++i) {
        state = state * 1103515245u + 12345u;
        uniforms.push_back((state >> 8) / 16777216.0);
    }
    CountedPairsFixture p = ReferencePairs();
    for (const double large : {120.0, 30000.0}) {
        p.W[4] = large;
        const std::vector<double> ex = Repeated(p.X, p.W), ey = Repeated(p.Y, p.W);
        BootstrapCurves counted, repeated;
        {
            Platform::SequenceRandom uniform(uniforms);
            BootstrapEstimates(BootstrapKind::Linear, p.X, p.Y, counted, uniform, p.W);
        }
        {
            Platform::SequenceRandom uniform(uniforms);
            BootstrapEstimates(BootstrapKind::Linear, ex, ey, repeated, uniform);
        }
        ASSERT_EQ(counted.Kept, repeated.Kept) << large;
        int kept = 0;
        for (std::size_t r = 1; r < counted.Kept.size(); ++r) {
            if (!counted.Kept[r]) continue;
            ++kept;
            for (std::size_t c = 0; c < 2; ++c)
                EXPECT_TRUE(Near(counted.Coefficients[r][c], repeated.Coefficients[r][c], 1e-12)) << large << " resample " << r;
        }
        EXPECT_GT(kept, 190) << large;
    }
}
