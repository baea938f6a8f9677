// The one-proportion report: its lines, the decimals of the proportion, the cases without a
// test, and agreement with R's prop.test (score statistic = Z squared under "Hypothesis").
#include "analyses/OneProportion.h"
#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"

#include "CategoricalReference.h"
#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>

using AnalysesTest::CategoricalReference;
using AnalysesTest::OneBased;
using namespace Categorical;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Sig4(double x) { return Q(StringRoutines::EasySigFigs(x)); }
QString P4(double x) { return Q(Numerics::PValue(x)); }

ProportionChoice Choice(StandardError error = StandardError::Sample, Alternative sides = Alternative::NotEqual,
                        const char* test = "0.5")
{
    ProportionChoice choice;
    choice.Success = 1;
    choice.SuccessLabel = QStringLiteral("yes");
    choice.TestValue = QString::fromLatin1(test);
    choice.Error = error;
    choice.Sides = sides;
    return choice;
}

const std::vector<double> kFiveOfTwelve = OneBased<double>({5, 7});

} // namespace

TEST(OneProportion, FiveOfTwelveWithTheSampleErrorAgreesWithR)
{
    const QString header = QStringLiteral("Proportion yes = 0.417\nSE = ") + Sig4(CategoricalReference("se")) +
                           QStringLiteral("\n95% CI = (") + P4(CategoricalReference("wald.lower")) +
                           QStringLiteral(", ") + P4(CategoricalReference("wald.upper")) + QStringLiteral(")\n");
    EXPECT_EQ(header, QStringLiteral("Proportion yes = 0.417\nSE = 0.1423\n95% CI = (0.1377, 0.6956)\n"));
    EXPECT_EQ(OneProportionReport(kFiveOfTwelve, Choice()),
              header + QStringLiteral("Z = ") + Sig4(CategoricalReference("sample.z")) + QStringLiteral("\nP") +
                  Q(Numerics::PValueEquals(CategoricalReference("sample.p"))) + QStringLiteral("\n\n"));
}

TEST(OneProportion, FiveOfTwelveUnderTheHypothesisAgreesWithRsScoreTest)
{
    struct Case {
        Alternative sides;
        const char* r;
    };
    const double z = -1 / std::sqrt(3.0);
    // R's score statistic is Z squared.
    EXPECT_NEAR(z * z, CategoricalReference("hypothesis.two.sided.statistic"), 1e-15);
    for (const Case& c : {Case{Alternative::NotEqual, "hypothesis.two.sided.p"},
                          Case{Alternative::Greater, "hypothesis.greater.p"},
                          Case{Alternative::Less, "hypothesis.less.p"}}) {
        const QString report = OneProportionReport(kFiveOfTwelve, Choice(StandardError::Hypothesis, c.sides));
        const QStringList lines = report.split(u'\n');
        ASSERT_EQ(lines.size(), 7) << report.toStdString();
        EXPECT_EQ(lines[1], "SE = 0.1423"); // the sample's, whatever the test uses
        EXPECT_EQ(lines[2], "95% CI = (0.1377, 0.6956)");
        EXPECT_EQ(lines[3], QStringLiteral("Z = ") + Sig4(z));
        EXPECT_EQ(lines[3], "Z = -0.5774");
        EXPECT_EQ(lines[4], QStringLiteral("P") + Q(Numerics::PValueEquals(CategoricalReference(c.r)))) << c.r;
        EXPECT_EQ(lines[5], "");
        EXPECT_EQ(lines[6], "");
    }
}

TEST(OneProportion, NoTestWhereTheStandardErrorIsNotPositive)
{
    // All ten observations are successes: SE 0, an interval of zero width, no test lines.
    for (StandardError error : {StandardError::Sample, StandardError::Hypothesis})
        EXPECT_EQ(OneProportionReport(OneBased<double>({10}), Choice(error)),
                  "Proportion yes = 1.00\nSE = 0\n95% CI = (1.0000, 1.0000)\n\n");
    // A hypothesised value off (0, 1) gives no real, positive standard error of the test.
    for (const char* test : {"0", "1", "-0.5", "1.5", "abc", ""})
        EXPECT_EQ(OneProportionReport(kFiveOfTwelve, Choice(StandardError::Hypothesis, Alternative::NotEqual, test)),
                  "Proportion yes = 0.417\nSE = 0.1423\n95% CI = (0.1377, 0.6956)\n\n")
            << test;
}

