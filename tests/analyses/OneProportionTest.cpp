// The one-proportion report: its lines, the decimals of the proportion, the cases without a
// test, and agreement with R's prop.test (score statistic = Z squared under "Hypothesis").
#include "analyses/OneProportion.h"

#include "CategoricalReference.h"
#include "FrozenTexts.h"
#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

using AnalysesTest::CategoricalPEquals;
using AnalysesTest::CategoricalReference;
using AnalysesTest::CategoricalText;
using AnalysesTest::Shown;
using AnalysesTest::OneBased;
using namespace Categorical;

namespace {

// Builds the settings the tests share: level 1 is the success, labelled "yes", tested two-sided
// against 0.5 with the sample's standard error. The test value stays text because the report reads
// the number from it. The confidence level is left at its default, which the expected texts show
// to be 95%.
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

// OneBased puts an unused zero in front, so this holds {0, 5, 7}: level 1 counts 5, level 2 counts
// 7 and N is 12.
const std::vector<double> kFiveOfTwelve = OneBased<double>({5, 7});

} // namespace

TEST(OneProportion, FiveOfTwelveWithTheSampleErrorAgreesWithR)
{
    // The proportion is 5/12 = 0.41667, written to three decimals because N is above 10 and at
    // most 100. The other figures come from R's reference, formatted by the display rules.
    const QString header = QStringLiteral("Proportion yes = 0.417\nSE = ") + CategoricalText("se") +
                           QStringLiteral("\n95% CI = (") + CategoricalText("wald.lower", Shown::FourDecimals) +
                           QStringLiteral(", ") + CategoricalText("wald.upper", Shown::FourDecimals) +
                           QStringLiteral(")\n");
    // Comparing the assembled header with a plain literal pins the reference figures and the
    // layout together, so a change in either shows up here before the report itself is compared.
    EXPECT_EQ(header, QStringLiteral("Proportion yes = 0.417\nSE = 0.1423\n95% CI = (0.1377, 0.6956)\n"));
    // With the sample's error, sqrt(35/1728) = 0.1423, Z is (5/12 - 1/2) / 0.1423, about -0.586.
    // The closing empty line is part of the report.
    EXPECT_EQ(OneProportionReport(kFiveOfTwelve, Choice()),
              header + QStringLiteral("Z = ") + CategoricalText("sample.z") + QStringLiteral("\nP") +
                  CategoricalPEquals("sample.p") + QStringLiteral("\n\n"));
}

TEST(OneProportion, FiveOfTwelveUnderTheHypothesisAgreesWithRsScoreTest)
{
    struct Case {
        Alternative sides;
        const char* r;
    };
    // Under the hypothesis the standard error is sqrt(0.5 * 0.5 / 12) = 0.1443, so Z is (-1/12) /
    // 0.1443 = -0.5774, which is exactly -1 / sqrt(3).
    const double z = -1 / std::sqrt(3.0);
    // R's score statistic is Z squared.
    EXPECT_NEAR(z * z, CategoricalReference("hypothesis.two.sided.statistic"), 1e-15);
    // The alternative changes only the P line; Z and the interval must be the same in all three
    // cases.
    for (const Case& c : {Case{Alternative::NotEqual, "hypothesis.two.sided.p"},
                          Case{Alternative::Greater, "hypothesis.greater.p"},
                          Case{Alternative::Less, "hypothesis.less.p"}}) {
        const QString report = OneProportionReport(kFiveOfTwelve, Choice(StandardError::Hypothesis, c.sides));
        const QStringList lines = report.split(u'\n');
        // Five lines of text and two closing line breaks split into seven items, the last two
        // empty. This has to be an assertion, since the checks below index the list.
        ASSERT_EQ(lines.size(), 7) << report.toStdString();
        EXPECT_EQ(lines[1], "SE = 0.1423"); // the sample's, whatever the test uses
        EXPECT_EQ(lines[2], "95% CI = (0.1377, 0.6956)");
        EXPECT_EQ(lines[3], "Z = -0.5774"); // R: -1 / sqrt(3) to four figures
        EXPECT_EQ(lines[4], QStringLiteral("P") + CategoricalPEquals(c.r)) << c.r;
        EXPECT_EQ(lines[5], "");
        EXPECT_EQ(lines[6], "");
    }
}

