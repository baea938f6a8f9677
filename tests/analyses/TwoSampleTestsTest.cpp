// The two-sample t and rank-sum tests of the compare groups window: their texts, the
// degenerate samples, and agreement with R.
#include "analyses/TwoSampleTests.h"

#include "DataFixtures.h"
#include "OneBased.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Inference;
using AnalysesTest::OneBased;

namespace {

std::vector<double> Values(std::initializer_list<double> items) { return OneBased(items); }

Alternative FromR(const QString& alternative)
{
    return alternative == "two.sided" ? Alternative::NotEqual
           : alternative == "greater" ? Alternative::Greater
                                      : Alternative::Less;
}

} // namespace

TEST(TwoSampleTests, TextsOfEachWayOfCountingDegreesOfFreedom)
{
    const auto a = Values({1, 2}), b = Values({4, 6});
    EXPECT_EQ(TwoSampleTText(TwoSampleTTest(a, b, Degrees::Minimum, Alternative::NotEqual, 0.05), "a", "b", "95%"),
              "Mean (a - b) = -3.500\nSt Error = 1.118\ndf = 1\n95% CI  = (-17.71, 10.71)\n\nT = -3.13\nP = 0.1968\n");
    EXPECT_EQ(TwoSampleTText(TwoSampleTTest(a, b, Degrees::Pooled, Alternative::NotEqual, 0.05), "a", "b", "95%"),
              "Mean (a - b) = -3.500\nPooled St Dev = 1.118\nSt Error = 1.118\ndf = 2\n95% CI  = (-8.311, 1.311)\n\n"
              "T = -3.13\nP = 0.0887\n");
    // Welch's 1.47 degrees of freedom floor to 1, never below the smaller sample's.
    EXPECT_EQ(TwoSampleTTest(a, b, Degrees::Welch, Alternative::NotEqual, 0.05).df, 1);
    // Two constant samples: no Welch value, so the smaller sample's degrees of freedom.
    const TwoSampleT constant = TwoSampleTTest(Values({3, 3, 3}), Values({5, 5}), Degrees::Welch, Alternative::Less, 0.05);
    EXPECT_EQ(constant.df, 1);
    EXPECT_EQ(constant.se, 0);
}

TEST(TwoSampleTests, RankSumScoresAndTheSummedSample)
{
    const auto a = Values({1, 2}), b = Values({2, 5});
    // Average ranks 1, 2.5 | 2.5, 4; integer scores 1, 2 | 2, 3.
    const RankSum averaged = RankSumTest(a, b, 1, Scoring::RankAveraging, Alternative::NotEqual);
    EXPECT_EQ(averaged.W, 3.5);
    EXPECT_EQ(averaged.E, 5);
    EXPECT_EQ(RankSumText(averaged, "a"), "a W = 3.5\nE(W) = 5.000\nsd(W) = 1.225\n\nP = 0.4142\n");
    const RankSum other = RankSumTest(a, b, 2, Scoring::RankAveraging, Alternative::NotEqual);
    EXPECT_EQ(other.W, 10 - 3.5);
    EXPECT_EQ(other.S, averaged.S);
    EXPECT_DOUBLE_EQ(other.p, averaged.p);
    const RankSum scored = RankSumTest(a, b, 1, Scoring::IntegerScoring, Alternative::NotEqual);
    EXPECT_EQ(scored.W, 3);
    EXPECT_EQ(scored.E, 4);
    // W = E still takes the correction: P below 1.
    const RankSum even = RankSumTest(Values({1, 4}), Values({2, 3}), 1, Scoring::RankAveraging, Alternative::NotEqual);
    EXPECT_EQ(even.W, even.E);
    EXPECT_LT(even.p, 1);
    EXPECT_DOUBLE_EQ(even.z, -0.5 / even.S);
}

