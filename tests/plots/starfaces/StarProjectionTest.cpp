// The projection plot read back from the plot's recorded shapes and hit list: the worked
// axis ends for two and three variables, the label sides, the points at the centre, at an
// axis end and at the sum of the axes, the rotation chain against an independent product,
// the colour carried over from an earlier drawing, and observations the data no longer has.
#include "plots/PlotTestHelpers.h"
#include "common/DrawnText.h"

#include "data/DataWindow.h"
#include "numerics/Matrix.h"
#include "numerics/ReferenceValues.h"
#include "plot/Canvas.h"
#include "plot/PlotDataWindow.h"
#include "plots/star/ProjectionPlot.h"
#include "plots/star/StarFields.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

namespace {

using PlotTest::ShapesOf;

constexpr int W = 300, H = 240; // centre (150, 120), radius 80
constexpr double Cx = 150, Cy = 120, R = 80;
constexpr double Tolerance = 1e-12;

// a, b, c with ranges 0 .. 1, 10 .. 20 and 5 .. 6; observation 1 at every minimum,
// 2 at every maximum, 3 halfway, 4 at the maximum of a alone; 5 lacks b.
const char* const Table = "a\tb\tc\n"
                          "0\t10\t5\n"
                          "1\t20\t6\n"
                          "0.5\t15\t5.5\n"
                          "1\t10\t5\n"
                          "0.2\t\t5\n";

// A colour of its own for every observation, to tell which one a shape took its colour from.
class RowColours final : public ObservationColourSource {
public:
    Colour ObservationColour(int row) const override { return Colour{row, 2 * row, 3 * row}; }
};

class StarProjection : public ::testing::Test {
protected:
    StarProjection()
    {
        data->ImportData(QString::fromLatin1(Table));
        canvas.resize(W, H);
        plot = std::make_unique<PlotClass>(&canvas);
        plot->DataSet = &colours;
    }

