// The Histogram tab: bin counts, ranges, scales, stacked and shaded bars and fitted curves,
// read from the shapes the window's plot recorded; counts and curves against R.
#include "PolygonWindowHarness.h"

#include "plot/Colours.h"
#include "plots/univariate/FittedCurve.h"
#include "plots/univariate/HistogramBins.h"

#include <cmath>
#include <limits>
#include <numeric>

using UnivariateTest::AxisHeight;
using UnivariateTest::Bars;
using UnivariateTest::Column;
using UnivariateTest::PolygonWindowTest;
using UnivariateTest::ShapesOf;

namespace {

std::vector<double> OneTo(int n)
{
    std::vector<double> x(static_cast<std::size_t>(n));
    std::iota(x.begin(), x.end(), 1.0);
    return x;
}

// The fitted curve: the lines drawn two pixels wide.
std::vector<LineShape> CurveLines(const PlotClass& plot)
{
    std::vector<LineShape> curve;
    for (const LineShape& line : ShapesOf<LineShape>(plot))
        if (line.BorderWidth == 2) curve.push_back(line);
    return curve;
}

} // namespace

class PolygonHistogramTest : public PolygonWindowTest {
protected:
    void OpenHistogram(const QString& text)
    {
        Open(text);
        ShowTab("Histogram");
    }
    void OpenValues(const std::vector<double>& values) { OpenHistogram(Column(values)); }
    // The bar heights in the units of the vertical axis, plain bars in drawing order.
    std::vector<double> Heights()
    {
        std::vector<double> heights;
        for (const RectShape& bar : Bars(Plot())) heights.push_back(AxisHeight(Plot(), bar));
        return heights;
    }
};

TEST_F(PolygonHistogramTest, SturgesCountIsChosenOnceAndKeptForTheNextVariable)
{
    const struct {
        int Values;
        const char* Text;
    } cases[] = {{1, "Bins = 1"}, {2, "Bins = 2"}, {100, "Bins = 8"}, {1000, "Bins = 11"}, {8, "Bins = 4"}};
    for (const auto& c : cases) {
        OpenValues(OneTo(c.Values));
        EXPECT_EQ(Reach().BinsText()->text(), c.Text) << c.Values;
        EXPECT_EQ(static_cast<int>(Bars(Plot()).size()), static_cast<int>(Reach().Bins())) << c.Values;
        window.reset();
        data.reset();
    }
    // A hundred values of A, a thousand of B: B keeps A's eight bins until a drag.
    QString text = QStringLiteral("A\tB\n");
    for (int i = 1; i <= 1000; ++i)
        text += (i <= 100 ? QString::number(i) : QStringLiteral("*")) + '\t' + QString::number(i) + '\n';
    OpenHistogram(text);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 8");
    Choose(Reach().VariableMenu(), "B");
    EXPECT_EQ(UBound(Reach().X()), 1000);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 8");
}

TEST_F(PolygonHistogramTest, EqualValuesWidenTheRangeToOneFullWidthBar)
{
    const struct {
        double Value, Low, High;
    } cases[] = {{5, 4.5, 5.5}, {-2, -2.2, -1.8}, {0, -0.1, 0.1}};
    for (const auto& c : cases) {
        OpenValues({c.Value});
        EXPECT_EQ(Reach().BinsText()->text(), "Bins = 1");
        EXPECT_DOUBLE_EQ(Plot().Xmin, c.Low);
        EXPECT_DOUBLE_EQ(Plot().Xmax, c.High);
        const auto bars = Bars(Plot());
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_DOUBLE_EQ(bars[0].Width, Plot().Right - Plot().Left);
        EXPECT_DOUBLE_EQ(-bars[0].Height, Plot().Bottom - Plot().Top);
        window.reset();
        data.reset();
    }
}

TEST_F(PolygonHistogramTest, IntegerBinsCentreEachWholeNumber)
{
    OpenValues({1, 2, 2, 3, 5});
    Choose(Reach().DisplayMenu(), "Count");
    Reach().IntegerBox()->click();
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 5");
    EXPECT_EQ(Plot().Xmin, 0.5);
    EXPECT_EQ(Plot().Xmax, 5.5);
    const std::vector<double> heights = Heights();
    const std::vector<double> expected{1, 2, 1, 0, 1};
    ASSERT_EQ(heights.size(), expected.size());
    for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-12) << i;
    // Unticked, the automatic count in use comes back.
    Reach().IntegerBox()->click();
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 4");
    window.reset();
    data.reset();

    OpenValues({5});
    Choose(Reach().DisplayMenu(), "Count");
    Reach().IntegerBox()->click();
    EXPECT_EQ(Plot().Xmin, 3.5);
    EXPECT_EQ(Plot().Xmax, 6.5);
    const std::vector<double> one = Heights();
    ASSERT_EQ(one.size(), 3u);
    EXPECT_NEAR(one[1], 1, 1e-12);
    EXPECT_EQ(one[0] + one[2], 0);
}