TEST(OneProportion, TestValuesReadAsTheirLeadingNumber)
{
    const double se = std::sqrt(35.0 / 1728);
    struct Case {
        const char* text;
        double p0;
    };
    for (const Case& c : {Case{"abc", 0.0}, Case{"", 0.0}, Case{"1/3", 1.0}, Case{"0.25xyz", 0.25}, Case{"2", 2.0}}) {
        const QStringList lines = OneProportionReport(kFiveOfTwelve, Choice(StandardError::Sample,
                                                                            Alternative::Greater, c.text))
                                      .split(u'\n');
        ASSERT_GE(lines.size(), 5);
        const double z = (5.0 / 12 - c.p0) / se;
        EXPECT_EQ(lines[3], QStringLiteral("Z = ") + Sig4(z)) << c.text;
        EXPECT_EQ(lines[4], QStringLiteral("P") + Q(Numerics::PValueEquals(Numerics::NormalCumulative(z)))) << c.text;
    }
}

TEST(OneProportion, TheWaldIntervalIsNotClipped)
{
    const double z = Numerics::InverseNormal(0.975);
    for (const auto& [success, lower, upper] : {std::tuple{1, "-0.0730", "0.2397"}, std::tuple{11, "0.7603", "1.0730"}}) {
        const double p = success / 12.0;
        const double margin = z * std::sqrt(p * (1 - p) / 12);
        EXPECT_EQ(P4(p - margin), lower);
        EXPECT_EQ(P4(p + margin), upper);
        const QStringList lines = OneProportionReport(OneBased<double>({double(success), 12.0 - success}), Choice())
                                      .split(u'\n');
        EXPECT_EQ(lines[2], QStringLiteral("95% CI = (%1, %2)").arg(QLatin1String(lower), QLatin1String(upper)));
    }
}

TEST(OneProportion, TheConfidenceLevelChangesTheIntervalOnly)
{
    ProportionChoice choice = Choice();
    const QStringList at95 = OneProportionReport(kFiveOfTwelve, choice).split(u'\n');
    choice.Alpha = 1 - 0.90;
    choice.Percentage = QStringLiteral("90%");
    const QStringList at90 = OneProportionReport(kFiveOfTwelve, choice).split(u'\n');
    ASSERT_EQ(at90.size(), at95.size());
    const double p = 5.0 / 12, margin = Numerics::InverseNormal(0.95) * std::sqrt(35.0 / 1728);
    EXPECT_EQ(at90[2], QStringLiteral("90% CI = (") + P4(p - margin) + QStringLiteral(", ") + P4(p + margin) + u')');
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(at90[i], at95[i]);
}

TEST(OneProportion, DecimalsFollowTheCount)
{
    struct Case {
        int n;
        int decimals;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{10, 2}, Case{11, 3}, Case{100, 3}, Case{101, 4},
                          Case{1000, 4}, Case{1001, 5}, Case{10000, 5}, Case{10001, 6}, Case{1000000, 7}})
        EXPECT_EQ(ProportionDecimals(c.n), c.decimals) << c.n;
    EXPECT_TRUE(OneProportionReport(OneBased<double>({1}), Choice()).startsWith("Proportion yes = 1.0\n"));
    EXPECT_TRUE(OneProportionReport(OneBased<double>({1, 1000}), Choice()).startsWith("Proportion yes = 0.00100\n"));
    // Five decimals is the most the mask allows.
    EXPECT_TRUE(OneProportionReport(OneBased<double>({1, 10000}), Choice()).startsWith("Proportion yes = 0.00010\n"));
}

TEST(OneProportion, NothingCountedOrNoSuccessLevelGivesNoReport)
{
    EXPECT_EQ(OneProportionReport(OneBased<double>({0, 0}), Choice()), "");
    EXPECT_EQ(OneProportionReport(std::vector<double>{0.0}, Choice()), "");
    ProportionChoice none = Choice();
    none.Success = 0;
    EXPECT_EQ(OneProportionReport(kFiveOfTwelve, none), "");
    none.Success = 3;
    EXPECT_EQ(OneProportionReport(kFiveOfTwelve, none), "");
}