    // The state GetRanges leaves for the first `cts` of a, b, c ticked, every setting 0.625.
    static StarFields Plotted(int cts)
    {
        StarFields star;
        const QString names[] = {QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        const double mins[] = {0, 0, 10, 5};
        const double maxs[] = {0, 1, 20, 6};
        for (int c = 1; c <= cts; ++c) {
            star.VariableID.push_back(c);
            star.Include.push_back(c);
            star.VariableName.push_back(names[c]);
            star.Mins.push_back(mins[c]);
            star.Maxs.push_back(maxs[c]);
        }
        star.Cts = cts;
        star.P = {0, 1, 2, 3, 4};
        star.Rotation = {0, 0.625, 0.625, 0.625};
        return star;
    }

    void Draw(const StarFields& star) { Multivariate::DrawScatterPlot(*plot, data->Model(), star, QSize(W, H)); }

    // The left end of a label drawn with DrawStringLeft, the right end of one drawn with
    // DrawStringRight: the shape is placed by its middle, measured at the plot's text size.
    // A label's ends, measured in the font it is drawn in.
    static double LeftEnd(const TextShape& text) { return text.X - DrawnText::Advance(text) / 2; }
    static double RightEnd(const TextShape& text) { return text.X + DrawnText::Advance(text) / 2; }

    std::unique_ptr<DataWindow> data = std::make_unique<DataWindow>();
    RowColours colours;
    Canvas canvas;
    std::unique_ptr<PlotClass> plot;
};

void ExpectEnd(const LineShape& axis, double x, double y)
{
    EXPECT_NEAR(axis.X, Cx, Tolerance);
    EXPECT_NEAR(axis.Y, Cy, Tolerance);
    EXPECT_NEAR(axis.X2, Cx + R * x, 1e-12 * R);
    EXPECT_NEAR(axis.Y2, Cy + R * y, 1e-12 * R);
}

// The plane rotation G(p, q, phi) of size n, built on its own.
using Square = std::vector<std::vector<double>>;
Square Rotation(int n, int p, int q, double phi)
{
    Square g(static_cast<std::size_t>(n + 1), std::vector<double>(static_cast<std::size_t>(n + 1), 0.0));
    for (int d = 1; d <= n; ++d) g[d][d] = 1;
    g[p][p] = g[q][q] = std::cos(phi);
    g[p][q] = -std::sin(phi);
    g[q][p] = std::sin(phi);
    return g;
}

Square Product(const Square& a, const Square& b)
{
    const std::size_t n = a.size() - 1;
    Square c(n + 1, std::vector<double>(n + 1, 0.0));
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= n; ++j)
            for (std::size_t k = 1; k <= n; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

} // namespace

// Fewer than two plotted variables: the plot is cleared and nothing else is drawn.
TEST_F(StarProjection, UnderTwoVariablesOnlyClears)
{
    for (int cts : {0, 1}) {
        plot->DrawLine(0, 0, 10, 10);
        Draw(Plotted(cts));
        EXPECT_EQ(plot->Vectors.Count(), 1) << cts;
        EXPECT_EQ(UBound(plot->SObs), 0);
    }
}

// Worked axis ends (times R from the centre, y down) and label sides: 'L' a label that
// begins 4 pixels right of the axis end, 'R' one that ends 4 pixels left of it, '-' none.
// - Two variables at 0.625: one turn by pi / 2. Axis 1 runs straight down; its x, the
//   cosine of pi / 2 in floating point, is a tiny positive number, so its label goes right.
//   Axis 2 runs straight left.
// - Three variables at 0.625.
// - Settings of 0.5 are angles of 0, the identity: axis c projects onto (0, 0), a line of
//   no length without a label; axis b's x is exactly 0, so its label goes left.
TEST_F(StarProjection, WorkedAxisEndsAndLabelSides)
{
    const double root2 = std::numbers::sqrt2;
    struct Case {
        int Cts;
        double Setting;
        std::vector<std::pair<double, double>> Ends;
        std::string Sides;
    };
    const Case cases[] = {{2, 0.625, {{0, 1}, {-1, 0}}, "LR"},
                          {3, 0.625, {{0.5, (2 - root2) / 4}, {-0.5, (2 + root2) / 4}, {-root2 / 2, -0.5}}, "LRR"},
                          {3, 0.5, {{1, 0}, {0, 1}, {0, 0}}, "LR-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sides);
        StarFields star = Plotted(c.Cts);
        star.Rotation.assign(4, c.Setting);
        Draw(star);
        EXPECT_EQ(plot->g.TextSize(), 10);
        const auto lines = ShapesOf<LineShape>(*plot);
        const auto texts = ShapesOf<TextShape>(*plot);
        ASSERT_EQ(lines.size(), c.Ends.size());
        for (std::size_t k = 0; k < lines.size(); ++k) ExpectEnd(lines[k], c.Ends[k].first, c.Ends[k].second);
        std::size_t label = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (c.Sides[k] == '-') continue;
            ASSERT_LT(label, texts.size());
            const TextShape& text = texts[label++];
            EXPECT_EQ(text.Text, star.VariableName[k + 1]);
            if (c.Sides[k] == 'L')
                EXPECT_NEAR(LeftEnd(text), lines[k].X2 + 4, Tolerance);
            else
                EXPECT_NEAR(RightEnd(text), lines[k].X2 - 4, Tolerance);
        }
        EXPECT_EQ(label, texts.size());
    }
}

// An observation at every minimum sits at the centre; at the maximum of a alone, at the
// end of axis a; every maximum, at the sum of the axes; halfway, at half that sum. The
// points are discs at 80 percent in the observation's colour, noted in the hit list.
TEST_F(StarProjection, PointsAreTheWeightedSumsOfTheAxes)
{
    Draw(Plotted(3));
    const auto lines = ShapesOf<LineShape>(*plot);
    const auto discs = ShapesOf<OvalShape>(*plot);
    ASSERT_EQ(discs.size(), 4u);
    double sumX = 0, sumY = 0;
    for (const LineShape& axis : lines) {
        sumX += axis.X2 - Cx;
        sumY += axis.Y2 - Cy;
    }
    const double expected[][2] = {{Cx, Cy}, {Cx + sumX, Cy + sumY}, {Cx + sumX / 2, Cy + sumY / 2}, {lines[0].X2, lines[0].Y2}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        const OvalShape& disc = discs[static_cast<std::size_t>(k)];
        EXPECT_NEAR(disc.X - 1, expected[k][0], 1e-12 * R); // FillCircle places it 1 right, 1 down
        EXPECT_NEAR(disc.Y - 1, expected[k][1], 1e-12 * R);
        EXPECT_EQ(disc.FillColour, colours.ObservationColour(k + 1));
        EXPECT_EQ(disc.FillOpacity, 80);
        EXPECT_EQ(plot->SObs[static_cast<std::size_t>(k + 1)], k + 1);
        EXPECT_EQ(plot->SX[static_cast<std::size_t>(k + 1)], std::lround(expected[k][0]));
        EXPECT_EQ(plot->SY[static_cast<std::size_t>(k + 1)], std::lround(expected[k][1]));
    }
    EXPECT_EQ(plot->Opacity, 80);
    EXPECT_EQ(plot->CurrentObservation, 4);
}

// A variable that Rotation has no entry for (one gained after the window opened) turns
// by the default setting 0.625; the drawing equals the one with every setting 0.625.
TEST_F(StarProjection, AVariableWithoutASettingTakesTheDefault)
{
    Draw(Plotted(3));
    const auto reference = ShapesOf<LineShape>(*plot);
    StarFields star = Plotted(3);
    star.Rotation = {0.0};
    Draw(star);
    const auto lines = ShapesOf<LineShape>(*plot);
    ASSERT_EQ(lines.size(), reference.size());
    for (std::size_t c = 0; c < lines.size(); ++c) {
        EXPECT_EQ(lines[c].X2, reference[c].X2);
        EXPECT_EQ(lines[c].Y2, reference[c].Y2);
    }
    const std::vector<double> angles = Multivariate::ProjectionAngles(star);
    for (int c = 1; c <= 3; ++c) EXPECT_NEAR(angles[static_cast<std::size_t>(c)], std::numbers::pi / 4, 1e-15);
}

// The chain of plane rotations against products built here, for two to six variables; the
// result is orthogonal.
TEST_F(StarProjection, RotationChainMatchesTheProductOfPlaneRotations)
{
    const std::vector<double> all{0, 0.3, -1.1, 2.0, 0.7, -2.9, 1.4};
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const std::vector<double> angles(all.begin(), all.begin() + n + 1);
        Square expected;
        if (n == 2) {
            expected = Rotation(2, 1, 2, angles[1] + angles[2]);
        } else {
            expected = Rotation(n, 2, 3, angles[1]);
            for (int c = 2; c < n; ++c) expected = Product(expected, Rotation(n, c - 1, c + 1, angles[c]));
            expected = Product(expected, Rotation(n, n - 2, n - 1, angles[n]));
        }
        const Matrix m = Multivariate::ProjectionMatrix(angles);
        ASSERT_EQ(m.Rows, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                EXPECT_NEAR(m.Cell(i, j), expected[i][j], 1e-15);
                double dot = 0;
                for (int k = 1; k <= n; ++k) dot += m.Cell(i, k) * m.Cell(j, k);
                EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-14);
            }
    }
}

