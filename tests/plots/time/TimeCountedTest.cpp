// The time plot window's measures of a series given as runs (a table given as counts) against
// R on the expanded series (fixtures/plots/time, made by make-counted-reference.R), the lag
// segments against the expanded pairs, and the window's tabs on counted tables.
#include "TimeWindowHarness.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "platform/Memory.h"
#include "plots/time/RunMeasures.h"
#include "plots/time/SeriesMeasures.h"
#include "plots/time/TimeDrawings.h"
#include "windowkit/CountsNote.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>

using TimePlotTest::TimeWindowTest;

namespace {

// kind -> index -> value; R's NA read as NaN.
std::map<QString, std::map<int, double>> CountedReference()
{
    std::map<QString, std::map<int, double>> values;
    for (const QString& line : TimePlotTest::FixtureText("counted-reference.txt").split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        values[fields[0]][fields[1].toInt()] =
            fields[2] == "NA" ? std::numeric_limits<double>::quiet_NaN() : fields[2].toDouble();
    }
    return values;
}

// The runs as written, a run counted 0 left out as the series leaves it out.
Numerics::CountedValues ReferenceRuns(std::map<QString, std::map<int, double>>& R)
{
    Numerics::CountedValues runs;
    for (const auto& [i, count] : R["count"]) {
        if (count == 0) continue;
        runs.Values.push_back(R["value"][i]);
        runs.Counts.push_back(count);
    }
    return runs;
}

// The series the runs stand for, from index 1.
std::vector<double> ExpandedRuns(const Numerics::CountedValues& runs)
{
    std::vector<double> y{0.0};
    for (int a = 1; a <= TimeSeries::RunCount(runs); ++a) y.insert(y.end(), TimeSeries::RunLength(runs, a), runs.Values[a]);
    return y;
}

Numerics::CountedValues RandomRuns(unsigned seed, int count, int longest)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(1, longest);
    std::normal_distribution<double> value(50, 10);
    Numerics::CountedValues runs;
    for (int a = 1; a <= count; ++a) {
        runs.Values.push_back(value(random));
        runs.Counts.push_back(length(random));
    }
    return runs;
}

} // namespace

TEST(TimeCountedMeasures, AgreeWithROnTheExpandedSeries)
{
    auto R = CountedReference();
    const Numerics::CountedValues runs = ReferenceRuns(R);
    ASSERT_EQ(TimeSeries::Expanded(runs), 309);

    for (const auto& [k, want] : R["lag"]) {
        const double got = TimeSeries::LagCorrelation(runs, k);
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << "lag " << k << ": " << got;
            continue;
        }
        EXPECT_NEAR(got, want, 1e-12 * std::abs(want)) << "lag " << k;
    }

    const std::vector<double> r = TimeSeries::RunAutocorrelations(runs, 154);
    ASSERT_EQ(R["acf"].size(), 154u);
    for (int k = 1; k <= 154; ++k) EXPECT_NEAR(r[k], R["acf"][k], 1e-13) << "acf " << k;

    const auto points = TimeSeries::VariancePoints(runs, TimeSeries::WholeSeriesBlocks(309));
    ASSERT_EQ(points.size(), 10u);
    for (int c = 1; c <= 10; ++c) EXPECT_NEAR(points[c - 1].L, R["logvar"][c], 1e-12 * std::abs(R["logvar"][c])) << c;

    const std::vector<double> P = TimeSeries::RunPeriodogram(runs);
    ASSERT_EQ(UBound(P), 256);
    double largest = 0;
    for (const auto& [k, p] : R["power"]) largest = std::max(largest, p);
    for (int k = 1; k <= 256; ++k) EXPECT_NEAR(P[k], R["power"][k], 1e-12 * largest) << "power " << k;
}

