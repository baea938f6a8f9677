// The goodness-of-fit table: its rows, the reset of the probabilities, the levels left out
// of the statistic, and agreement with R's chisq.test.
#include "ReportRows.h"
#include "analyses/GoodnessOfFit.h"
#include "numerics/ContinuousDistributions.h"

#include "CategoricalReference.h"
#include "FrozenTexts.h"
#include "FrozenValues.h"
#include "OneBased.h"
#include "analyses/ReportNumbers.h"
#include "numerics/Arrays.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using AnalysesTest::CategoricalReference;
using AnalysesTest::CategoricalText;
using AnalysesTest::Shown;
using AnalysesTest::OneBased;
using Categorical::GoodnessOfFitTable;
using Categorical::ProbabilityColumn;

namespace {

const std::vector<QString> kLabels = OneBased<QString>({"a", "b", "c", "d"});

// Every row of the table, its cells joined by "|" (four columns).
std::vector<std::string> Rows(const ReportTable& table) { return AnalysesTest::JoinedRows(table, 4); }


} // namespace

TEST(GoodnessOfFit, EqualProbabilitiesOnTenTwentyThirtyAgreeWithR)
{
    std::vector<double> pr{0.0};
    const auto fit = GoodnessOfFitTable(kLabels, OneBased<double>({10, 20, 30}), pr);
    EXPECT_EQ(Rows(fit.Table), (std::vector<std::string>{"|Observed|Probability|Expected", "a|10|0.3333|20.00",
                                                         "b|20|0.3333|20.00", "c|30|0.3333|20.00", "|||",
                                                         "Chi-square|10.00||", "DF|2||", "P|0.0067||"}));
    EXPECT_EQ(pr, OneBased<double>({1.0 / 3, 1.0 / 3, 1.0 / 3}));
    EXPECT_EQ(fit.ProbabilityRows, 3);
    EXPECT_EQ(fit.Table.ColumnCount, 4);
    EXPECT_EQ(fit.Table.ColumnWidths, QStringLiteral("122,95,95,95"));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(fit.Table.Bold(r, 0));
        for (int c = 1; c < 4; ++c) EXPECT_FALSE(fit.Table.Bold(r, c));
    }
    EXPECT_FALSE(fit.Table.Bold(0, 1));
    EXPECT_EQ(fit.Table.Text(5, 1), CategoricalText("equal.statistic"));
    EXPECT_EQ(fit.Table.Text(6, 1), QString::number(CategoricalReference("equal.df")));
    EXPECT_EQ(fit.Table.Text(7, 1), CategoricalText("equal.p", Shown::PValueTable));
    EXPECT_EQ(fit.Table.Text(1, 3), CategoricalText("equal.expected"));
    // The upper tail itself, beyond its four printed decimals: e^-5 on two degrees of freedom.
    EXPECT_NEAR(Numerics::ChiSquareCumulative(10, 2), CategoricalReference("equal.p"), 1e-15);
}

TEST(GoodnessOfFit, GivenProbabilitiesAgreeWithR)
{
    std::vector<double> pr = OneBased<double>({0.2, 0.3, 0.5});
    const auto fit = GoodnessOfFitTable(kLabels, OneBased<double>({10, 20, 30}), pr);
    EXPECT_EQ(pr, OneBased<double>({0.2, 0.3, 0.5})); // as many levels: kept
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(fit.Table.Text(i, 3), CategoricalText("given.expected." + std::to_string(i)));
    EXPECT_EQ(fit.Table.Text(5, 1), CategoricalText("given.statistic"));
    EXPECT_EQ(fit.Table.Text(6, 1), QString::number(CategoricalReference("given.df")));
    EXPECT_EQ(fit.Table.Text(7, 1), CategoricalText("given.p", Shown::PValueTable));
    EXPECT_EQ(fit.Table.Text(5, 1), "0.5556");
    EXPECT_EQ(fit.Table.Text(7, 1), "0.7575");
}

