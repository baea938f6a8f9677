// The Lag, Correlogram, Variance Plot and Spectrum tabs of the time plot window: their
// numbers, what they draw and the texts under them, the undefined cases among them.
#include "TimeWindowHarness.h"

#include "plot/Colours.h"
#include "plots/time/SeriesMeasures.h"

#include <QMouseEvent>
#include <QSlider>
#include <QApplication>

#include <cmath>

using TimePlotTest::InnerLines;
using TimePlotTest::LinesIn;
using TimePlotTest::Points;
using TimePlotTest::ShapesOf;
using TimePlotTest::TimeWindowTest;

namespace {

// The colour of the correlogram's zero line and of the fitted line in an ungrouped variance plot.
const Colour kGrey = Graphs::Lighten(Colours::Black);

const QString kTwoLevels = [] {
    // Level a: ten observations 1..10; level b: four, 4, 1, 3, 2.
    QString text = QStringLiteral("Day\tY\tG\n");
    // One arg fills both %1, so Y equals Day in level a.
    for (int i = 1; i <= 10; ++i) text += QStringLiteral("%1\t%1\ta\n").arg(i);
    const int b[] = {4, 1, 3, 2};
    // Level b reuses days 1 to 4, so the two levels overlap in time and a pair taken across levels
    // would show up in the counts.
    for (int i = 0; i < 4; ++i) text += QStringLiteral("%1\t%2\tb\n").arg(i + 1).arg(b[i]);
    return text;
}();

} // namespace

// ---- Lag ----

TEST_F(TimeWindowTest, LagOneOfARisingSeriesHasCorrelationPlusOne)
{
    Open(std::vector<double>{1, 2, 3, 4, 5});
    ShowTab("Lag");
    EXPECT_EQ(A().LagText()->text(), "Lag = 1");
    EXPECT_EQ(A().CorrelationText()->text(), "r = +1.0000");
    EXPECT_FALSE(A().CorrelationText()->isHidden());
    const auto points = Points(Plot());
    ASSERT_EQ(points.size(), 4u);
    // The pairs are (1, 2), (2, 3), (3, 4) and (4, 5): the earlier value across, the later one up.
    for (int i = 1; i <= 4; ++i) ExpectPointAt(i, i, i + 1.0);
    // Both axes span the whole series, 1 to 5, although no pair has 5 across or 1 up.
    EXPECT_EQ(Plot().Xmin, 1);
    EXPECT_EQ(Plot().Xmax, 5);
    EXPECT_EQ(Plot().Ymin, 1);
    EXPECT_EQ(Plot().Ymax, 5);
    QStringList captions;
    for (const TextShape& t : ShapesOf<TextShape>(Plot())) captions << t.Text;
    EXPECT_TRUE(captions.contains("Y (n + 1)"));
    EXPECT_TRUE(captions.contains("Y (n)"));
}

TEST_F(TimeWindowTest, LagCorrelationTexts)
{
    struct Case {
        std::vector<double> Values;
        int Lag;
        QString Text;
    };
    // At lag 1 the alternating series pairs 1 with 2 and 2 with 1, giving -1; at lag 2 each value
    // meets its equal, giving +1. The last case has the single pair (1, 3).
    const std::vector<Case> cases = {
        {{1, 2, 1, 2, 1, 2}, 1, "r = -1.0000"},
        {{1, 2, 1, 2, 1, 2}, 2, "r = +1.0000"},
        // Undefined: equal leading values, or fewer than two pairs.
        {{3, 3, 3, 3}, 1, "r = "},
        {{1, 2, 3}, 2, "r = "},
    };
    for (const Case& c : cases) {
        Open(c.Values);
        // The lag is set before the tab is shown, so the tab has to take up the slider's value
        // when it is drawn.
        A().LagSlider()->setValue(c.Lag);
        ShowTab("Lag");
        EXPECT_EQ(A().CorrelationText()->text(), c.Text) << c.Lag;
        window->CloseWindow();
        data->close();
    }
}

