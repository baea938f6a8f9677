// The Density tab: the bandwidth and its text, the grid points the curve is drawn on, the
// levels of a colouring variable overlaid and stacked, shading, and the heights against R.
#include "PolygonWindowHarness.h"

#include "plot/Colours.h"
#include "plot/Legends.h"

#include <algorithm>
#include <cmath>

using UnivariateTest::Column;
using UnivariateTest::PolygonWindowTest;
using UnivariateTest::ShapesOf;

namespace {

struct Vertex {
    double X, Y;
};

// The vertices of a filled polygon, in order.
std::vector<Vertex> Vertices(const FigureShape& figure)
{
    std::vector<Vertex> points;
    for (const auto& s : figure.Segments) points.push_back({s.X1, s.Y1});
    if (!figure.Segments.empty()) points.push_back({figure.Segments.back().X2, figure.Segments.back().Y2});
    return points;
}

std::vector<double> ZeroToTen()
{
    return {0, 1, 1, 2, 3, 3, 3, 4, 6, 7, 7.5, 10};
}

} // namespace

class PolygonKernelTest : public PolygonWindowTest {
protected:
    void OpenDensity(const QString& text)
    {
        Open(text);
        ShowTab("Density");
    }
    std::vector<FigureShape> Areas() { return ShapesOf<FigureShape>(Plot()); }
    // The heights of a polygon's curve points (its vertices between the two on the baseline)
    // in the units of the vertical axis.
    std::vector<double> Heights(const FigureShape& figure)
    {
        const std::vector<Vertex> v = Vertices(figure);
        std::vector<double> heights;
        for (std::size_t i = 1; i + 1 < v.size(); ++i) heights.push_back(PlotTest::DataHeight(Plot(), Plot().Bottom - v[i].Y));
        return heights;
    }
};

TEST_F(PolygonKernelTest, TheCurveRunsOnTheGridPointsFromTheSmallestToTheLargestValue)
{
    OpenDensity(Column(ZeroToTen()));
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 1.00");
    EXPECT_TRUE(Reach().StackBox()->isHidden());
    EXPECT_EQ(Plot().Xmin, 0);
    EXPECT_EQ(Plot().Xmax, 10);
    auto areas = Areas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].FillColour, Colours::Black);
    // Grid points 48 to 208 of lo = -3, d = 0.0625: x = 0 to 10, between two baseline points.
    std::vector<Vertex> v = Vertices(areas[0]);
    ASSERT_EQ(v.size(), 161u + 2);
    EXPECT_DOUBLE_EQ(v[1].X, Plot().Left);
    EXPECT_DOUBLE_EQ(v[161].X, Plot().Right);
    EXPECT_DOUBLE_EQ(v[0].Y, Plot().Bottom);
    EXPECT_DOUBLE_EQ(v[162].Y, Plot().Bottom);
    EXPECT_NEAR(v[2].X - v[1].X, 0.0625 * (Plot().Right - Plot().Left) / 10, 1e-9);
    const std::vector<double> heights = Heights(areas[0]);
    EXPECT_DOUBLE_EQ(*std::max_element(heights.begin(), heights.end()), Plot().Ymax);

    const struct {
        const char* Kernel;
        const char* Text;
        std::size_t Points;
    } kernels[] = {{"Uniform", "Bandwidth = 1.74", 191 - 65 + 1}, {"Triangle", "Bandwidth = 2.43", 0}};
    for (const auto& k : kernels) {
        Choose(Reach().KernelMenu(), k.Kernel);
        EXPECT_EQ(Reach().BandwidthText()->text(), k.Text);
        if (k.Points) {
            EXPECT_EQ(Vertices(Areas().at(0)).size(), k.Points + 2) << k.Kernel;
        }
    }
}

TEST_F(PolygonKernelTest, EqualValuesWidenAndNoValuesDrawNothing)
{
    OpenDensity(Column({5, 5}));
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 0.100");
    EXPECT_DOUBLE_EQ(Plot().Xmin, 4.5);
    EXPECT_EQ(Areas().size(), 1u);
    // No positive value under "Ln": a blank plot, the text as it was.
    window.reset();
    data.reset();
    OpenDensity(Column({-1, 0, -3}));
    Choose(Reach().TransformMenu(), "Ln");
    EXPECT_EQ(UBound(Reach().X()), 0);
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 0.300");
    EXPECT_EQ(Plot().Vectors.Count(), 1); // the background alone
}