TEST_F(PolygonHistogramTest, ProportionsSumToOneAndDensityAreasToOne)
{
    // Sorted with ties, an outlier at the end.
    OpenValues({1, 1, 1, 2, 2, 3, 3.5, 4, 4, 4, 4.25, 5, 5, 6, 40});
    const auto sum = [&](double width) {
        double total = 0;
        for (double h : Heights()) total += h * width;
        return total;
    };
    EXPECT_NEAR(sum(1), 1, 1e-12);
    Choose(Reach().DisplayMenu(), "Density");
    EXPECT_NEAR(sum((Plot().Xmax - Plot().Xmin) / Reach().Bins()), 1, 1e-12);
    Reach().IntegerBox()->click();
    EXPECT_EQ(Reach().Bins(), 40);
    EXPECT_NEAR(sum(1), 1, 1e-12);
    Choose(Reach().DisplayMenu(), "Count");
    EXPECT_NEAR(sum(1), 15, 1e-12);
}

TEST_F(PolygonHistogramTest, StackedBarsByLevelAndShadedBarsByMeanShade)
{
    // Level colours by G; Z shades, its value missing on two rows.
    OpenHistogram(QStringLiteral("Y\tG\tZ\n1\ta\t0\n1\tb\t10\n1\tb\t*\n2\ta\t5\n2\ta\t*\n2\ta\t10\n2\tb\t10\n"));
    Choose(Reach().DisplayMenu(), "Count");
    Reach().BinSlider() = 2;
    ColourBy("G");
    const PlotClass& plot = Plot();
    std::vector<RectShape> segments, outlines;
    for (const RectShape& r : Bars(plot)) (r.FillOpacity == 0 ? outlines : segments).push_back(r);
    ASSERT_EQ(segments.size(), 4u);
    ASSERT_EQ(outlines.size(), 2u);
    // Bin 1 (the 1s): one a below two b; bin 2 (the 2s): three a below one b.
    const double per = (plot.Bottom - plot.Top) / (plot.Ymax - plot.Ymin); // pixels a count
    const Colour a = Numerics::GroupColour(1), b = Numerics::GroupColour(2);
    EXPECT_EQ(segments[0].FillColour, a);
    EXPECT_NEAR(-segments[0].Height, per, 1e-9);
    EXPECT_EQ(segments[1].FillColour, b);
    EXPECT_NEAR(-segments[1].Height, 2 * per, 1e-9);
    EXPECT_NEAR(segments[1].Y - segments[1].Height / 2, plot.Bottom - per, 1e-9); // on segment 0
    EXPECT_EQ(segments[2].FillColour, a);
    EXPECT_NEAR(-segments[2].Height, 3 * per, 1e-9);
    EXPECT_NEAR(-outlines[1].Height, 4 * per, 1e-9);
    EXPECT_EQ(segments[0].FillOpacity, 90);
    EXPECT_EQ(outlines[0].BorderColour, Colours::Black);
    EXPECT_NEAR(-outlines[0].Height, 3 * per, 1e-9);

    ColourBy("Z");
    std::vector<RectShape> fills;
    for (const RectShape& r : Bars(plot))
        if (r.FillOpacity > 0) fills.push_back(r);
    ASSERT_EQ(fills.size(), 4u);
    // Bin 1: levels 0 and 1 of three values, one missing: shade 1/3, a blue segment of 1.
    EXPECT_EQ(fills[0].FillColour, Graphs::ShadeColour(1.0 / 3));
    EXPECT_NEAR(-fills[0].Height, 3 * per, 1e-9);
    EXPECT_EQ(fills[1].FillColour, Graphs::ShadeColour(-1));
    EXPECT_NEAR(-fills[1].Height, per, 1e-9);
    EXPECT_EQ(fills[2].FillColour, Graphs::ShadeColour(2.5 / 4));
}