TEST_F(TimeWindowTest, ALagBeyondTheSeriesDrawsTheAxesOnly)
{
    Open(std::vector<double>{1, 3, 2, 5, 4, 6, 8, 7, 9, 11, 10, 12});
    ShowTab("Lag");
    // Twelve values have no pair 30 apart; the captions must still be drawn.
    A().LagSlider()->setValue(30);
    EXPECT_EQ(A().LagText()->text(), "Lag = 30");
    EXPECT_TRUE(Points(Plot()).empty());
    EXPECT_FALSE(ShapesOf<TextShape>(Plot()).empty());
}

TEST_F(TimeWindowTest, AGroupedLagPlotHidesTheCorrelationAndKeepsPairsWithinLevels)
{
    Open(kTwoLevels);
    ShowTab("Lag");
    // Shown while ungrouped, so the hidden state below is due to the colouring.
    EXPECT_FALSE(A().CorrelationText()->isHidden());
    ColourBy("G");
    EXPECT_TRUE(A().CorrelationText()->isHidden());
    A().LagSlider()->setValue(3);
    EXPECT_EQ(A().LagText()->text(), "Lag = 3");
    // Level a gives 7 pairs, level b one (its values in time order 4, 1, 3, 2).
    const auto points = Points(Plot());
    // Pairs taken across the 14 rows regardless of level would number 11, not 7 + 1 = 8.
    ASSERT_EQ(points.size(), 8u);
    // The levels are drawn one after the other, so the last point is level b's only pair: 4 and,
    // three steps later, 2.
    EXPECT_EQ(points.back().FillColour, Numerics::GroupColour(2));
    ExpectPointAt(8, 4, 2);
}

// ---- Correlogram ----

TEST_F(TimeWindowTest, CorrelogramOfOneToFour)
{
    Open(std::vector<double>{1, 2, 3, 4});
    ShowTab("Correlogram");
    EXPECT_EQ(Plot().Xmin, 0);
    // The lags run to 2 here, and the axis ends one past the last lag.
    EXPECT_EQ(Plot().Xmax, 3);
    EXPECT_EQ(Plot().Ymin, -1);
    EXPECT_EQ(Plot().Ymax, 1);
    const auto lines = InnerLines(Plot(), Colours::Black);
    // Lags 1 and 2 are joined by one segment. The deviations from the mean 2.5 are -1.5, -0.5, 0.5
    // and 1.5, with squares summing to 5; the lag products sum to 1.25 and -1.5, giving 0.25 and
    // -0.3.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(DataX(lines[0].X), 1, 1e-9);
    EXPECT_NEAR(DataY(lines[0].Y), 0.25, 1e-9);
    EXPECT_NEAR(DataX(lines[0].X2), 2, 1e-9);
    EXPECT_NEAR(DataY(lines[0].Y2), -0.3, 1e-9);
    const auto zero = LinesIn(Plot(), kGrey);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_NEAR(DataY(zero[0].Y), 0, 1e-9);
}

TEST_F(TimeWindowTest, AutocorrelationsOfAnAlternatingSeries)
{
    // The leading 0 is a placeholder, since the series counts from index 1. The deviations are 0.5
    // in size and their squares sum to 1.5; lag 1 has five products of -0.25, so -1.25 / 1.5 =
    // -5/6. The divisor stays the full sum at every lag, which is why lag 2 gives 2/3 and not 1.
    const std::vector<double> r = TimeSeries::Autocorrelations({0, 1, 2, 1, 2, 1, 2}, 3);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(r[1], -5.0 / 6, 1e-15);
    EXPECT_NEAR(r[2], 2.0 / 3, 1e-15);
    EXPECT_NEAR(r[3], -0.5, 1e-15);
    Open(std::vector<double>{1, 2, 1, 2, 1, 2});
    ShowTab("Correlogram");
    // Three lags make two segments.
    EXPECT_EQ(InnerLines(Plot(), Colours::Black).size(), 2u);
}

