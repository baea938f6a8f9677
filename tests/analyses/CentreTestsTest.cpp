// The continuous variable window's four tests as numbers, before any text: a variable with
// counts, one row counted 0, against R on its values each repeated its count times, for
// each alternative; no tests without a counted value.
#include "analyses/CentreTests.h"
#include "data/DataWindow.h"
#include "model/DataModel.h"

#include "DataFixtures.h"
#include "FrozenValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Inference;

namespace {

double CentreReference(const std::string& key) { return AnalysesTest::Frozen("centre-tests-reference.txt", key); }

// Near R's value to 1e-12 of its size.
void ExpectCentreNear(double value, const std::string& key)
{
    const double r = CentreReference(key);
    EXPECT_NEAR(value, r, 1e-12 * std::abs(r)) << key;
}

} // namespace

TEST(CentreTests, CountedValuesAgreeWithRForEachAlternative)
{
    auto data = AnalysesTest::DataFromText(QStringLiteral("Y\tn\n1.5\t2\n-0.4\t1\n2.25\t0\n3.1\t3\n0.7\t1\n"));
    ASSERT_EQ(data->ChooseCounts(2), QString());
    const int y = data->Model().ContinuousID("Y");
    struct Case {
        Alternative alternative;
        const char* r;
    };
    for (const Case& c : {Case{Alternative::NotEqual, "two.sided."}, Case{Alternative::Greater, "greater."},
                          Case{Alternative::Less, "less."}}) {
        SCOPED_TRACE(c.r);
        const std::optional<CentreTests> tests = CentreTestsOf(data->Model(), y, 0.5, c.alternative, 0.1);
        ASSERT_TRUE(tests.has_value());
        EXPECT_EQ(tests->RowsCountedZero, 1);
        EXPECT_EQ(tests->T.n, 7);
        ExpectCentreNear(tests->T.mean, "mean");
        ExpectCentreNear(tests->T.sd, "sd");
        ExpectCentreNear(tests->T.lower, "lower");
        ExpectCentreNear(tests->T.upper, "upper");
        ExpectCentreNear(tests->T.t, "t");
        ExpectCentreNear(tests->T.p, std::string(c.r) + "p.t");
        EXPECT_EQ(tests->Sign.m, 7);
        EXPECT_EQ(tests->Sign.X, 6);
        ExpectCentreNear(tests->Sign.p, std::string(c.r) + "p.sign");
        EXPECT_EQ(tests->SignedRank.S, CentreReference("V"));
        ExpectCentreNear(tests->SignedRank.Z, "Z");
        ASSERT_TRUE(tests->SignedRank.exactP.has_value());
        ExpectCentreNear(*tests->SignedRank.exactP, std::string(c.r) + "p.exact");
        ExpectCentreNear(tests->SignedRank.normalP, std::string(c.r) + "p.normal");
        EXPECT_EQ(tests->Flip.outcome, SignFlip::Outcome::Computed);
        ExpectCentreNear(tests->Flip.p, std::string(c.r) + "p.flip");
    }
    // Every row counted 0, or no such variable: nothing to test.
    auto none = AnalysesTest::DataFromText(QStringLiteral("Y\tn\n1.5\t0\n-0.4\t0\n"));
    ASSERT_EQ(none->ChooseCounts(2), QString());
    EXPECT_FALSE(CentreTestsOf(none->Model(), none->Model().ContinuousID("Y"), 0, Alternative::NotEqual, 0.05));
    EXPECT_FALSE(CentreTestsOf(data->Model(), 99, 0, Alternative::NotEqual, 0.05));
}