// The numbers behind the four-decimal text, to the last digits of R's.
TEST(OneProportion, TheNumbersAgreeWithR)
{
    // ProportionOf gives the unrounded figures. Both the result and its test may be absent, so
    // both are asserted before they are dereferenced.
    const std::optional<OneProportion> sample = ProportionOf(kFiveOfTwelve, Choice());
    ASSERT_TRUE(sample && sample->Test);
    EXPECT_EQ(sample->N, 12);
    EXPECT_NEAR(sample->P, CategoricalReference("proportion"), 1e-15);
    EXPECT_NEAR(sample->Error, CategoricalReference("se"), 1e-15);
    // The interval ends, Z and P get 1e-12, where the proportion and its standard error, plain
    // arithmetic on the counts, must agree to 1e-15.
    EXPECT_NEAR(sample->Lower, CategoricalReference("wald.lower"), 1e-12);
    EXPECT_NEAR(sample->Upper, CategoricalReference("wald.upper"), 1e-12);
    EXPECT_NEAR(sample->Test->Z, CategoricalReference("sample.z"), 1e-12);
    EXPECT_NEAR(sample->Test->P, CategoricalReference("sample.p"), 1e-12);
    // Each key is a stem: ".statistic" and ".p" are added to it to find the two reference entries
    // of that alternative.
    for (const auto& [sides, key] : {std::pair{Alternative::NotEqual, "hypothesis.two.sided"},
                                     std::pair{Alternative::Greater, "hypothesis.greater"},
                                     std::pair{Alternative::Less, "hypothesis.less"}}) {
        const std::optional<OneProportion> tested = ProportionOf(kFiveOfTwelve, Choice(StandardError::Hypothesis, sides));
        ASSERT_TRUE(tested && tested->Test) << key;
        // R's score statistic is Z squared.
        EXPECT_NEAR(tested->Test->Z * tested->Test->Z, CategoricalReference((std::string(key) + ".statistic").c_str()), 1e-14) << key;
        EXPECT_NEAR(tested->Test->P, CategoricalReference((std::string(key) + ".p").c_str()), 1e-12) << key;
    }
}

// In the first loop the test is left out under Hypothesis too, although 0.5 alone would give
// sqrt(0.25 / 10) = 0.158: a zero sample error is enough to drop it. In the second loop "abc" and
// "" read as 0, so they fall in with "0". The header stays in every case, and one empty line
// closes the report.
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

// The sample's error does not depend on the test value, so even 0 and 2 give a Z here, unlike
// under Hypothesis. Text without a leading number counts as 0: Z = 0.41667 / 0.14232 = 2.928.
// "1/3" stops at the slash and reads as 1, giving -0.58333 / 0.14232 = -4.099.
TEST(OneProportion, TestValuesReadAsTheirLeadingNumber)
{
    // Z = (5/12 - p0) / sqrt(35/1728) and its upper tail, written by R with the display rules:
    // z <- (5/12 - p0) / sqrt(35/1728); sig_figs(z); fixed(pnorm(z, lower.tail = FALSE), 4)
    struct Case {
        const char* text;
        const char* z;
        const char* p;
    };
    for (const Case& c : {Case{"abc", "2.928", "0.0017"}, Case{"", "2.928", "0.0017"}, Case{"1/3", "-4.099", "1.0000"},
                          Case{"0.25xyz", "1.171", "0.1208"}, Case{"2", "-11.13", "1.0000"}}) {
        const QStringList lines = OneProportionReport(kFiveOfTwelve, Choice(StandardError::Sample,
                                                                            Alternative::Greater, c.text))
                                      .split(u'\n');
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines[3], QStringLiteral("Z = ") + QLatin1String(c.z)) << c.text;
        EXPECT_EQ(lines[4], QStringLiteral("P = ") + QLatin1String(c.p)) << c.text;
    }
}