TEST(GoodnessOfFit, ProbabilitiesResetOnlyWhenTheLevelCountChanges)
{
    struct Case {
        const char* what;
        std::vector<double> pr;
        std::vector<double> counts;
        std::vector<double> after;
    };
    const Case cases[] = {
        {"four levels after three", OneBased<double>({0.5, 0.2, 0.3}), OneBased<double>({1, 2, 3, 4}),
         OneBased<double>({0.25, 0.25, 0.25, 0.25})},
        {"three after three, typed values kept unnormalised", OneBased<double>({0.5, 0.5, 0.5}),
         OneBased<double>({1, 2, 3}), OneBased<double>({0.5, 0.5, 0.5})},
        {"one level leaves them", OneBased<double>({0.5, 0.5}), OneBased<double>({7}), OneBased<double>({0.5, 0.5})},
        {"nothing counted leaves them", OneBased<double>({0.5, 0.5}), OneBased<double>({0, 0, 0}),
         OneBased<double>({0.5, 0.5})},
        {"no variable leaves them", OneBased<double>({0.5, 0.5}), std::vector<double>{0.0}, OneBased<double>({0.5, 0.5})},
    };
    for (const Case& c : cases) {
        std::vector<double> pr = c.pr;
        GoodnessOfFitTable(kLabels, c.counts, pr);
        EXPECT_EQ(pr, c.after) << c.what;
    }
}

// Probabilities that do not sum to 1 are divided by their sum, as R's chisq.test with
// rescale.p = TRUE; the probability column keeps them as typed and two lines under the table
// say so. esoph's age groups, R's values (make-goodness-rescaled.R).
TEST(GoodnessOfFit, ProbabilitiesNotSummingToOneAreRescaledAsRDoes)
{
    const auto frozen = [](const std::string& key) { return AnalysesTest::Frozen("goodness-rescaled-reference.txt", key); };
    const std::vector<QString> ages = OneBased<QString>({"55-64", "45-54", "65-74", "35-44", "25-34", "75+", "85+"});
    struct Case {
        const char* name;
        std::vector<double> counts;
        std::vector<double> probabilities;
        const char* statistic; // as shown
        const char* p;
        const char* sum;
    };
    const double sixth = 1.0 / 6;
    const Case cases[] = {
        // Sliced to 25-34 and 35-44 (15 each), 0.1 typed for each: 96.00 as they stood.
        {"slice", OneBased<double>({15, 15}), OneBased<double>({0.1, 0.1}), "0", "1.0000", "0.2000"},
        // A level added by an edit takes 1/7 beside six 1/6: the sum is 8/7.
        {"added", OneBased<double>({16, 16, 15, 15, 15, 10, 1}), OneBased<double>({sixth, sixth, sixth, sixth, sixth, sixth, 1.0 / 7}),
         "12.38", "0.0541", "1.143"},
        // 0.5 typed for the first of six levels at 1/6: the sum is 4/3.
        {"typed", OneBased<double>({16, 16, 15, 15, 15, 11}), OneBased<double>({0.5, sixth, sixth, sixth, sixth, sixth}),
         "15.39", "0.0088", "1.333"},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        std::vector<double> pr = c.probabilities;
        const auto fit = GoodnessOfFitTable(ages, c.counts, pr);
        EXPECT_EQ(pr, c.probabilities) << name; // kept as typed
        const int k = UBound(c.counts);
        for (int i = 1; i <= k; ++i) {
            EXPECT_EQ(fit.Table.Text(i, ProbabilityColumn), Reports::Sig(c.probabilities[static_cast<std::size_t>(i)])) << name;
            const double expected = frozen(name + ".expected." + std::to_string(i));
            EXPECT_NEAR(fit.Table.Text(i, 3).toDouble(), expected, 0.005 * expected) << name << " " << i;
        }
        EXPECT_EQ(fit.Table.Text(k + 2, 1).toStdString(), c.statistic) << name;
        EXPECT_NEAR(fit.Table.Text(k + 2, 1).toDouble(), frozen(name + ".statistic"), 0.005) << name;
        EXPECT_EQ(fit.Table.Text(k + 3, 1), QString::number(frozen(name + ".df"))) << name;
        EXPECT_EQ(fit.Table.Text(k + 4, 1).toStdString(), c.p) << name;
        EXPECT_NEAR(fit.Table.Text(k + 4, 1).toDouble(), frozen(name + ".p"), 0.00005) << name;
        EXPECT_EQ(fit.Table.Text(k + 6, 0).toStdString(), std::string("Probabilities sum to ") + c.sum + ":") << name;
        EXPECT_EQ(fit.Table.Text(k + 7, 0), "each divided by the sum.") << name;
        EXPECT_EQ(fit.Table.RowCount(), k + 8) << name;
    }
    // Within sqrt(epsilon) of 1 they stand, and nothing is said: seven shares of 1/7 sum to
    // 1 - 1.1e-16.
    std::vector<double> sevenths(8, 1.0 / 7);
    sevenths[0] = 0;
    const auto fit = GoodnessOfFitTable(ages, OneBased<double>({16, 16, 15, 15, 15, 10, 1}), sevenths);
    EXPECT_EQ(fit.Table.RowCount(), 7 + 5);
    EXPECT_EQ(fit.Table.Text(7 + 4, 0), "P");
}

