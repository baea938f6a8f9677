// The Density tab and the joint confidence region of the bivariate plots window.
#include "ScatterWindowHarness.h"
#include "common/DataWindowAccess.h"

#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plots/scatter/DensityShading.h"
#include "plots/scatter/JointRegion.h"

#include <QTabWidget>

#include <set>

using namespace ScatterTest;
using ScatterCurves::JointConfidenceRegion;
using ScatterTest::Items;

class ScatterDensityTest : public ScatterWindowTest {
protected:
    void ShowDensity(const char* y, const char* x)
    {
        Show(y, x);
        Reach().PlotPanel()->setCurrentIndex(1);
    }
    // The cells: every rectangle but the white background.
    std::vector<RectShape> Cells() const
    {
        std::vector<RectShape> cells;
        for (std::size_t i = 1; i < Plot().Vectors.Shapes.size(); ++i)
            if (const auto* rect = std::get_if<RectShape>(&Plot().Vectors.Shapes[i])) cells.push_back(*rect);
        return cells;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(text->Text.toStdString());
        return texts;
    }
};

// Contours alone take the greys 219 to 36, one per level; with the shading they are black. A
// change of DensityMenu draws from the caches; a change of variable rebuilds them.
TEST_F(ScatterDensityTest, ContoursAndCaches)
{
    OpenFixture("cars.txt");
    ShowDensity("dist", "speed");
    EXPECT_FALSE(Reach().UpdateDensity());
    EXPECT_EQ(Cells().size(), 44u * 44u);
    Choose(Reach().DensityMenu(), "Contours");
    EXPECT_TRUE(Cells().empty());
    std::set<int> greys;
    for (const Shape& shape : Plot().Vectors.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape))
            if (line->BorderColour.Red == line->BorderColour.Blue && line->BorderColour.Red > 0) greys.insert(line->BorderColour.Red);
    EXPECT_EQ(greys, (std::set<int>{36, 73, 109, 146, 182, 219}));

    // A marker in the cached transform survives a DensityMenu change and a drag...
    Reach().kTransformDensity()(1, 1) += 1e-3;
    const KernelDensityEstimation::Grid marked = Reach().kTransformDensity();
    Choose(Reach().DensityMenu(), "Both");
    ASSERT_TRUE(scatter->MouseDown(50, 50, false));
    scatter->DensityMouseDrag(20, 70);
    EXPECT_DOUBLE_EQ(Reach().XSlider(), 0.3);
    EXPECT_EQ(Reach().kTransformDensity(), marked);
    // ...but not a new variable.
    Choose(Reach().XTransformMenu(), "Ln");
    EXPECT_FALSE(Reach().kTransformDensity() == marked);
    // The axes carry the bare names.
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "speed"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Ln(speed)"), texts.end());
}

// A categorical colouring says so and shades in grey; a numeric one tints; none clears.
TEST_F(ScatterDensityTest, Colouring)
{
    OpenFixture("mtcars.txt");
    ShowDensity("mpg", "wt");
    data->ColourBy(data->Model().VariableID(QStringLiteral("am")));
    data->UpdateChildren();
    EXPECT_EQ(Reach().MsgText()->text().toStdString(), "Categorical shading is not available");
    ASSERT_EQ(Cells().size(), 44u * 44u);
    for (const RectShape& cell : Cells()) EXPECT_TRUE(cell.FillColour.Red == cell.FillColour.Green && cell.FillColour.Green == cell.FillColour.Blue);
    data->ColourBy(data->Model().VariableID(QStringLiteral("hp")));
    data->UpdateChildren();
    EXPECT_EQ(Reach().MsgText()->text().toStdString(), "");
    int tinted = 0;
    ASSERT_EQ(Cells().size(), 44u * 44u);
    for (const RectShape& cell : Cells()) tinted += cell.FillColour.Red != cell.FillColour.Green;
    EXPECT_GT(tinted, 100);
    // Another numeric colouring rebuilds the colour cache.
    const KernelDensityEstimation::Grid byHorsepower = Reach().kTransformColourDensity();
    data->ColourBy(data->Model().VariableID(QStringLiteral("mpg")));
    data->UpdateChildren();
    EXPECT_FALSE(Reach().kTransformColourDensity() == byHorsepower);
    data->ColourBy(0);
    data->UpdateChildren();
    EXPECT_EQ(Reach().MsgText()->text().toStdString(), "");
}

