// The Q-Q pairs and the rank path of samples given as counts, against R on the samples with
// each value repeated its count times (tests/fixtures/plots/counts/
// make-counted-two-sample-reference.R); and samples of billions of counted observations,
// whose pairs and path cost what their rows cost.
#include "plots/qq/QuantilePairs.h"
#include "plots/PlotTestHelpers.h"
#include "../common/RecordedShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const PlotsTest::Reference& CountedTwoSampleR()
{
    static const PlotsTest::Reference reference("counts/counted-two-sample-reference.txt");
    return reference;
}

// Values with their counts, those counted 0 left out, sorted as the window sorts them.
Numerics::CountedValues CountedSample(const std::vector<double>& values, const std::vector<double>& counts)
{
    Numerics::CountedValues sample;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (counts[i] > 0) {
            sample.Values.push_back(values[i]);
            sample.Counts.push_back(counts[i]);
        }
    Numerics::SortCounted(sample);
    return sample;
}

const Numerics::CountedValues kCountedX = CountedSample({1.5, 2, 2, 3.25, 4, 7}, {3, 0, 2, 50, 1, 4});
const Numerics::CountedValues kCountedY = CountedSample({0.5, 2, 3.25, 5, 6.5}, {10, 7, 1, 0, 20});

} // namespace

TEST(QQCounted, QuantilePairsAreThoseOfTheRepeatedSamplesAsR)
{
    const auto& R = CountedTwoSampleR();
    const std::vector<TwoSample::QuantilePair> pairs = TwoSample::QuantilePairs(kCountedX, kCountedY);
    ASSERT_EQ(static_cast<double>(pairs.size()), R("qq.n"));
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::string key = "qq." + std::to_string(k + 1);
        EXPECT_NEAR(pairs[k].X, R(key + ".x"), 1e-12) << key;
        EXPECT_NEAR(pairs[k].Y, R(key + ".y"), 1e-12) << key;
        EXPECT_EQ(pairs[k].Repeats, R(key + ".repeats")) << key;
    }
}

TEST(QQCounted, RankPathIsThatOfTheRepeatedSamplesAsR)
{
    const auto& R = CountedTwoSampleR();
    const std::vector<TwoSample::PathStretch> path = TwoSample::RankPath(kCountedX, kCountedY);
    ASSERT_EQ(static_cast<double>(path.size()), R("rank.n"));
    double gap = 0;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const std::string key = "rank." + std::to_string(k + 1);
        EXPECT_EQ(path[k].X1, R(key + ".x1")) << key;
        EXPECT_EQ(path[k].Y1, R(key + ".y1")) << key;
        EXPECT_EQ(path[k].X2, R(key + ".x2")) << key;
        EXPECT_EQ(path[k].Y2, R(key + ".y2")) << key;
        gap = std::max(gap, std::fabs(path[k].X2 / Numerics::Total(kCountedX) - path[k].Y2 / Numerics::Total(kCountedY)));
    }
    EXPECT_NEAR(gap, R("ks"), 1e-12);
}

// Billions of observations on a few rows: a handful of pairs and stretches, found at once.
TEST(QQCounted, BillionsOfObservationsTakeNoMoreThanTheirRows)
{
    const Numerics::CountedValues x = CountedSample({1, 2}, {1e9, 1e9});
    const Numerics::CountedValues y = CountedSample({5, 7}, {1e9, 1e9});
    const std::vector<TwoSample::QuantilePair> pairs = TwoSample::QuantilePairs(x, y);
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_LE(pairs.size(), 4u);
    EXPECT_EQ(pairs.front().X, 1);
    EXPECT_EQ(pairs.front().Y, 5);
    EXPECT_EQ(pairs.back().X, 2);
    EXPECT_EQ(pairs.back().Y, 7);
    double quantiles = 0;
    for (const auto& pair : pairs) quantiles += pair.Repeats;
    EXPECT_EQ(quantiles, 2e9) << "every quantile of the smaller sample stands in a pair";
    const std::vector<TwoSample::PathStretch> path = TwoSample::RankPath(x, y);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].X2, 2e9);
    EXPECT_EQ(path[1].Y2, 2e9);
}