// The numbers behind the four-figure cells, to the last digits of R's chisq.test (with
// rescale.p where the probabilities do not sum to 1).
TEST(GoodnessOfFit, TheNumbersAgreeWithR)
{
    const auto categorical = [](const std::string& key) { return CategoricalReference(key.c_str()); };
    const auto rescaled = [](const std::string& key) { return AnalysesTest::Frozen("goodness-rescaled-reference.txt", key); };
    const double sixth = 1.0 / 6;
    struct Case {
        std::string name;
        std::vector<double> counts;
        std::vector<double> probabilities;
        std::function<double(const std::string&)> r;
    };
    const Case cases[] = {
        {"equal", OneBased<double>({10, 20, 30}), OneBased<double>({1.0 / 3, 1.0 / 3, 1.0 / 3}), categorical},
        {"given", OneBased<double>({10, 20, 30}), OneBased<double>({0.2, 0.3, 0.5}), categorical},
        {"added", OneBased<double>({16, 16, 15, 15, 15, 10, 1}), OneBased<double>({sixth, sixth, sixth, sixth, sixth, sixth, 1.0 / 7}),
         rescaled},
        {"typed", OneBased<double>({16, 16, 15, 15, 15, 11}), OneBased<double>({0.5, sixth, sixth, sixth, sixth, sixth}), rescaled},
    };
    for (const Case& c : cases) {
        const Categorical::GoodnessTest test = Categorical::GoodnessOfFitTest(c.counts, c.probabilities);
        ASSERT_EQ(test.Refused, Categorical::GoodnessTest::Refusal::None) << c.name;
        EXPECT_NEAR(test.Statistic, c.r(c.name + ".statistic"), 1e-12) << c.name;
        EXPECT_EQ(test.Df, c.r(c.name + ".df")) << c.name;
        ASSERT_TRUE(test.P) << c.name;
        EXPECT_NEAR(*test.P, c.r(c.name + ".p"), 1e-12) << c.name;
        for (int i = 1; i <= UBound(c.counts) && c.name != "equal"; ++i)
            EXPECT_NEAR(test.Expected[static_cast<std::size_t>(i)], c.r(c.name + ".expected." + std::to_string(i)), 1e-12)
                << c.name << " " << i;
    }
}