TEST_F(PolygonHistogramTest, AColouringHeadingHoldingAColonIsItsOwnNumericColumn)
{
    // "A:B" is numeric, though the heading cut at ":" names the categorical A: the colouring
    // is read by its column, so the bars are drawn as under a heading without a colon.
    std::vector<std::vector<RectShape>> drawn;
    for (const char* heading : {"A:B", "AB"}) {
        OpenHistogram(QStringLiteral("Y\tA\t") + QLatin1String(heading) +
                      QStringLiteral("\n1\tx\t1.5\n2\ty\t2.5\n3\tx\t3.5\n4\ty\t4.5\n"));
        ColourBy(heading);
        drawn.push_back(Bars(Plot()));
        window.reset();
        data.reset();
    }
    ASSERT_EQ(drawn[0].size(), drawn[1].size());
    int shaded = 0;
    for (std::size_t i = 0; i < drawn[0].size(); ++i) {
        EXPECT_EQ(drawn[0][i].FillColour, drawn[1][i].FillColour) << i;
        shaded += drawn[0][i].FillOpacity > 0 && !(drawn[0][i].FillColour == Colours::Black);
    }
    EXPECT_GT(shaded, 0);
}

TEST_F(PolygonHistogramTest, TheFittedCurveHasOnePointEveryThreePixels)
{
    std::vector<double> x;
    for (int i = 0; i <= 60; ++i) x.push_back(-3 + 0.1 * i);
    OpenValues(x);
    // The window widened until the plot is 360 pixels wide.
    auto* frame = window->parentWidget();
    ResizeLater(*frame, frame->size() + QSize(360 - (Plot().Right - Plot().Left), 0));
    ASSERT_EQ(Plot().Right - Plot().Left, 360);
    // The standard normal on the Density display peaks at the top edge, at 0, so no part of
    // it is clipped away.
    Choose(Reach().DisplayMenu(), "Density");
    Choose(Reach().DensityMenu(), "Standard Normal");
    const auto curve = CurveLines(Plot());
    EXPECT_EQ(curve.size(), 120u);
    EXPECT_EQ(curve.front().X, Plot().Left);
    EXPECT_EQ(curve.back().X2, Plot().Left + 360);
    EXPECT_EQ(curve.front().BorderColour, (Colour{102, 102, 102}));
    EXPECT_EQ(Plot().CurrentThickness, 1);
    double top = Plot().Bottom;
    for (const LineShape& line : CurveLines(Plot())) top = std::min({top, line.Y, line.Y2});
    EXPECT_NEAR(top, Plot().Top, 1e-9);
}

TEST_F(PolygonHistogramTest, AFitWithoutAFiniteDensityDrawsNoCurve)
{
    const struct {
        std::vector<double> Values;
        const char* Fit;
    } cases[] = {{{4}, "Normal"}, {{3, 3, 3}, "Normal"}, {{-1, 1}, "Exponential"}, {{-2, 0, 2}, "Exponential"}};
    for (const auto& c : cases) {
        OpenValues(c.Values);
        Choose(Reach().DensityMenu(), c.Fit);
        EXPECT_TRUE(CurveLines(Plot()).empty()) << c.Fit;
        EXPECT_FALSE(Bars(Plot()).empty());
        window.reset();
        data.reset();
    }
    // The exponential is drawn for negative t too, rising to the left of 0.
    OpenValues({-1, 0.5, 1, 2, 4});
    Choose(Reach().DensityMenu(), "Exponential");
    EXPECT_FALSE(CurveLines(Plot()).empty());
}

TEST_F(PolygonHistogramTest, ANarrowPlotStillHasOneBin)
{
    OpenValues(OneTo(50));
    ShowTab("Histogram"); // the bins are dragged on the histogram as it shows
    // The window's plot follows this canvas: a frame of no width, whose third rounds to 0.
    Reach().DensityCanvas()->resize(20, 250);
    window->DrawPlot();
    ASSERT_LT(Plot().Right - Plot().Left, 2);
    const QPoint at(10, 10);
    Drag(Reach().HistogramCanvas(), at, {at + QPoint(40, 0)});
    EXPECT_EQ(Reach().BinSlider(), 1);
    Reach().IntegerBox()->click();
    EXPECT_EQ(Reach().Bins(), 1);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 1");
}