// A range of zero width (one pair, a constant variable) draws the axes and an empty frame; a
// peak of 0 (x on two values, no smoothing) gives white cells and no contours.
TEST_F(ScatterDensityTest, DegenerateGrids)
{
    OpenText(QStringLiteral("x\ty\tc\n1\t2\t5\n*\t3\t5\n2\t4\t5\n"));
    Choose(Reach().XVariableMenu(), "x");
    Choose(Reach().YVariableMenu(), "y");
    Reach().PlotPanel()->setCurrentIndex(1);
    EXPECT_EQ(Cells().size(), 44u * 44u);
    Choose(Reach().YVariableMenu(), "c"); // a constant y
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(Texts().empty());
    Choose(Reach().YVariableMenu(), "y");
    Choose(Reach().XVariableMenu(), "c"); // a constant x
    EXPECT_TRUE(Cells().empty());
    OpenText(QStringLiteral("x\ty\n1\t2\n*\t3\n")); // one pair
    ShowDensity("y", "x");
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(Texts().empty());

    QString text = QStringLiteral("x\ty\n");
    for (int i = 1; i <= 20; ++i) text += QStringLiteral("%1\t%2\n").arg(i % 2).arg(i * 1.5);
    OpenText(text);
    ShowDensity("y", "x");
    Reach().XSlider() = 0;
    Choose(Reach().DensityMenu(), "Contours");
    Choose(Reach().DensityMenu(), "Density");
    const std::size_t shapes = Plot().Vectors.Shapes.size();
    const auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    for (const RectShape& cell : cells) EXPECT_EQ(cell.FillColour, Colours::White);
    Choose(Reach().DensityMenu(), "Both");
    EXPECT_EQ(Plot().Vectors.Shapes.size(), shapes); // no contour line
}

// The worked region of (1, 1), (2, 3), (3, 2), (4, 4) and the exact line's point.
TEST(ScatterJointRegion, WorkedRegionAndPoint)
{
    const auto region = JointConfidenceRegion(Items({1, 2, 3, 4}), Items({1, 3, 2, 4}));
    ASSERT_TRUE(region);
    EXPECT_FALSE(region->PointOnly);
    EXPECT_NEAR(region->A, 0.5, 1e-14);
    EXPECT_NEAR(region->B, 0.8, 1e-14);
    const double half = std::sqrt(51.3);
    EXPECT_LE(region->L, 0.5 - half + 0.001);
    EXPECT_GE(region->L, 0.5 - half);
    EXPECT_GE(region->R, 0.5 + half - 0.001);
    EXPECT_LE(region->R, 0.5 + half);
    ASSERT_EQ(UBound(region->Vertices), 258);
    const std::vector<double>& v = region->Vertices;
    EXPECT_NEAR(v[1], -6.66, 0.005);
    EXPECT_NEAR(v[2], 3.20, 0.005);
    EXPECT_NEAR(v[129], 7.66, 0.005);
    EXPECT_NEAR(v[130], -1.58, 0.005);
    EXPECT_NEAR(v[257], -6.66, 0.005);
    EXPECT_NEAR(v[258], 3.18, 0.005);
    EXPECT_NEAR(region->Xmin, -8.09, 0.005);
    EXPECT_NEAR(region->Xmax, 9.09, 0.005);
    EXPECT_NEAR(region->Ymin, -2.34, 0.005);
    EXPECT_NEAR(region->Ymax, 3.94, 0.005);

    const auto point = JointConfidenceRegion(Items({1, 2, 3}), Items({2, 4, 6}));
    ASSERT_TRUE(point);
    EXPECT_TRUE(point->PointOnly);
    EXPECT_NEAR(point->A, 0, 1e-14);
    EXPECT_NEAR(point->B, 2, 1e-14);
    EXPECT_NEAR(point->Xmin, -0.1, 1e-14);
    EXPECT_NEAR(point->Ymax, 2.1, 1e-14);

    // No ellipse: fewer than 3 pairs, one x value, values that are not finite.
    EXPECT_FALSE(JointConfidenceRegion(Items({1, 2}), Items({1, 3})));
    EXPECT_FALSE(JointConfidenceRegion(Items({2, 2, 2}), Items({1, 3, 2})));
    EXPECT_FALSE(JointConfidenceRegion(Items({1, 2, 3}), Items({1, NAN, 2})));
    EXPECT_FALSE(JointConfidenceRegion(Items({1, 2, 3}), Items({1, 1e308, -1e308})));
}