TEST_F(TimeWindowTest, AConstantSeriesDrawsNoCorrelogramLine)
{
    Open(std::vector<double>{4, 4, 4, 4, 4, 4});
    ShowTab("Correlogram");
    EXPECT_TRUE(InnerLines(Plot(), Colours::Black).empty());
    // The zero line does not depend on the values and stays.
    EXPECT_EQ(LinesIn(Plot(), kGrey).size(), 1u);
    // Without spread the sum of squares is 0 and the quotient is NaN, at index 0 as well.
    for (double r : TimeSeries::Autocorrelations({0, 4, 4, 4}, 1)) EXPECT_TRUE(std::isnan(r));
}

TEST_F(TimeWindowTest, AGroupedCorrelogramTakesItsLagsFromTheLevelCounts)
{
    Open(kTwoLevels);
    ShowTab("Correlogram");
    ColourBy("G");
    EXPECT_EQ(Plot().Xmax, 6); // K = 5 for the counts 10 and 4
    // Lags 1 to 5 make four segments for either level, even where a level is shorter than the lag.
    EXPECT_EQ(LinesIn(Plot(), Numerics::GroupColour(1)).size(), 4u);
    const auto b = LinesIn(Plot(), Numerics::GroupColour(2));
    ASSERT_EQ(b.size(), 4u);
    // Level b has no cross products from lag 4 on.
    EXPECT_NEAR(DataY(b[2].Y2), 0, 1e-9);
    // This segment joins lags 4 and 5, so both of its ends lie on zero.
    EXPECT_NEAR(DataY(b[3].Y), 0, 1e-9);
    EXPECT_NEAR(DataY(b[3].Y2), 0, 1e-9);
}

// ---- Variance plot ----

TEST_F(TimeWindowTest, VariancePlotOfOneToForty)
{
    std::vector<double> y;
    for (int i = 1; i <= 40; ++i) y.push_back(i);
    Open(y);
    ShowTab("Variance Plot");
    // The Hurst parameter is 1 + slope / 2, here 1 + 0.04 / 2 = 1.02.
    EXPECT_EQ(A().VarianceSlopeText()->text(), "Slope = +0.04");
    EXPECT_EQ(A().HurstText()->text(), "Hurst parameter = 1.02");
    // The measures count from index 1 and need a placeholder in front; Open takes the bare values,
    // so this comes after it.
    y.insert(y.begin(), 0.0);
    const auto points = TimeSeries::VariancePoints(y, 4);
    // The sample variance of the block means for sizes 1 to 4. Size 2 has 20 means, 2 apart: 4 *
    // 20 * 21 / 12 = 140. Size 3 makes 13 full blocks and leaves the fortieth value out: 9 * 13 *
    // 14 / 12 = 273 / 2.
    const double V[] = {410.0 / 3, 140, 273.0 / 2, 440.0 / 3};
    ASSERT_EQ(points.size(), 4u);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(points[c].X, std::log10(c + 1.0), 1e-15);
        EXPECT_NEAR(points[c].L, std::log10(V[c]), 1e-13);
    }
    EXPECT_EQ(Points(Plot()).size(), 4u);
    EXPECT_EQ(LinesIn(Plot(), kGrey).size(), 1u);
    // The log variances span less than log10 4: the vertical range is widened to it.
    EXPECT_NEAR(Plot().Ymax - Plot().Ymin, std::log10(4.0), 1e-12);
    EXPECT_NEAR(Plot().Xmax, std::log10(4.0), 1e-15);
}

