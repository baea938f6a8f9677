#include "analyses/NumericalSummaries.h"

#include "DataFixtures.h"
#include "OneBased.h"
#include "model/DataModel.h"
#include "numerics/CountedValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using AnalysesTest::OneBased;

namespace {

std::vector<double> Sorted(std::vector<double> items)
{
    std::vector<double> v{0.0};
    v.insert(v.end(), items.begin(), items.end());
    return v;
}

std::vector<QString> Rows(const std::array<QString, Stats::SummaryRows>& texts)
{
    return std::vector<QString>(texts.begin() + 1, texts.end());
}

} // namespace

TEST(NumericalStats, OneToTenReadsTheWorkedColumn)
{
    const std::vector<QString> expected = {"10",   "5.50",  "3.028",  "0.957", "5.50",   "2.75",
                                           "8.25", "5.50",  "1.00",   "10.00", "9.00",   "82.500",
                                           "0",    "-1.224", "1.00",  "10.00", "4.529"};
    EXPECT_EQ(Rows(Stats::NumericalStats(Sorted({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))), expected);
}

TEST(NumericalStats, RowsFollowTheCount)
{
    // Decimals without a spread fall back to two.
    struct Case {
        std::vector<double> values;
        std::vector<QString> rows;
    };
    const Case cases[] = {
        {{}, {"0", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {{7}, {"1", "7.00", "", "", "7.00", "7.00", "7.00", "0.00", "7.00", "7.00", "0.00", "", "", "", "7.00", "7.00", "7.000"}},
        {{0}, {"1", "0.00", "", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "", "", "", "0.00", "0.00", "0"}},
        {{-2}, {"1", "-2.00", "", "", "-2.00", "-2.00", "-2.00", "0.00", "-2.00", "-2.00", "0.00", "", "", "", "-2.00", "-2.00", ""}},
        // Two values: P(25) is the first, P(75) the second; no skewness or kurtosis.
        {{1, 3}, {"2", "2.00", "1.414", "1.000", "2.00", "1.00", "3.00", "2.00", "1.00", "3.00", "2.00", "2.000", "", "", "1.00", "3.00", "1.732"}},
        // Three values: quartiles are the values; no kurtosis.
        {{1, 2, 6}, {"3", "3.00", "2.646", "1.528", "2.00", "1.00", "6.00", "5.00", "1.00", "6.00", "5.00", "14.000", "0.5952", "", "1.00", "6.00", "2.289"}},
        // Equal values: no skewness or kurtosis, two decimals.
        {{4, 4, 4, 4}, {"4", "4.00", "0.000", "0.000", "4.00", "4.00", "4.00", "0.00", "4.00", "4.00", "0.00", "0.000", "", "", "4.00", "4.00", "4.000"}},
        // Equal values whose computed mean is off in the last bit: still no spread.
        {{0.1, 0.1, 0.1}, {"3", "0.10", "0.000", "0.000", "0.10", "0.10", "0.10", "0.00", "0.10", "0.10", "0.00", "0.000", "", "", "0.10", "0.10", "0.1000"}},
        {{3.3, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3}, {"7", "3.30", "0.000", "0.000", "3.30", "3.30", "3.30", "0.00", "3.30", "3.30", "0.00", "0.000", "", "", "3.30", "3.30", "3.300"}},
        // A zero and nothing negative: GM 0; a negative value: GM empty.
        {{0, 1, 2, 3}, {"4", "1.50", "1.291", "0.645", "1.50", "0.25", "2.75", "2.50", "0.00", "3.00", "3.00", "5.000", "0", "-1.360", "0.00", "3.00", "0"}},
        {{-1, 1, 2, 3}, {"4", "1.25", "1.708", "0.854", "1.50", "-0.50", "2.75", "3.25", "-1.00", "3.00", "4.00", "8.750", "-0.4347", "-1.154", "-1.00", "3.00", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(Stats::NumericalStats(Sorted(c.values))), c.rows) << c.values.size();
}

TEST(NumericalStats, TailPercentilesNeedFortyValues)
{
    // 0, then 8s, then 16: the spread asks for three decimals.
    auto values = [](int eights) {
        std::vector<double> v{0.0, 0.0};
        for (int i = 0; i < eights; ++i) v.push_back(8.0);
        v.push_back(16.0);
        return Stats::NumericalStats(v);
    };
    auto rows = values(37); // 39 values: the extremes
    EXPECT_EQ(rows[15], "0.000");
    EXPECT_EQ(rows[16], "16.000");
    rows = values(38); // 40 values: 0.975 x(1) + 0.025 x(2), 0.025 x(39) + 0.975 x(40)
    EXPECT_EQ(rows[15], "0.200");
    EXPECT_EQ(rows[16], "15.800");
}

// The numbers behind the texts, to the last digits of R's: iris's sepal length
// (tests/fixtures/analyses/stats-reference.txt, by make-stats-reference.R).
TEST(NumericalStats, TheNumbersAgreeWithR)
{
    const auto data = AnalysesTest::DataFromFixture("iris.txt");
    const DataModel& model = data->Model();
    const int v = model.ContinuousID(QStringLiteral("Sepal.Length"));
    ASSERT_GE(v, 1);
    std::vector<double> sorted{0.0};
    for (int j = 1; j <= model.Observations(); ++j) sorted.push_back(model.Continuous()[static_cast<std::size_t>(v)][static_cast<std::size_t>(j)]);
    std::sort(sorted.begin() + 1, sorted.end());
    const Stats::NumericalSummary summary = Stats::SummaryOf(Numerics::CountedOnce(sorted));
    EXPECT_EQ(summary.N, 150);
    struct Case {
        const char* name;
        std::optional<double> value;
        double r;
    };
    for (const Case& c : {Case{"Mean", summary.Mean, 5.8433333333333337}, Case{"St Dev", summary.StDev, 0.82806612797786294},
                          Case{"St Error", summary.StError, 0.067611316227598597}, Case{"SSQ", summary.SSQ, 102.16833333333332},
                          Case{"Skewness", summary.Skewness, 0.31175305850229618}, Case{"Kurtosis", summary.Kurtosis, -0.57356794892497698},
                          Case{"Median", summary.Median, 5.8}, Case{"Q1", summary.Q1, 5.1}, Case{"Q3", summary.Q3, 6.4},
                          Case{"IQR", summary.IQR, 1.3000000000000007}, Case{"Min", summary.Min, 4.3}, Case{"Max", summary.Max, 7.9},
                          Case{"Range", summary.Range, 3.6000000000000005}, Case{"2.5%", summary.P2_5, 4.4},
                          Case{"97.5%", summary.P97_5, 7.7}, Case{"GM", summary.GM, 5.7857203904277279}}) {
        ASSERT_TRUE(c.value) << c.name;
        EXPECT_NEAR(*c.value, c.r, 1e-12 * std::max(1.0, std::fabs(c.r))) << c.name;
    }
}

TEST(SummaryDecimals, FromTheSpreadOfTheMean)
{
    // q = 2 s / sqrt(n); n = 4 makes q equal to s.
    struct Case {
        double q;
        int d;
    };
    const Case cases[] = {{1.91, 2}, {1, 3}, {0.5, 3}, {100, 1}, {150, 0}, {0.0004, 6},
                          {0.1, 3},  {0.01, 4}, {0.001, 5}, {1e300, -297}};
    for (const Case& c : cases) EXPECT_EQ(Stats::SummaryDecimals(4, c.q), c.d) << c.q;
    // No usable spread: one value, equal values, an infinite spread.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double s : {nan, 0.0, inf}) EXPECT_EQ(Stats::SummaryDecimals(4, s), Stats::FallbackDecimals) << s;
}

TEST(NumericalStats, SmallSpreadsShowFiveDecimalsAndSixInTheSpreadRows)
{
    // s = 0.0004 / 2 * sqrt(2): q = 0.0004, d = 6.
    const auto rows = Stats::NumericalStats(Sorted({1.0, 1.0004}));
    EXPECT_EQ(rows[2], "1.00020");
    EXPECT_EQ(rows[3], "0.000283");
}

TEST(NumericalStatsShapes, EveryTextFitsOneOfTheShapes)
{
    // Columns whose texts are wider than their values suggest: four figures of a skewness
    // near 0, figures that round up into the next decade (999.999996, 999.96), values a hair
    // below a power of ten, negatives, huge and tiny magnitudes, one value and equal values.
    // Each text must fit one shape (no more digits, a minus or point only where the shape has
    // one), or a column sized by the shapes would cut it.
    const std::vector<std::vector<double>> cases = {
        {1, 2, 3},
        {1, 2, 3, 4.0000000000000001},
        {0.1, 0.2, 0.30000000000000004},
        {9.99996, 9.99997, 9.99999},
        {999.999996, 999.999997, 999.999999},
        {999.96, 999.97, 999.99, 1000.01},
        {-12345.678, 0.001},
        {-0.0001, -0.0002, 5},
        {1e20, 3e20, 7e20},
        {1.5e-9, 2.5e-9, 3.25e-9, 9.75e-9},
        {0.0999999999999, 0.1, 0.1000000001},
        {99999.5},
        {-7, -7, -7},
        {0, 0, 1},
        {1e-300, 2e-300, 5e-300, 9.9999e-300},
    };
    auto digits = [](const QString& text) { return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })); };
    for (const auto& values : cases) {
        const std::vector<double> sorted = Sorted(values);
        const std::vector<CellRoom::NumberShape> shapes = Stats::NumericalStatsShapes(sorted);
        for (const QString& text : Rows(Stats::NumericalStats(sorted))) {
            if (text.isEmpty()) continue;
            const bool fits = std::any_of(shapes.begin(), shapes.end(), [&](const CellRoom::NumberShape& shape) {
                return shape.Known() && digits(text) <= shape.Digits && (shape.Minus || !text.contains(u'-')) &&
                       (shape.Point || !text.contains(u'.')) && digits(text) + text.count(u'-') + text.count(u'.') == text.size();
            });
            EXPECT_TRUE(fits) << qPrintable(text) << " of " << values.size() << " values from " << values.front();
        }
    }
}

TEST(SummaryColumnWidth, TwentyPercentAtLeast)
{
    EXPECT_EQ(Stats::SummaryColumnWidth(1), "50%");
    EXPECT_EQ(Stats::SummaryColumnWidth(2), "33.3333%");
    EXPECT_EQ(Stats::SummaryColumnWidth(3), "25%");
    EXPECT_EQ(Stats::SummaryColumnWidth(4), "20%");
    EXPECT_EQ(Stats::SummaryColumnWidth(6), "20%");
    EXPECT_EQ(Stats::SummaryColumnWidth(0), "100%");
}

TEST(SummaryColumnOrder, LargestKeyFirstTiesAsTheLibrarySorts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> keys;
        std::vector<int> order;
    };
    const Case cases[] = {
        {OneBased({4.0, 6.0, 5.0}), OneBased({2, 3, 1})},
        {OneBased({5.0, 3.0, 5.0}), OneBased({3, 1, 2})},
        {OneBased({2.0, 2.0, 2.0}), OneBased({3, 2, 1})},
        {OneBased({1.0, 2.0, 10.0}), OneBased({3, 2, 1})},
        // Levels without values come last, in level order.
        {OneBased({nan, 4.0, nan, 6.0}), OneBased({4, 2, 1, 3})},
        {OneBased<double>({}), OneBased<int>({})},
    };
    for (const Case& c : cases) EXPECT_EQ(Stats::SummaryColumnOrder(c.keys), c.order);
}

TEST(LabelNumber, LeadingNumberOrZero)
{
    struct Case {
        const char* label;
        double value;
    };
    const Case cases[] = {{"10", 10}, {"2", 2}, {"-1.5", -1.5}, {" 3", 3}, {"+4", 4}, {"1e3", 1000}, {"7kg", 7}, {"abc", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(Stats::LabelNumber(QString::fromLatin1(c.label)), c.value) << c.label;
}