// R's t.test (Welch's degrees of freedom floored) and wilcox.test, frozen in
// two-sample-reference.txt by make-two-sample-reference.R.
TEST(TwoSampleTests, AgreeWithR)
{
    int checked = 0;
    for (const QStringList& f : AnalysesTest::ReferenceRows("two-sample-reference.txt")) {
        const std::string name = (f[0] + " " + f[1] + " " + f[2] + " " + f[3]).toStdString();
        const auto x1 = AnalysesTest::ValuesFromText(f[4]), x2 = AnalysesTest::ValuesFromText(f[5]);
        auto r = [&f](int i) { return f[i].toDouble(); };
        if (f[0] == "t") {
            ASSERT_EQ(f.size(), 13) << name;
            const Degrees degrees = f[2] == "Minimum" ? Degrees::Minimum : f[2] == "Welch" ? Degrees::Welch : Degrees::Pooled;
            const TwoSampleT t = TwoSampleTTest(x1, x2, degrees, FromR(f[3]), 0.05);
            // The means of the offset samples may each be an ulp from R's.
            const double ulps = 4.5e-16 * (std::abs(x1[1]) + std::abs(x2[1]));
            EXPECT_NEAR(t.d, r(6), 1e-14 * std::abs(r(6)) + ulps) << name;
            EXPECT_NEAR(t.se, r(7), 1e-13 * r(7)) << name;
            EXPECT_EQ(t.df, r(8)) << name;
            EXPECT_NEAR(t.lower, r(9), 1e-12 * (r(10) - r(9)) + ulps) << name;
            EXPECT_NEAR(t.upper, r(10), 1e-12 * (r(10) - r(9)) + ulps) << name;
            EXPECT_NEAR(t.t, r(11), 1e-12 * std::abs(r(11)) + ulps / t.se) << name;
            EXPECT_NEAR(t.p, r(12), 1e-12 * r(12) + ulps / t.se) << name;
        } else {
            ASSERT_EQ(f.size(), 8) << name;
            const RankSum w = RankSumTest(x1, x2, f[2].toInt(), Scoring::RankAveraging, FromR(f[3]));
            EXPECT_EQ(w.W, r(6)) << name;
            EXPECT_NEAR(w.p, r(7), 1e-13 * r(7)) << name;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 45);
}

// The numbers behind the four-figure texts on R's sleep (two tied pairs across the groups):
// the pooled standard deviation, and the rank sum's mean, tie-corrected standard deviation
// and continuity-corrected z as wilcox.test forms them, with its P (frozen here from
// make-report-figures.R).
TEST(TwoSampleTests, TheNumbersBehindTheTextsAgreeWithR)
{
    const auto group1 = Values({0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0});
    const auto group2 = Values({1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4});
    const TwoSampleT pooled = TwoSampleTTest(group1, group2, Degrees::Pooled, Alternative::NotEqual, 0.05);
    EXPECT_NEAR(pooled.pooledSd, 1.8986252336303178, 1e-12 * 1.8986252336303178);

    struct Case {
        int chosen;
        Alternative sides;
        double W, z, p;
    };
    const Case cases[] = {
        {1, Alternative::NotEqual, 80.5, -1.8162790619136817, 0.069327575433626581},
        {1, Alternative::Greater, 80.5, -1.8919573561600851, 0.97075166860727435},
        {1, Alternative::Less, 80.5, -1.8162790619136817, 0.034663787716813291},
        {2, Alternative::NotEqual, 129.5, 1.8162790619136817, 0.069327575433626581},
        {2, Alternative::Greater, 129.5, 1.8162790619136817, 0.034663787716813291},
        {2, Alternative::Less, 129.5, 1.8919573561600851, 0.97075166860727435},
    };
    for (const Case& c : cases) {
        const RankSum w = RankSumTest(group1, group2, c.chosen, Scoring::RankAveraging, c.sides);
        EXPECT_EQ(w.W, c.W) << c.chosen;
        EXPECT_EQ(w.k, 10) << c.chosen;
        EXPECT_EQ(w.E, 105) << c.chosen;
        EXPECT_NEAR(w.S, 13.213828482233858, 1e-12 * 13.213828482233858) << c.chosen;
        EXPECT_NEAR(w.z, c.z, 1e-12 * std::abs(c.z)) << c.chosen;
        EXPECT_NEAR(w.p, c.p, 1e-12 * c.p) << c.chosen;
    }
}

// A sample of one observation has no spread: the test is refused and names that sample.
TEST(TwoSampleTests, ASampleOfOneIsRefusedByName)
{
    const auto one = Values({4}), two = Values({1, 2});
    const TwoSampleT first = TwoSampleTTest(one, two, Degrees::Welch, Alternative::NotEqual, 0.05);
    EXPECT_EQ(first.refused, TwoSampleT::Refusal::FirstTooSmall);
    EXPECT_EQ(TwoSampleTText(first, "a", "b", "95%"), "Only 1 observation in a");
    const TwoSampleT second = TwoSampleTTest(two, one, Degrees::Pooled, Alternative::Less, 0.05);
    EXPECT_EQ(second.refused, TwoSampleT::Refusal::SecondTooSmall);
    EXPECT_EQ(TwoSampleTText(second, "a", "b", "95%"), "Only 1 observation in b");
}