TEST(TimeCountedMeasures, LagSegmentsAreTheExpandedPairsInOrder)
{
    // Runs of one value and long ones, lags within a run, across several and past the end.
    const Numerics::CountedValues runs = RandomRuns(11, 12, 9);
    const std::vector<double> y = ExpandedRuns(runs);
    const long long N = UBound(y);
    for (long long k : {0LL, 1LL, 2LL, 5LL, 9LL, 10LL, 23LL, N - 1, N, N + 4}) {
        std::vector<std::pair<double, double>> segments;
        TimeSeries::ForEachLagSegment(runs, k, [&](int a, int b, long long length) {
            ASSERT_GT(length, 0);
            for (long long i = 0; i < length; ++i) segments.emplace_back(runs.Values[a], runs.Values[b]);
        });
        std::vector<std::pair<double, double>> pairs;
        for (long long i = 1; i + k <= N; ++i) pairs.emplace_back(y[i], y[i + k]);
        EXPECT_EQ(segments, pairs) << "lag " << k;
    }
}

TEST(TimeCountedMeasures, RunsOfOneAreThePlainSeries)
{
    // Every count 1: the runs' sums give what the plain routines give for the series itself
    // (the transform's periodogram, the transform's or the direct autocorrelations).
    const Numerics::CountedValues runs = RandomRuns(5, 300, 1);
    const std::vector<double>& y = runs.Values;
    const std::vector<double> plain = TimeSeries::Periodogram(y), counted = TimeSeries::RunPeriodogram(runs);
    ASSERT_EQ(counted.size(), plain.size());
    const double largest = Numerics::Maximum(plain);
    for (std::size_t k = 1; k < plain.size(); ++k) EXPECT_NEAR(counted[k], plain[k], 1e-13 * largest) << k;
    const std::vector<double> r = TimeSeries::Autocorrelations(y, 150), rc = TimeSeries::RunAutocorrelations(runs, 150);
    for (int k = 1; k <= 150; ++k) EXPECT_NEAR(rc[k], r[k], 1e-13) << k;
}

TEST(TimeCountedMeasures, EitherPathGivesTheSameValuesTo1e12)
{
    // Few runs are summed, many are expanded and transformed: both ways agree.
    for (const int count : {3, 400}) {
        const Numerics::CountedValues runs = RandomRuns(31, count, 50);
        const long long N = TimeSeries::Expanded(runs);
        const std::vector<double> r = TimeSeries::RunAutocorrelations(runs, static_cast<int>(N / 2));
        const std::vector<double> either = TimeSeries::CountedAutocorrelations(runs, static_cast<int>(N / 2));
        ASSERT_EQ(either.size(), r.size());
        for (std::size_t k = 1; k < r.size(); ++k) EXPECT_NEAR(either[k], r[k], 1e-12) << count << ' ' << k;
        const std::vector<double> P = TimeSeries::RunPeriodogram(runs), chosen = TimeSeries::CountedPeriodogram(runs);
        ASSERT_EQ(chosen.size(), P.size());
        const double largest = Numerics::Maximum(P);
        for (std::size_t k = 1; k < P.size(); ++k) EXPECT_NEAR(chosen[k], P[k], 1e-12 * largest) << count << ' ' << k;
    }
}

TEST(TimeCountedMeasures, LongRunsGiveTheExpandedSeriesMeasures)
{
    // Runs long against the blocks and the padding: the expanded series, of a few thousand
    // values, through the plain routines.
    const Numerics::CountedValues runs = RandomRuns(23, 40, 200);
    const std::vector<double> y = ExpandedRuns(runs);
    const int N = UBound(y);
    const std::vector<double> plain = TimeSeries::Periodogram(y), counted = TimeSeries::RunPeriodogram(runs);
    ASSERT_EQ(counted.size(), plain.size());
    const double largest = Numerics::Maximum(plain);
    for (std::size_t k = 1; k < plain.size(); ++k) EXPECT_NEAR(counted[k], plain[k], 1e-12 * largest) << k;
    const std::vector<double> r = TimeSeries::Autocorrelations(y, N / 2);
    const std::vector<double> rc = TimeSeries::RunAutocorrelations(runs, N / 2);
    for (int k = 1; k <= N / 2; ++k) EXPECT_NEAR(rc[k], r[k], 1e-12) << k;
    const auto points = TimeSeries::VariancePoints(y, 10), countedPoints = TimeSeries::VariancePoints(runs, 10);
    ASSERT_EQ(countedPoints.size(), points.size());
    for (std::size_t c = 0; c < points.size(); ++c) EXPECT_NEAR(countedPoints[c].L, points[c].L, 1e-12) << c;
    // The last lags pair the first run with the last: no spread, no correlation either way.
    for (int k : {1, 7, 150, 199, 200, 201, N / 2, N - 3}) {
        const double plainR = TimeSeries::LagCorrelation(y, k), countedR = TimeSeries::LagCorrelation(runs, k);
        if (std::isnan(plainR)) {
            EXPECT_TRUE(std::isnan(countedR)) << k;
        } else {
            EXPECT_NEAR(countedR, plainR, 1e-12) << k;
        }
    }
}