TEST_F(PolygonKernelTest, StackedLevelsAddUpToTheEstimateOfAllValues)
{
    // The transform Ln leaves out the rows whose values it cannot take, among them the far
    // value -100: the colour levels must come from the values drawn, all on the grid of the
    // values drawn.
    OpenDensity(QStringLiteral("Y\tC\n1\tu\n2\tv\n2.5\tu\n-3\tu\n4\tv\n6\tw\n7\tv\n-100\tu\n5\tu\n"));
    Choose(Reach().TransformMenu(), "Ln");
    ASSERT_EQ(UBound(Reach().X()), 7);
    const std::vector<double> alone = Heights(Areas().at(0));
    Reach().StackBox()->click();
    ColourBy("C");
    EXPECT_FALSE(Reach().StackBox()->isHidden());
    auto areas = Areas();
    ASSERT_EQ(areas.size(), 3u);
    // Drawn from the last level down: the total first, level 1 last, in front.
    EXPECT_EQ(areas[0].FillColour, Numerics::GroupColour(3));
    EXPECT_EQ(areas[2].FillColour, Numerics::GroupColour(1));
    const std::vector<double> total = Heights(areas[0]);
    ASSERT_EQ(total.size(), alone.size());
    for (std::size_t i = 0; i < total.size(); ++i) EXPECT_NEAR(total[i], alone[i], 1e-12 * alone[i] + 1e-15) << i;
    // Each band below the total is a running sum, never above the one over it.
    const std::vector<double> two = Heights(areas[1]), one = Heights(areas[2]);
    for (std::size_t i = 0; i < total.size(); ++i) {
        EXPECT_LE(one[i], two[i] + 1e-15);
        EXPECT_LE(two[i], total[i] + 1e-15);
    }

    // Overlaid, each level is its own estimate; the axis reaches the highest of them.
    Reach().StackBox()->click();
    areas = Areas();
    ASSERT_EQ(areas.size(), 3u);
    double highest = 0;
    for (const FigureShape& area : areas) {
        EXPECT_EQ(area.FillOpacity, 90);
        for (double h : Heights(area)) highest = std::max(highest, h);
    }
    EXPECT_NEAR(highest, Plot().Ymax, 1e-12 * highest);
}

// A colouring of more levels than the legend lists: the listed levels each get an area and
// the rest one grey area together, stacked still up to the estimate of all values.
TEST_F(PolygonKernelTest, LevelsPastTheListedOnesShareOneArea)
{
    QString text = QStringLiteral("Y\tC\n");
    for (int i = 0; i < 120; ++i) text += QStringLiteral("%1\tL%2\n").arg(i % 17 + 0.5 * (i % 3)).arg(i % 60);
    OpenDensity(text);
    const std::vector<double> alone = Heights(Areas().at(0));
    Reach().StackBox()->click();
    ColourBy("C");
    const auto areas = Areas();
    ASSERT_EQ(static_cast<int>(areas.size()), Graphs::MostListedLevels + 1);
    EXPECT_EQ(areas[0].FillColour, (Colour{160, 160, 160}));
    EXPECT_EQ(areas.back().FillColour, Numerics::GroupColour(1));
    const std::vector<double> total = Heights(areas[0]);
    ASSERT_EQ(total.size(), alone.size());
    for (std::size_t i = 0; i < total.size(); ++i) EXPECT_NEAR(total[i], alone[i], 1e-12 * alone[i] + 1e-15) << i;
}

TEST_F(PolygonKernelTest, ANumericColouringShadesOneColumnPerGridStep)
{
    OpenDensity(QStringLiteral("Y\tZ\n0\t0\n1\t1\n2\t2\n3\t3\n4\t4\n5\t5\n6\t6\n7\t7\n8\t8\n10\t10\n"));
    ColourBy("Z");
    EXPECT_TRUE(Reach().StackBox()->isHidden());
    const auto areas = Areas();
    // Columns from grid point 49 to 209 (lo = -3, d = 0.0625), each a quadrilateral.
    ASSERT_EQ(areas.size(), 161u);
    for (const FigureShape& area : areas) {
        EXPECT_EQ(area.Segments.size(), 3u);
        EXPECT_EQ(area.FillOpacity, 90);
    }
    // Low values green, high ones red.
    EXPECT_GT(areas.front().FillColour.Green, 0);
    EXPECT_EQ(areas.front().FillColour.Red, 0);
    EXPECT_GT(areas.back().FillColour.Red, 0);
}

TEST_F(PolygonKernelTest, FaithfulEruptionHeightsAgreeWithR)
{
    const auto kde = UnivariateTest::ReferenceRows("univariate-reference.txt", "kde");
    ASSERT_EQ(kde.size(), 1u + 161);
    OpenDensity(UnivariateTest::FixtureText("faithful.txt"));
    Choose(Reach().VariableMenu(), "eruptions");
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 0.350");
    const std::vector<double> heights = Heights(Areas().at(0));
    ASSERT_EQ(heights.size(), 161u);
    // The estimate bins the values linearly onto 256 grid points and wraps round the grid:
    // within 0.1 per cent of the exact kernel sums over the data range (at worst 0.047 per cent).
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double expected = kde[i + 1][1].toDouble();
        EXPECT_EQ(kde[i + 1][0].toInt(), 48 + static_cast<int>(i));
        EXPECT_NEAR(heights[i], expected, 1e-3 * expected) << i;
    }
}