// A second drawing finds the colour of the first drawing's last point and draws its axes
// and labels in it.
TEST_F(StarProjection, AxesTakeTheColourOfTheLastPointDrawnBefore)
{
    Draw(Plotted(2));
    Draw(Plotted(2));
    // Two variables: two axes, each with its label.
    ASSERT_EQ(ShapesOf<LineShape>(*plot).size(), 2u);
    ASSERT_EQ(ShapesOf<TextShape>(*plot).size(), 2u);
    for (const LineShape& axis : ShapesOf<LineShape>(*plot)) EXPECT_EQ(axis.BorderColour, colours.ObservationColour(4));
    for (const TextShape& label : ShapesOf<TextShape>(*plot)) EXPECT_EQ(label.FillColour, colours.ObservationColour(4));
}

// iris with its four measurements ticked in several orders and turned by several settings,
// against the projection worked in R (tests/fixtures/plots/star/make-projection-reference.R).
TEST_F(StarProjection, IrisAgreesWithR)
{
    data = std::make_unique<DataWindow>();
    data->ImportData(PlotTest::FixtureText(QStringLiteral("analyses/iris.txt")));
    ASSERT_EQ(data->Model().Observations(), 150);
    plot->DataSet = data.get();
    const ReferenceValues& r = ReferenceValues::Get("../plots/star/projection-reference.txt");
    struct Case {
        const char* Tag;
        std::vector<int> Columns;
        std::vector<double> Settings;
    };
    const Case cases[] = {{"default4", {1, 2, 3, 4}, {0.625, 0.625, 0.625, 0.625}},
                          {"mixed4", {1, 2, 3, 4}, {0.1, 0.35, 0.8, 0.55}},
                          {"mixed3", {3, 1, 4}, {0.9, 0.2, 0.45}},
                          {"mixed2", {2, 4}, {0.3, 0.15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        StarFields star;
        star.Rotation.assign(5, 0.625);
        for (std::size_t k = 0; k < c.Columns.size(); ++k) {
            const int v = c.Columns[k];
            double low = data->Model().Continuous()[static_cast<std::size_t>(v)][1], high = low;
            for (int i = 1; i <= data->Model().Observations(); ++i) {
                low = std::min(low, data->Model().Continuous()[static_cast<std::size_t>(v)][static_cast<std::size_t>(i)]);
                high = std::max(high, data->Model().Continuous()[static_cast<std::size_t>(v)][static_cast<std::size_t>(i)]);
            }
            star.VariableID.push_back(v);
            star.Include.push_back(v);
            star.VariableName.push_back(data->Model().ContinuousVariable()[static_cast<std::size_t>(v)]);
            star.Mins.push_back(low);
            star.Maxs.push_back(high);
            star.Rotation[static_cast<std::size_t>(v)] = c.Settings[k];
        }
        star.Cts = static_cast<int>(c.Columns.size());
        for (int i = 1; i <= data->Model().Observations(); ++i) star.P.push_back(i);
        Draw(star);

        const std::string tag = c.Tag;
        const std::vector<double> axisX = r.Raw(tag + ".axes.x"), axisY = r.Raw(tag + ".axes.y");
        const auto lines = ShapesOf<LineShape>(*plot);
        ASSERT_EQ(lines.size(), axisX.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_NEAR(lines[k].X2, axisX[k], 1e-12 * R);
            EXPECT_NEAR(lines[k].Y2, axisY[k], 1e-12 * R);
        }
        const std::vector<double> pointX = r.Raw(tag + ".points.x"), pointY = r.Raw(tag + ".points.y");
        const auto discs = ShapesOf<OvalShape>(*plot);
        ASSERT_EQ(discs.size(), pointX.size());
        for (std::size_t i = 0; i < discs.size(); ++i) {
            EXPECT_NEAR(discs[i].X - 1, pointX[i], 1e-12 * R) << i + 1;
            EXPECT_NEAR(discs[i].Y - 1, pointY[i], 1e-12 * R) << i + 1;
        }
    }
}

// Observations the data no longer holds (a row past the end, a value emptied since the
// ranges were taken) are left out rather than read.
TEST_F(StarProjection, ObservationsWithoutValuesAreLeftOut)
{
    StarFields star = Plotted(3);
    star.P = {0, 1, 5, 6, 1000, -3};
    Draw(star);
    EXPECT_EQ(plot->SObs, (std::vector<int>{0, 1}));
    EXPECT_EQ(ShapesOf<OvalShape>(*plot).size(), 1u);
}

TEST(StarProjectionVectors, ProjectPointAndNormalize)
{
    Matrix m(2, 3);
    m.Cell(1, 1) = 1, m.Cell(1, 2) = 2, m.Cell(1, 3) = 3;
    m.Cell(2, 1) = -1, m.Cell(2, 2) = 0.5, m.Cell(2, 3) = 4;
    std::vector<double> p{9, 9, 9, 9, 9};
    Multivariate::ProjectPoint({0, 1, 1, 2}, m, p);
    EXPECT_EQ(p, (std::vector<double>{0, 9, 7.5}));
    EXPECT_THROW(Multivariate::ProjectPoint({0, 1, 1, 1, 1}, m, p), std::out_of_range);

    std::vector<double> v{5, 3, 4};
    Multivariate::Normalize(v);
    EXPECT_EQ(v, (std::vector<double>{5, 0.6, 0.8}));
    std::vector<double> zero{5, 0, 0};
    Multivariate::Normalize(zero);
    EXPECT_EQ(zero, (std::vector<double>{5, 0, 0}));
}
