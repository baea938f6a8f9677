// The goodness-of-fit table: its rows, the reset of the probabilities, the levels left out
// of the statistic, and agreement with R's chisq.test.
#include "ReportRows.h"
#include "analyses/GoodnessOfFit.h"
#include "numerics/ContinuousDistributions.h"

#include "CategoricalReference.h"
#include "FrozenTexts.h"
#include "OneBased.h"

#include <gtest/gtest.h>

#include <string>

using AnalysesTest::CategoricalReference;
using AnalysesTest::CategoricalText;
using AnalysesTest::Shown;
using AnalysesTest::OneBased;
using Categorical::GoodnessOfFitTable;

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

TEST(GoodnessOfFit, ProbabilitiesAboveOneHalfEachAreUsedAsTheyStand)
{
    std::vector<double> pr = OneBased<double>({0.5, 0.5, 0.5});
    const auto fit = GoodnessOfFitTable(kLabels, OneBased<double>({10, 20, 30}), pr);
    // Expected 30 each (their sum exceeds N = 60): X2 = 400/30 + 100/30 + 0.
    EXPECT_EQ(fit.Table.Text(1, 3), "30.00");
    EXPECT_EQ(fit.Table.Text(5, 1), "16.67"); // 500 / 30 to four figures
    EXPECT_EQ(fit.Table.Text(6, 1), "2");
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

    // A single contributing level (negative and zero probabilities elsewhere): df 0 and no
    // P value; none at all: df -1.
    for (const auto& [probabilities, df] : {std::pair{OneBased<double>({-0.2, 0.0, 1.0}), "0"},
                                            std::pair{OneBased<double>({0.0, 0.0, -1.0}), "-1"}}) {
        pr = probabilities;
        fit = GoodnessOfFitTable(kLabels, OneBased<double>({10, 20, 30}), pr);
        EXPECT_EQ(fit.Table.Text(6, 1), df);
        EXPECT_EQ(fit.Table.Text(7, 0), "P");
        EXPECT_EQ(fit.Table.Text(7, 1), "") << df;
    }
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