TEST_F(TimeWindowTest, CorrelogramAndSpectrumTooLargeForTheMemoryAvailableSayWhy)
{
    // 20 million observations on four rows, with 100 MB available: the correlogram and the
    // spectrum, which would need 24 bytes an observation, count each row once and say why; the
    // lag and variance plots take the counts all the same.
    const Platform::FixedMemory little(std::int64_t{100} << 20);
    Open(QStringLiteral("Day\tY\tn\n1\t3\t5\n2\t1\t20000000\n3\t4\t0\n4\t1.5\t2\n"));
    ASSERT_EQ(data->ChooseCounts(3), QString());
    const struct {
        const char* Tab;
        QString Said;
    } cases[] = {
        {"Correlogram",
         "Each row counts once here: the correlogram of the counted observations needs about 460 MB and this machine has 100 MB available."},
        {"Spectrum",
         "Each row counts once here: the spectrum of the counted observations needs about 460 MB and this machine has 100 MB available."},
        {"Lag", RowsOnceNotice()},
        {"Variance Plot", QString()},
    };
    for (const auto& c : cases) {
        ShowTab(c.Tab);
        EXPECT_EQ(window->CountsSaid().toStdString(), c.Said.toStdString()) << c.Tab;
    }
    // Each row once: the correlogram's lags are half the four rows'.
    ShowTab("Correlogram");
    EXPECT_EQ(Plot().Xmax, 3);
}

TEST_F(TimeWindowTest, GroupedPagesOfACountedTableDrawTheExpandedTables)
{
    // Coloured by a level: each group's correlogram and variance points, and the spectrum of
    // all together in row order, as on the table with each row repeated its count times in
    // place; times tied across rows keep the rows' order.
    const QString counted = QStringLiteral("Day\tY\tG\tn\n1\t3\ta\t4\n2\t1\tb\t30\n2\t4\ta\t0\n3\t1.5\ta\t25\n"
                                           "3\t2\tb\t7\n3\t6\ta\t1\n4\t0.5\tb\t12\n6\t2.5\ta\t9\n");
    QString expanded = QStringLiteral("Day\tY\tG\n");
    const QStringList lines = counted.split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        expanded += (lines[i].section('\t', 0, -2) + '\n').repeated(lines[i].section('\t', -1).toInt());
    std::vector<std::vector<double>> drawn[2];
    for (const int which : {0, 1}) {
        Open(which ? counted : expanded);
        if (which) {
            ASSERT_EQ(data->ChooseCounts(4), QString());
        }
        ASSERT_EQ(A().ResponseMenu()->currentText(), "Y");
        ColourBy("G");
        for (const char* tab : {"Correlogram", "Variance Plot", "Spectrum"}) {
            ShowTab(tab);
            EXPECT_EQ(window->CountsSaid(), QString()) << tab;
            std::vector<double> numbers;
            for (const LineShape& line : PlotTest::ShapesOf<LineShape>(Plot()))
                numbers.insert(numbers.end(), {line.X, line.Y, line.X2, line.Y2});
            for (const OvalShape& oval : TimePlotTest::Points(Plot())) numbers.insert(numbers.end(), {oval.X, oval.Y});
            drawn[which].push_back(numbers);
        }
    }
    for (std::size_t tab = 0; tab < 3; ++tab) {
        ASSERT_EQ(drawn[1][tab].size(), drawn[0][tab].size()) << tab;
        EXPECT_GT(drawn[0][tab].size(), 40u) << tab;
        for (std::size_t i = 0; i < drawn[0][tab].size(); ++i)
            EXPECT_NEAR(drawn[1][tab][i], drawn[0][tab][i], 1e-9 * std::max(1.0, std::abs(drawn[0][tab][i])))
                << tab << ' ' << i;
    }
}
