// The Dot tab: band centres, jitter widths and band order; labels; the drifting dots; the
// k-means shading and the interval bars, held against R (PlantGrowth).
#include "PolygonWindowHarness.h"
#include "common/DrawnText.h"
#include "common/DataWindowAccess.h"

#include "data/DataSheetView.h"
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plots/univariate/DotPlot.h"

#include <algorithm>
#include <cmath>
#include <limits>

using UnivariateTest::Column;
using UnivariateTest::PolygonWindowTest;
using UnivariateTest::ShapesOf;

TEST(PolygonDotLayout, BandCentresJitterWidthsAndOrders)
{
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(Univariate::BandCentre(50, 360, v, 4), 5 + 90 * v) << v;
    EXPECT_EQ(Univariate::BandCentre(50, 360, 1, 1), 230);
    EXPECT_EQ(Univariate::JitterWidth(360, 0, 25), 25);
    EXPECT_EQ(Univariate::JitterWidth(360, 4, 20), 11);
    EXPECT_EQ(Univariate::JitterWidth(360, 40, 25), 1);
    EXPECT_EQ(Univariate::JitterWidth(360, 0, 0), 0);
    EXPECT_EQ(Univariate::BandOrder({0, 5, 2, 8}, false), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(Univariate::BandOrder({0, 5, 2, 8}, true), (std::vector<int>{0, 3, 1, 2}));
    // A level without values has no mean: it comes last, first when reversed.
    const double none = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Univariate::BandOrder({0, 5, none, 2}, false), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(Univariate::BandOrder({0, 5, none, 2}, true), (std::vector<int>{0, 2, 1, 3}));
}

namespace {

// Fifteen rows, so that the numeric K also serves as a category: levels a, b, c of G (in
// that code order, by frequency) with means 105, 102 and 108; K's labels read 10, 2, 7.
const QString kLevels = QStringLiteral("Y\tG\tK\n"
                                       "103\ta\t10\n104\ta\t10\n105\ta\t10\n106\ta\t10\n107\ta\t10\n105\ta\t10\n"
                                       "100\tb\t2\n101\tb\t2\n102\tb\t2\n103\tb\t2\n104\tb\t2\n"
                                       "107\tc\t7\n108\tc\t7\n109\tc\t7\n108\tc\t7\n");

// The band labels in drawing order: texts other than the axes' numbers and captions.
// Pixels per data unit across and up the plot, worked out here from its rectangle and range
// rather than by its own scales.
double PixelsPerUnitX(const PlotClass& plot) { return (plot.Right - plot.Left) / (plot.Xmax - plot.Xmin); }
double PixelsPerUnitY(const PlotClass& plot) { return (plot.Bottom - plot.Top) / (plot.Ymax - plot.Ymin); }

QStringList Texts(const PlotClass& plot)
{
    QStringList texts;
    for (const TextShape& t : ShapesOf<TextShape>(plot)) texts << t.Text;
    return texts;
}


// The summary lines (grey) in drawing order.
std::vector<LineShape> SummaryLines(const PlotClass& plot)
{
    std::vector<LineShape> lines;
    for (const LineShape& line : ShapesOf<LineShape>(plot))
        if (line.BorderColour == (Colour{102, 102, 102})) lines.push_back(line);
    return lines;
}

} // namespace

class PolygonDotTest : public PolygonWindowTest {
protected:
    PlotClass& Dots() { return *Reach().DotCanvas()->Plot(); }
    // The labels drawn, in drawing order, among the given candidates.
    QStringList Labels(const QStringList& candidates)
    {
        QStringList found;
        for (const QString& t : Texts(Dots()))
            if (candidates.contains(t)) found << t;
        return found;
    }
    Platform::SequenceRandom random{{0.1, 0.7, 0.35, 0.9, 0.55, 0.2, 0.8}};
};

TEST_F(PolygonDotTest, LevelsOrderByMeanOrByTheNumbersTheirLabelsRead)
{
    // K serves as a category too, as Edit > Types would make it.
    OpenWithCategory(kLevels, "K");
    Choose(Reach().GroupMenu(), "G");
    EXPECT_FALSE(Reach().OrderBox()->isHidden());
    const QStringList g{"a", "b", "c"};
    EXPECT_EQ(Labels(g), (QStringList{"b", "a", "c"}));
    QTest::keyClick(window.get(), 'O');
    EXPECT_EQ(Labels(g), (QStringList{"c", "a", "b"}));
    QTest::keyClick(window.get(), 'O');
    Reach().OrderBox()->click();
    EXPECT_EQ(Labels(g), (QStringList{"a", "b", "c"}));
    // A split that is also numeric orders by the numbers its labels read.
    Choose(Reach().GroupMenu(), "K");
    const QStringList numbers{"10", "2", "7"};
    EXPECT_EQ(Labels(numbers), (QStringList{"2", "7", "10"}));
    QTest::keyClick(window.get(), 'O');
    EXPECT_EQ(Labels(numbers), (QStringList{"10", "7", "2"}));
}

TEST_F(PolygonDotTest, HorizontalLabelsEndTenPixelsLeftOfThePlot)
{
    Open(kLevels);
    Choose(Reach().GroupMenu(), "G");
    const PlotClass& plot = Dots();
    // The widest label in the font it is drawn in, rounded up so that it is drawn whole.
    double widest = 0;
    int found = 0;
    for (const TextShape& t : ShapesOf<TextShape>(plot)) {
        if (t.Text != "a" && t.Text != "b" && t.Text != "c") continue;
        ++found;
        widest = std::max(widest, QFontMetricsF(DrawnText::FontOf(t)).horizontalAdvance(t.Text));
        EXPECT_NEAR(t.X + DrawnText::Advance(t) / 2, plot.Left - 10, 1e-9) << t.Text.toStdString();
    }
    EXPECT_EQ(plot.Left, static_cast<int>(std::ceil(widest)) + 15 + DrawnText::DefaultLineHeight());
    EXPECT_EQ(found, 3);
    // Each band's dots spread about its centre within the jitter width.
    const int span = (plot.Bottom - plot.Top);
    const int jitter = Univariate::JitterWidth(span, 3, 25);
    for (int i = 1; i <= UBound(plot.SObs); ++i) {
        bool inBand = false;
        const int y = plot.SY[static_cast<std::size_t>(i)];
        for (int v = 1; v <= 3; ++v)
            inBand = inBand || std::abs(y - Univariate::BandCentre(plot.Top, span, v, 3)) <= jitter / 2 + 1;
        EXPECT_TRUE(inBand) << i;
    }
    EXPECT_EQ(UBound(plot.SObs), 15);
}

TEST_F(PolygonDotTest, DotsDriftAtEachRedrawWhateverTheOrderOfTheValues)
{
    Open(Column({3, 1, 2}));
    auto positions = [&] {
        std::vector<double> ys;
        for (const OvalShape& dot : ShapesOf<OvalShape>(Dots())) ys.push_back(dot.Y);
        return ys;
    };
    std::vector<double> drift;
    for (int r = 1; r <= 3; ++r) drift.push_back(data->Model().Observation[static_cast<std::size_t>(r)].PositionY);
    const std::vector<double> before = positions();
    ASSERT_EQ(before.size(), 3u);
    window->DrawPlot();
    const std::vector<double> after = positions();
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(after[i], before[i]) << i;
    // Each dot stands at its own observation's offset after one step.
    const int centre = (Dots().Top + Dots().Bottom) / 2;
    for (int i = 1; i <= 3; ++i) {
        const int r = Dots().SObs[static_cast<std::size_t>(i)];
        const double expected = centre + 25 * data->Model().Observation[static_cast<std::size_t>(r)].PositionY / 2;
        EXPECT_EQ(Dots().SY[static_cast<std::size_t>(i)], std::lround(expected)) << i;
        EXPECT_NE(data->Model().Observation[static_cast<std::size_t>(r)].PositionY, drift[static_cast<std::size_t>(r - 1)]);
    }
}

TEST_F(PolygonDotTest, AClickOnADotSelectsItsRow)
{
    Open(Column({3, 1, 2}));
    const std::size_t i = 2;
    const QPoint at(Dots().SX[i], Dots().SY[i]);
    const int row = Dots().SObs[i] - 1;
    // A still click selects from the dots as last drawn, without redrawing.
    QTest::mouseClick(Reach().DotCanvas(), Qt::LeftButton, Qt::NoModifier, at);
    bool selected = false;
    for (const QModelIndex& index : data->DataBox()->selectionModel()->selectedRows())
        selected = selected || index.row() == row;
    EXPECT_TRUE(selected);
}

TEST_F(PolygonDotTest, IntervalBarsAgreeWithR)
{
    const auto bars = UnivariateTest::ReferenceRows("dots-reference.txt", "bars");
    ASSERT_EQ(bars.size(), 3u);
    Open(UnivariateTest::FixtureText("plantgrowth.txt"));
    Choose(Reach().GroupMenu(), "group");
    const char* summaries[] = {"Mean ± SD", "Mean ± SE", "Mean ± CI", "Mean ± PI"};
    for (int column = 0; column < 4; ++column) {
        Choose(Reach().ErrorMenu(), summaries[column]);
        const auto lines = SummaryLines(Dots());
        ASSERT_EQ(lines.size(), 9u);
        for (std::size_t b = 0; b < 3; ++b) {
            const LineShape& bar = lines[3 * b + 2];
            const double half = (bar.X2 - bar.X) / 2 / PixelsPerUnitX(Dots());
            const double mean = Dots().Xmin + ((bar.X + bar.X2) / 2 - Dots().Left) / PixelsPerUnitX(Dots());
            const double expected = bars[b][column + 2].toDouble();
            EXPECT_NEAR(half, expected, 1e-12 * expected) << summaries[column] << " " << b;
            EXPECT_NEAR(mean, bars[b][1].toDouble(), 1e-12 * 5) << b;
        }
    }
}

TEST_F(PolygonDotTest, MeanCiOfTwoValuesUsesTheOneDegreeTQuantile)
{
    Open(Column({1, 3}));
    Choose(Reach().ErrorMenu(), "Mean ± CI");
    const auto lines = SummaryLines(Dots());
    ASSERT_EQ(lines.size(), 3u);
    const double half = (lines[2].X2 - lines[2].X) / 2 / PixelsPerUnitX(Dots());
    // qt(0.975, 1) * sd / sqrt(2), sd = sqrt(2).
    EXPECT_NEAR(half, 12.706204736174705, 1e-12 * 12.7);
    // Caps 6 and 12 pixels beyond the band's edge, the bar at 9.
    const double edge = (Dots().Top + Dots().Bottom) / 2 + 25 / 2.0;
    EXPECT_EQ(lines[0].Y, edge + 6);
    EXPECT_EQ(lines[0].Y2, edge + 12);
    EXPECT_EQ(lines[2].Y, edge + 9);
}

TEST_F(PolygonDotTest, KMeansShadingAgreesWithRAndStopsShortOnlyHorizontally)
{
    const auto kmeans = UnivariateTest::ReferenceRows("dots-reference.txt", "kmeans");
    ASSERT_EQ(kmeans.size(), 4u);
    Open(UnivariateTest::FixtureText("plantgrowth.txt"));
    const Colour shade = Graphs::Lighter(Colours::Black, 0.9);
    auto shaded = [&] {
        std::vector<RectShape> found;
        for (const RectShape& r : ShapesOf<RectShape>(Dots()))
            if (r.FillColour == shade) found.push_back(r);
        return found;
    };
    const PlotClass& plot = Dots();
    auto valueAt = [&](double pixel) { return plot.Xmin + (pixel - plot.Left) / PixelsPerUnitX(plot); };
    auto boundary = [&](int k, int j) { return (kmeans[k - 2][j].toDouble() + kmeans[k - 2][j + 1].toDouble()) / 2; };

    Choose(Reach().ClusterMenu(), "2-means");
    auto rects = shaded();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_DOUBLE_EQ(rects[0].X - rects[0].Width / 2, plot.Left);
    EXPECT_NEAR(valueAt(rects[0].X + rects[0].Width / 2 + 3), boundary(2, 1), 1e-12 * 5);
    EXPECT_EQ(rects[0].Height, 25 + 4);

    Choose(Reach().ClusterMenu(), "5-means");
    rects = shaded();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_NEAR(valueAt(rects[1].X - rects[1].Width / 2), boundary(5, 2), 1e-12 * 5);
    EXPECT_NEAR(valueAt(rects[1].X + rects[1].Width / 2), boundary(5, 3), 1e-12 * 5);
    EXPECT_NEAR(valueAt(rects[2].X - rects[2].Width / 2), boundary(5, 4), 1e-12 * 5);
    EXPECT_DOUBLE_EQ(rects[2].X + rects[2].Width / 2, plot.Right);

    // Values up the vertical axis: cluster 1 from the bottom edge exactly to the boundary.
    window->MenuAction(Command::EditSwapAxes);
    Choose(Reach().ClusterMenu(), "2-means");
    rects = shaded();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_DOUBLE_EQ(rects[0].Y - rects[0].Height / 2, plot.Bottom);
    const double top = rects[0].Y + rects[0].Height / 2;
    EXPECT_NEAR(plot.Ymin + (plot.Bottom - top) / PixelsPerUnitY(plot), boundary(2, 1), 1e-12 * 5);
}

TEST_F(PolygonDotTest, AnEmptyClusterShadesNothingBesideIt)
{
    // Two distinct values: of three clusters the middle one stays empty.
    Open(Column({1, 1, 5, 5}));
    Choose(Reach().ClusterMenu(), "3-means");
    for (const RectShape& r : ShapesOf<RectShape>(Dots())) {
        EXPECT_TRUE(std::isfinite(r.X) && std::isfinite(r.Width));
        EXPECT_FALSE(r.FillColour == Graphs::Lighter(Colours::Black, 0.9));
    }
    EXPECT_EQ(UBound(Dots().SObs), 4);
}

TEST_F(PolygonDotTest, ALevelWithoutValuesKeepsItsBandAtTheEnd)
{
    // Level c has no value of Y in the slice: its band comes last, empty, with its label.
    Open(QStringLiteral("Y\tG\n5\ta\n6\ta\n2\tb\n1\tb\n*\tc\n4\ta\n"));
    Choose(Reach().GroupMenu(), "G");
    EXPECT_EQ(Labels({"a", "b", "c"}), (QStringList{"b", "a", "c"}));
    QTest::keyClick(window.get(), 'O');
    EXPECT_EQ(Labels({"a", "b", "c"}), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(UBound(Dots().SObs), 5);
}

TEST_F(PolygonDotTest, ASplitVariableThatStopsBeingACategoryNoLongerSplits)
{
    Open(kLevels);
    Choose(Reach().GroupMenu(), "G");
    ASSERT_GT(Reach().GID(), 0);
    // Its popup text stays, as the split popup is filled once; the redraw finds no category.
    DataWindow::Access{*data}.TreatColumnAs(data->Model().ColumnOfCategorical(Reach().GID()), false);
    for (const char* tab : {"Dot", "Histogram", "Density", "Box", "Quantile"}) {
        ShowTab(tab);
        window->DrawPlot();
        EXPECT_EQ(Reach().GID(), 0) << tab;
        EXPECT_EQ(Reach().GroupMenu()->currentText(), "G");
    }
    ShowTab("Dot");
    EXPECT_TRUE(Labels({"a", "b", "c", "G"}).isEmpty());
    EXPECT_EQ(UBound(Dots().SObs), 15);
}

// Split by more levels than the legend lists, the most frequent each have a band, ordered
// by mean, and the others share the last band (named for them), with a note above the plot;
// every value is still drawn. At the legend's count every level has its band.
TEST_F(PolygonDotTest, ManyLevelsShareTheLastBandAndSaySo)
{
    for (const int levels : {51, 60}) {
        // Level Lk twice, except L1 three times (the most frequent).
        QString text = QStringLiteral("X\tG\n1\tL1\n");
        for (int l = 1; l <= levels; ++l) text += QStringLiteral("%1\tL%2\n%3\tL%2\n").arg(l).arg(l).arg(l + 0.5);
        Open(text);
        Choose(Reach().GroupMenu(), "G");
        const bool together = levels == 60;
        bool fits = false;
        EXPECT_EQ(UnivariateTest::NoteAbove(Dots(), fits) == QStringLiteral("The 50 most frequent of 60 levels apart, the other 10 together in grey."),
                  together);
        EXPECT_TRUE(fits);
        const PlotClass& plot = Dots();
        ASSERT_EQ(UBound(plot.SObs), 2 * levels + 1);
        if (!together) continue;
        // The values of levels 51 on (levels come in order of frequency) stand in the last
        // band of 51.
        const DataModel& model = data->Model();
        const std::vector<int>& codes = model.Code[static_cast<std::size_t>(model.CategoricalID("G"))];
        const int span = plot.Bottom - plot.Top;
        const int last = Univariate::BandCentre(plot.Top, span, 51, 51);
        const int jitter = Univariate::JitterWidth(span, 51, 25);
        int inLast = 0;
        for (int i = 1; i <= UBound(plot.SObs); ++i)
            if (codes[static_cast<std::size_t>(plot.SObs[static_cast<std::size_t>(i)])] >= 51)
                inLast += std::abs(plot.SY[static_cast<std::size_t>(i)] - last) <= jitter / 2 + 1 ? 1 : 0;
        EXPECT_EQ(inLast, 2 * (levels - 50));
    }
}