TEST_F(TimeWindowTest, LargestBlockSizes)
{
    // The largest size is n / 10 rounded down and held within 2 to 10: 39 gives 3, 500 gives 10.
    const std::vector<std::pair<int, int>> whole = {{1, 2}, {19, 2}, {29, 2}, {30, 3}, {39, 3}, {99, 9}, {100, 10}, {500, 10}};
    for (auto [n, M] : whole) EXPECT_EQ(TimeSeries::WholeSeriesBlocks(n), M) << n;
    // For levels the tenth is rounded to the nearest instead: 26 gives 3, where rounding down
    // would give 2.
    const std::vector<std::pair<double, int>> level = {{24, 2}, {26, 3}, {150, 10}, {0, 2}};
    for (auto [count, M] : level) EXPECT_EQ(TimeSeries::PerLevelBlocks(count), M) << count;
}

TEST_F(TimeWindowTest, BlockSizesWithoutTwoBlockMeansOrWithoutSpreadAreSkipped)
{
    // Three values: block size 2 has one block; no line through the single point.
    Open(std::vector<double>{1, 5, 2});
    ShowTab("Variance Plot");
    // Size 1 gives the only point, as one block mean has no variance.
    EXPECT_EQ(Points(Plot()).size(), 1u);
    EXPECT_TRUE(LinesIn(Plot(), kGrey).empty());
    EXPECT_EQ(A().VarianceSlopeText()->text(), "");
    EXPECT_EQ(A().HurstText()->text(), "");
    // Equal block means at size 2 (1+3 = 2+2): only size 1 stays.
    EXPECT_EQ(TimeSeries::VariancePoints({0, 1, 3, 2, 2}, 2).size(), 1u);
    // A constant series has no point at all.
    EXPECT_TRUE(TimeSeries::VariancePoints({0, 5, 5, 5, 5, 5}, 2).empty());
}

TEST_F(TimeWindowTest, AGroupedVariancePlotEmptiesTheTexts)
{
    Open(kTwoLevels);
    ShowTab("Variance Plot");
    // The texts are filled first, so finding them empty below shows that the colouring cleared
    // them.
    EXPECT_FALSE(A().VarianceSlopeText()->text().isEmpty());
    ColourBy("G");
    EXPECT_EQ(A().VarianceSlopeText()->text(), "");
    EXPECT_EQ(A().HurstText()->text(), "");
    // M = 2 for the largest count 10: level a has two points and a line; level b (values
    // 4, 1, 3, 2) has equal block means at size 2, so one point and no line.
    EXPECT_EQ(LinesIn(Plot(), Graphs::Lighten(Numerics::GroupColour(1))).size(), 1u);
    EXPECT_TRUE(LinesIn(Plot(), Graphs::Lighten(Numerics::GroupColour(2))).empty());
    // Two points for level a and one for level b.
    EXPECT_EQ(Points(Plot()).size(), 3u);
}

// ---- Periodogram ----

TEST_F(TimeWindowTest, PeriodogramOfACosine)
{
    // Eight values give the frequencies k / 8 for k = 1 to 4, with index 0 unused. At k = 2 the
    // cosine sums to 4, and the value is 2 * 4 / 64 = 0.125.
    const std::vector<double> P = TimeSeries::Periodogram({0, 1, 0, -1, 0, 1, 0, -1, 0});
    ASSERT_EQ(P.size(), 5u);
    EXPECT_NEAR(P[1], 0, 1e-16);
    EXPECT_NEAR(P[2], 0.125, 1e-16);
    EXPECT_NEAR(P[3], 0, 1e-16);
    EXPECT_NEAR(P[4], 0, 1e-16);
    Open(std::vector<double>{1, 0, -1, 0, 1, 0, -1, 0});
    ShowTab("Spectrum");
    EXPECT_EQ(Plot().Xmin, 0);
    EXPECT_EQ(Plot().Xmax, 0.5);
    EXPECT_EQ(Plot().Ymin, 0);
    EXPECT_NEAR(Plot().Ymax, 0.125, 1e-16);
    // The four frequencies are joined by three segments.
    EXPECT_EQ(InnerLines(Plot(), Colours::Black).size(), 3u);
}