TEST(GoodnessOfFit, NoTestWhereNoRescalingMakesProbabilities)
{
    struct Case {
        std::vector<double> probabilities;
        const char* reason;
    };
    const Case cases[] = {
        {OneBased<double>({-0.2, 0.6, 0.6}), "No test: a probability is negative."},
        {OneBased<double>({0.0, 0.0, 0.0}), "No test: every probability is 0."},
        {OneBased<double>({1e308, 1e308, 1e308}), "No test: the probabilities are too large to add."},
    };
    for (const Case& c : cases) {
        std::vector<double> pr = c.probabilities;
        const auto fit = GoodnessOfFitTable(kLabels, OneBased<double>({10, 20, 30}), pr);
        const std::vector<std::string> rows = Rows(fit.Table);
        ASSERT_EQ(rows.size(), 6u) << c.reason;
        // The levels and their probabilities stay, to be typed again; no expected count.
        EXPECT_EQ(rows[1], "a|10|" + Reports::Sig(c.probabilities[1]).toStdString() + "|") << c.reason;
        EXPECT_EQ(fit.ProbabilityRows, 3);
        EXPECT_EQ(rows[5], std::string(c.reason) + "|||");
    }
}

TEST(GoodnessOfFit, ALevelWithoutPositiveExpectationIsListedButNotTested)
{
    std::vector<double> pr = OneBased<double>({0.0, 0.5, 0.5});
    auto fit = GoodnessOfFitTable(kLabels, OneBased<double>({10, 20, 30}), pr);
    EXPECT_EQ(Rows(fit.Table)[1], "a|10|0|0");
    // X2 over b and c only: (20 - 30)^2/30 + 0 on one degree of freedom.
    EXPECT_EQ(fit.Table.Text(5, 1), "3.333");
    EXPECT_EQ(fit.Table.Text(6, 1), "1");
    EXPECT_EQ(fit.Table.Text(7, 1), "0.0679"); // R: pchisq(100 / 30, 1, lower.tail = FALSE)

    // A single contributing level (zero probabilities elsewhere): df 0 and no P value.
    pr = OneBased<double>({0.0, 0.0, 1.0});
    fit = GoodnessOfFitTable(kLabels, OneBased<double>({10, 20, 30}), pr);
    EXPECT_EQ(fit.Table.Text(6, 1), "0");
    EXPECT_EQ(fit.Table.Text(7, 0), "P");
    EXPECT_EQ(fit.Table.Text(7, 1), "");
}

TEST(GoodnessOfFit, OneLevelOrNothingCounted)
{
    std::vector<double> pr{0.0};
    auto fit = GoodnessOfFitTable(kLabels, OneBased<double>({7}), pr);
    EXPECT_EQ(Rows(fit.Table), (std::vector<std::string>{"|Observed||", "a|7||"}));
    EXPECT_FALSE(fit.Table.Bold(1, 0));
    EXPECT_EQ(fit.ProbabilityRows, 0);
    fit = GoodnessOfFitTable(kLabels, OneBased<double>({0, 0}), pr);
    EXPECT_EQ(fit.Table.RowCount(), 0);
    EXPECT_EQ(fit.ProbabilityRows, 0);
}

// P below 0.0001 is shown as below it, never as a row of zeros; just above, its digits.
// Statistics and P from R's chisq.test on equal probabilities.
TEST(GoodnessOfFit, PBelowTheFloorIsShownAsBelowIt)
{
    struct Case {
        std::vector<double> counts;
        const char* statistic;
        const char* p;
    };
    const Case cases[] = {
        {OneBased<double>({10, 20, 90}), "95.00", "<0.0001"}, // P = 2.3e-21
        {OneBased<double>({10, 20, 40}), "20.00", "<0.0001"}, // P = 4.5e-5
        {OneBased<double>({12, 20, 40}), "17.33", "0.0002"},  // P = 1.7e-4
    };
    for (const Case& c : cases) {
        std::vector<double> pr{0.0};
        const auto fit = GoodnessOfFitTable(kLabels, c.counts, pr);
        EXPECT_EQ(fit.Table.Text(5, 1).toStdString(), c.statistic);
        EXPECT_EQ(fit.Table.Text(7, 0).toStdString(), "P");
        EXPECT_EQ(fit.Table.Text(7, 1).toStdString(), c.p) << c.statistic;
    }
}