TEST(PolygonHistogramBins, EveryValueFallsInABinAndNonFiniteRangesHaveNone)
{
    double setting = 4;
    const std::vector<double> x{0, 0, 1, 2, 3, 4};
    const auto bins = Univariate::ChooseBins(x, false, setting, 300);
    ASSERT_TRUE(bins);
    // Inner boundaries 1, 2, 3 fall in the bin below them.
    EXPECT_EQ(Univariate::CountBins(*bins, x), (std::vector<int>{0, 2, 1, 1, 1}));
    // A value a rounding error above a boundary is on it, as R's hist() counts it.
    EXPECT_EQ(Univariate::BinOf(*bins, 1 + 1e-12), 1);
    EXPECT_EQ(Univariate::BinOf(*bins, 1 + 1e-6), 2);
    EXPECT_EQ(Univariate::BinOf(*bins, -1e308), 1);
    EXPECT_EQ(Univariate::BinOf(*bins, std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_EQ(Univariate::BinOf(*bins, 1e308), 4);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(Univariate::ChooseBins({0, 1, inf}, false, setting, 300));
    EXPECT_FALSE(Univariate::ChooseBins({0, -inf}, true, setting, 300));
    // Integer bins over a huge span are capped at a third of the width, and at least one.
    const auto capped = Univariate::ChooseBins({0, 1, 1e300}, true, setting, 360);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->Count, 120);
    EXPECT_EQ(Univariate::ChooseBins({0, 1, 1e300}, true, setting, 1)->Count, 1);
    // Sturges' count, ceil(log2 n) + 1: 32 values give 6 bins, as R's nclass.Sturges.
    double automatic = -1;
    std::vector<double> big(static_cast<std::size_t>(1) << 5, 1.0);
    big.insert(big.begin(), 0.0);
    Univariate::ChooseBins(big, false, automatic, 300);
    EXPECT_EQ(automatic, 6);
}

namespace {

// The reference rows of one kind from the R script's output.

} // namespace

TEST_F(PolygonHistogramTest, FaithfulEruptionsCountAsRDoes)
{
    const auto bins = UnivariateTest::ReferenceRows("univariate-reference.txt", "bins");
    ASSERT_EQ(bins.size(), 1u);
    OpenHistogram(UnivariateTest::FixtureText("faithful.txt"));
    Choose(Reach().DisplayMenu(), "Count");
    Choose(Reach().VariableMenu(), "eruptions");
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = " + bins[0][0]);
    const std::vector<double> heights = Heights();
    ASSERT_EQ(static_cast<int>(heights.size()), bins[0][0].toInt());
    for (std::size_t b = 0; b < heights.size(); ++b)
        EXPECT_NEAR(heights[b], bins[0][static_cast<qsizetype>(b) + 1].toDouble(), 1e-9) << b;
}

TEST(PolygonFittedCurve, TheNormalCurveStandsAtTheExpectedCountPerBin)
{
    const auto normal = UnivariateTest::ReferenceRows("univariate-reference.txt", "normal");
    const auto points = UnivariateTest::ReferenceRows("univariate-reference.txt", "curve");
    ASSERT_EQ(normal.size(), 1u);
    ASSERT_EQ(points.size(), 15u);
    const int n = normal[0][2].toInt();
    const double w = normal[0][3].toDouble();
    // The data whose mean and sd R fitted.
    std::vector<double> x{0.0};
    const QStringList lines = UnivariateTest::FixtureText("faithful.txt").split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) x.push_back(lines[i].section('\t', 0, 0).toDouble());
    ASSERT_EQ(UBound(x), n);
    // A plot 42 pixels wide over R's sample range puts a point at each of its 15 t.
    PlotClass plot(nullptr);
    UnivariateTest::SetFrame(plot, {10, 10, 42, 200}, points.front()[0].toDouble(), points.back()[0].toDouble(), 0, 1);
    const double most = 54;
    plot.CurrentThickness = 2;
    Univariate::ShowDensity(plot, x, {0.0}, Univariate::HistogramFit::Normal, Univariate::HistogramScale::Count, 0, most, w);
    const auto curve = CurveLines(plot);
    ASSERT_EQ(curve.size(), 14u);
    for (std::size_t i = 0; i < 15; ++i) {
        const double y = i < 14 ? curve[i].Y : curve[13].Y2;
        const double count = (plot.Bottom - y) * most / (plot.Bottom - plot.Top);
        const double expected = points[i][1].toDouble();
        EXPECT_NEAR(count, expected, 1e-12 * expected) << i;
    }
}