// Through the window: the fill in light grey and the black outline of 128 segments, on the
// untransformed variables; nothing for one pair.
TEST_F(ScatterDensityTest, JointRegionInTheWindow)
{
    OpenText(QStringLiteral("u\tv\n1\t1\n2\t3\n3\t2\n4\t4\n"));
    Show("v", "u");
    Choose(Reach().XTransformMenu(), "Ln");
    scatter->DrawJointCI();
    EXPECT_NEAR(Plot().Xmin, -8.09, 0.005);
    EXPECT_NEAR(Plot().Ymax, 3.94, 0.005);
    ASSERT_EQ(Count<FigureShape>(), 1);
    for (const Shape& shape : Plot().Vectors.Shapes)
        if (const auto* fill = std::get_if<FigureShape>(&shape)) {
            EXPECT_EQ(fill->FillColour, (Colour{240, 240, 240}));
        }
    int outline = 0;
    for (const Shape& shape : Plot().Vectors.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape)) outline += line->BorderColour == Colours::Black;
    EXPECT_GE(outline, 128);
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Constant"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "u"), texts.end());
}

// A border cell above the peak (taken over rows and columns 12 to 53 only) and a smoothed
// density below 0 have shades beyond black and white; their channels are held at 0 and 255.
TEST(ScatterDensityCells, ColoursBeyondThePeakAreClamped)
{
    Canvas canvas;
    canvas.resize(420, 244);
    PlotClass plot(&canvas);
    plot.Left = 40;
    KernelDensityEstimation::Grid density(64, 64);
    density(30, 30) = 1;
    density(11, 11) = 2;    // f = -1
    density(12, 12) = -0.5; // f = 1.5
    const double peak = ScatterCurves::PeakDensity(density);
    ASSERT_EQ(peak, 1);
    const std::size_t before = plot.Vectors.Shapes.size();
    ScatterCurves::DrawDensityCells(plot, density, nullptr, peak);
    ASSERT_EQ(plot.Vectors.Shapes.size() - before, 44u * 44u);
    auto cell = [&](int i, int j) { return std::get<RectShape>(plot.Vectors.Shapes[before + 44 * (i - 11) + (j - 11)]); };
    EXPECT_EQ(cell(11, 11).FillColour, Colours::Black);
    EXPECT_EQ(cell(12, 12).FillColour, Colours::White);
    EXPECT_EQ(cell(30, 30).FillColour, Colours::Black);
    EXPECT_EQ(cell(20, 20).FillColour, Colours::White);
    // The bottom-left cell is cut at the frame's left and lower edges.
    EXPECT_GE(cell(11, 11).X - cell(11, 11).Width / 2, plot.Left);
    EXPECT_LE(cell(11, 11).Y + cell(11, 11).Height / 2, plot.Bottom);
}
