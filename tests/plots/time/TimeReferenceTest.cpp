// The time plot window's numbers against R on the Nile series (fixtures/plots/time, made by
// make-nile-reference.R), and the Fourier-summed autocorrelations against the direct sums.
#include "TimeWindowHarness.h"

#include "numerics/Arrays.h"
#include "plots/time/Series.h"
#include "plots/time/SeriesMeasures.h"

#include <cmath>
#include <map>
#include <random>

using TimePlotTest::TimeWindowTest;

namespace {

// kind -> values from index 1.
std::map<QString, std::vector<double>> Reference()
{
    std::map<QString, std::vector<double>> values;
    for (const QString& line : TimePlotTest::FixtureText("nile-reference.txt").split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        std::vector<double>& kind = values[fields[0]];
        if (kind.empty()) kind.push_back(0.0);
        kind.push_back(fields[2].toDouble());
    }
    return values;
}

void ExpectRelative(double got, double want, double tolerance, const char* what, int i)
{
    EXPECT_LE(std::abs(got - want), tolerance * std::abs(want)) << what << ' ' << i << ": " << got << " vs " << want;
}

} // namespace

TEST_F(TimeWindowTest, NileAgreesWithR)
{
    Open(TimePlotTest::FixtureText("nile.txt"));
    ASSERT_EQ(A().TimeMenu()->currentText(), "Year");
    ASSERT_EQ(A().ResponseMenu()->currentText(), "Flow");
    const TimeSeries::Series series = TimeSeries::Extract(data->Model(), 1, 2, "Flow", "None");
    ASSERT_EQ(series.Count(), 100);
    const std::vector<double>& y = series.Response;
    auto R = Reference();

    for (int k = 1; k <= 30; ++k) ExpectRelative(TimeSeries::LagCorrelation(y, k), R["lag"][k], 1e-12, "lag", k);

    const std::vector<double> r = TimeSeries::Autocorrelations(y, 50);
    ASSERT_EQ(R["acf"].size(), 51u);
    for (int k = 1; k <= 50; ++k) EXPECT_NEAR(r[k], R["acf"][k], 1e-13) << "acf " << k;

    const auto points = TimeSeries::VariancePoints(y, TimeSeries::WholeSeriesBlocks(100));
    ASSERT_EQ(points.size(), 10u);
    for (int c = 1; c <= 10; ++c) ExpectRelative(points[c - 1].L, R["logvar"][c], 1e-12, "logvar", c);
    const TimeSeries::VarianceLine line = TimeSeries::FitVarianceLine(points);
    ExpectRelative(line.Slope, R["slope"][1], 1e-12, "slope", 1);
    ExpectRelative(line.Intercept, R["intercept"][1], 1e-12, "intercept", 1);

    const std::vector<double> P = TimeSeries::Periodogram(y);
    ASSERT_EQ(P.size(), R["power"].size());
    for (int k = 1; k <= 64; ++k) ExpectRelative(P[k], R["power"][k], 1e-11, "power", k);

    ShowTab("Lag");
    A().LagSlider()->setValue(2);
    EXPECT_EQ(A().CorrelationText()->text(), "r = +0.3975");
    ShowTab("Variance Plot");
    EXPECT_EQ(A().VarianceSlopeText()->text(), "Slope = -0.33");
    EXPECT_EQ(A().HurstText()->text(), "Hurst parameter = 0.84");
}

namespace {

// y(1..n): offset + level, the level autoregressive with coefficient phi on standard normal noise.
std::vector<double> Autoregressive(int n, unsigned seed, double phi, double offset)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, 1);
    std::vector<double> y{0.0};
    double level = 0;
    for (int i = 1; i <= n; ++i) {
        level = phi * level + noise(random);
        y.push_back(offset + level);
    }
    return y;
}

} // namespace

TEST(TimeSeriesAutocorrelations, FourierSumsAgreeWithTheDirectSums)
{
    // Long enough for the transform, on a large offset, with one outlier at the end.
    std::vector<double> y = Autoregressive(3000, 7, 0.8, 1e6);
    y.back() += 50;
    const int K = 1500;
    const std::vector<double> direct = TimeSeries::DirectAutocorrelations(y, K);
    const std::vector<double> summed = TimeSeries::Autocorrelations(y, K);
    ASSERT_EQ(summed.size(), direct.size());
    for (int k = 1; k <= K; ++k) EXPECT_NEAR(summed[k], direct[k], 1e-9) << k;
    // Lags beyond the series have no cross products.
    const std::vector<double> beyond = TimeSeries::Autocorrelations(y, 3002);
    EXPECT_EQ(beyond[3000], 0.0);
    EXPECT_EQ(beyond[3002], 0.0);
}

TEST(TimeSeriesAutocorrelations, DirectSumsAddEachLagInTheOrderOfTheSeries)
{
    // Lags summed side by side give each lag's sum exactly as adding its products one by one
    // in the order of i: every length around the blocks of lags, lags up to and past the end.
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 1);
    for (int n : {2, 7, 8, 9, 10, 17, 33, 250}) { // one value has no spread: NaN, tested elsewhere
        std::vector<double> y{0.0};
        for (int i = 1; i <= n; ++i) y.push_back(1e3 + noise(random));
        const int K = n + 3;
        double mean = 0;
        for (int i = 1; i <= n; ++i) mean += y[i];
        mean /= n;
        double S = 0;
        for (int i = 1; i <= n; ++i) S += (y[i] - mean) * (y[i] - mean);
        const std::vector<double> r = TimeSeries::DirectAutocorrelations(y, K);
        ASSERT_EQ(r.size(), static_cast<std::size_t>(K) + 1);
        for (int k = 1; k <= K; ++k) {
            double C = 0;
            for (int i = 1; i <= n - k; ++i) C += (y[i] - mean) * (y[i + k] - mean);
            EXPECT_EQ(r[k], C / S) << n << " " << k;
        }
    }
}

TEST(TimeSeriesAutocorrelations, EitherPathGivesTheSameValuesTo1e12)
{
    // A series around 100 with many lags, where the transform is the cheaper path: its values
    // and the direct sums' agree to 1e-12, so the choice of path never shows in a correlogram.
    const std::vector<double> y = Autoregressive(5000, 19, 0.9, 100);
    const std::vector<double> direct = TimeSeries::DirectAutocorrelations(y, 1000);
    const std::vector<double> either = TimeSeries::Autocorrelations(y, 1000);
    ASSERT_EQ(UBound(direct), 1000);
    ASSERT_EQ(UBound(either), 1000);
    for (int k = 1; k <= 1000; ++k) EXPECT_NEAR(either[k], direct[k], 1e-12) << k;
}