TEST_F(TimeWindowTest, PeriodogramPadsToAPowerOfTwo)
{
    // Five values are padded with zeros to N = 8, which gives N / 2 + 1 = 5 entries.
    const std::vector<double> P = TimeSeries::Periodogram({0, 1, 2, 3, 4, 5});
    ASSERT_EQ(P.size(), 5u);
    // At k = N / 2 the sum is 1 - 2 + 3 - 4 + 5 = 3, and the value is not doubled as it is at the
    // other frequencies: 3 / 64.
    EXPECT_NEAR(P[4], 3.0 / 64, 1e-16);
    const double w = M_PI / 4;
    double re = 0, im = 0;
    // Counting j from 0 only turns the phase, which the modulus does not see.
    for (int j = 0; j < 5; ++j) {
        re += (j + 1) * std::cos(j * w);
        im += (j + 1) * std::sin(j * w);
    }
    EXPECT_NEAR(P[1], 2 * std::hypot(re, im) / 64, 1e-15);
    EXPECT_EQ(TimeSeries::Periodogram(std::vector<double>(10, 1.0)).size(), 9u); // 9 values: N = 16
    EXPECT_EQ(TimeSeries::Periodogram({0, 7}).size(), 1u);                      // one value: none
}

TEST_F(TimeWindowTest, OneValueGivesThePeriodogramsAxesOnly)
{
    Open(std::vector<double>{7});
    ShowTab("Spectrum");
    EXPECT_TRUE(InnerLines(Plot(), Colours::Black).empty());
    EXPECT_FALSE(ShapesOf<TextShape>(Plot()).empty());
}

TEST_F(TimeWindowTest, TheReadOutFollowsThePointerAcrossTheFrame)
{
    Open(std::vector<double>{1, 0, -1, 0, 1, 0, -1, 0});
    ShowTab("Spectrum");
    // The frame as the periodogram left it, made of even width so that its middle is a pixel.
    if ((Plot().Right - Plot().Left) % 2) --Plot().Left;
    // sendEvent delivers the move before it returns, so the texts can be read at once. Only x
    // matters to the read-out checked here.
    auto move = [&](int x) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, 50), A().SpectrumCanvas()->mapToGlobal(QPointF(x, 50)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(A().SpectrumCanvas(), &event);
    };
    // The axis runs from 0 to 0.5, so the middle is 0.25 and the period 1 / 0.25 = 4.
    move(Plot().Left + (Plot().Right - Plot().Left) / 2);
    EXPECT_EQ(A().FrequencyText()->text(), "Frequency = 0.2500");
    EXPECT_EQ(A().PeriodText()->text(), "Period = 4.000");
    // Both edges of the frame still count as inside.
    move(Plot().Right);
    EXPECT_EQ(A().FrequencyText()->text(), "Frequency = 0.5000");
    EXPECT_EQ(A().PeriodText()->text(), "Period = 2.000");
    move(Plot().Left);
    EXPECT_EQ(A().FrequencyText()->text(), "Frequency = 0");
    EXPECT_EQ(A().PeriodText()->text(), ""); // no period at frequency 0
    for (int x : {Plot().Left - 1, Plot().Right + 1}) {
        // A move inside first fills the texts, so that one pixel outside the frame has something
        // to clear.
        move(Plot().Left + 5);
        move(x);
        EXPECT_EQ(A().FrequencyText()->text(), "");
        EXPECT_EQ(A().PeriodText()->text(), "");
    }
    move(Plot().Left + 5);
    // Leaving the canvas sends no move, so the texts must be cleared by this event on its own.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(A().SpectrumCanvas(), &leave);
    EXPECT_EQ(A().FrequencyText()->text(), "");
    EXPECT_EQ(A().PeriodText()->text(), "");
}