// For 1 of 12 the half width is 1.96 * 0.0798 = 0.1564 about 0.0833, so the lower end falls below
// 0. The count 11 is its mirror image, with the upper end above 1.
TEST(OneProportion, TheWaldIntervalIsNotClipped)
{
    // R: p <- s / 12; p + c(-1, 1) * qnorm(0.975) * sqrt(p * (1 - p) / 12), to four decimals.
    for (const auto& [success, lower, upper] : {std::tuple{1, "-0.0730", "0.2397"}, std::tuple{11, "0.7603", "1.0730"}}) {
        const QStringList lines = OneProportionReport(OneBased<double>({double(success), 12.0 - success}), Choice())
                                      .split(u'\n');
        EXPECT_EQ(lines[2], QStringLiteral("95% CI = (%1, %2)").arg(QLatin1String(lower), QLatin1String(upper)));
    }
}

TEST(OneProportion, TheConfidenceLevelChangesTheIntervalOnly)
{
    ProportionChoice choice = Choice();
    const QStringList at95 = OneProportionReport(kFiveOfTwelve, choice).split(u'\n');
    // Alpha sets the width of the interval and Percentage is the label printed before it, so the
    // two must be changed together.
    choice.Alpha = 1 - 0.90;
    choice.Percentage = QStringLiteral("90%");
    const QStringList at90 = OneProportionReport(kFiveOfTwelve, choice).split(u'\n');
    // The same indexes are used on both lists below, so their lengths must match first.
    ASSERT_EQ(at90.size(), at95.size());
    // R: 5/12 + c(-1, 1) * qnorm(0.95) * sqrt(35/1728), to four decimals.
    EXPECT_EQ(at90[2], "90% CI = (0.1826, 0.6508)");
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(at90[i], at95[i]);
}

TEST(OneProportion, DecimalsFollowTheCount)
{
    struct Case {
        int n;
        int decimals;
    };
    // The cases sit on both sides of each power of ten: 10 still takes 2 decimals and 11 takes 3,
    // 100 takes 3 and 101 takes 4. An exact power must not be pushed up to the next count.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{10, 2}, Case{11, 3}, Case{100, 3}, Case{101, 4},
                          Case{1000, 4}, Case{1001, 5}, Case{10000, 5}, Case{10001, 6}, Case{1000000, 7}})
        EXPECT_EQ(ProportionDecimals(c.n), c.decimals) << c.n;
    EXPECT_TRUE(OneProportionReport(OneBased<double>({1}), Choice()).startsWith("Proportion yes = 1.0\n"));
    // N is 1001, so five decimals: 1/1001 = 0.000999 is written 0.00100, trailing zeros kept.
    EXPECT_TRUE(OneProportionReport(OneBased<double>({1, 1000}), Choice()).startsWith("Proportion yes = 0.00100\n"));
    // Five decimals is the most the mask allows.
    EXPECT_TRUE(OneProportionReport(OneBased<double>({1, 10000}), Choice()).startsWith("Proportion yes = 0.00010\n"));
}

TEST(OneProportion, NothingCountedOrNoSuccessLevelGivesNoReport)
{
    // With N = 0 there is no proportion to divide out, and the report is empty rather than a
    // header with undefined figures.
    EXPECT_EQ(OneProportionReport(OneBased<double>({0, 0}), Choice()), "");
    // This vector holds nothing but the unused element 0, so it has no levels at all.
    EXPECT_EQ(OneProportionReport(std::vector<double>{0.0}, Choice()), "");
    ProportionChoice none = Choice();
    // Levels run from 1 to 2 here: 0 stands for no success level and 3 lies past the last one.
    // Both must give an empty report.
    none.Success = 0;
    EXPECT_EQ(OneProportionReport(kFiveOfTwelve, none), "");
    none.Success = 3;
    EXPECT_EQ(OneProportionReport(kFiveOfTwelve, none), "");
}
