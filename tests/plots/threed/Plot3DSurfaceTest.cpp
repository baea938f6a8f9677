// The fitted surface of the Scatter tab: its grid against R's lm on trees (also with "Ln" on
// Z, with measurements a millionth the size and a million away), the mesh drawn from it, and
// the designs that determine no surface.
#include "Plot3DHarness.h"

#include "plots/common/RecordedShapes.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <string>

using namespace Plot3DTest;

namespace {

constexpr double Pi = std::numbers::pi;

// The view as the window opens it and as a drag turns it: azimuth and elevation in radians,
// the eye 80 from the origin, the screen's centre and magnification for trees on this canvas.
struct Eye {
    double theta = Pi + 0.7, phi = -0.425 * Pi;
    double rho = 80, cx = 210, cy = 141, magnification = 5640;
};

// Where the cube point (x, y, z) lands on the screen, worked out here as two turns and a
// perspective rather than by the view's own ScreenCoords: the eye turns by theta about the
// cube's third axis (across the screen, and toward the eye), then tilts by phi (up the
// screen, and the depth added to the eye's distance).
std::pair<double, double> Screen(const Eye& eye, double x, double y, double z)
{
    const double across = -x * std::sin(eye.theta) + y * std::cos(eye.theta);
    const double toward = -x * std::cos(eye.theta) - y * std::sin(eye.theta);
    const double up = toward * std::cos(eye.phi) + z * std::sin(eye.phi);
    const double depth = toward * std::sin(eye.phi) - z * std::cos(eye.phi);
    const double distance = eye.rho + depth;
    return {eye.cx + eye.magnification * across / distance, eye.cy + eye.magnification * up / distance};
}

// The segments a grid gives: both ends within the cube's height (zmin to zmax mapped onto
// -1 to 1), node j of 10 at x = j / 5 - 1, node i at y = i / 5 - 1; lines of constant Y first.
std::vector<LineShape> ExpectedMesh(const Matrix& grid, double zmin, double zmax, const Eye& eye)
{
    std::vector<LineShape> lines;
    const auto node = [&](int j, int i, std::pair<double, double>& p) {
        const double height = 2 * (grid.Cell(i, j) - zmin) / (zmax - zmin) - 1;
        p = Screen(eye, j / 5.0 - 1, i / 5.0 - 1, height);
        return std::fabs(height) <= 1;
    };
    const auto segment = [&](int j1, int i1, int j2, int i2) {
        std::pair<double, double> a, b;
        if (!node(j1, i1, a) || !node(j2, i2, b)) return;
        LineShape line;
        line.X = a.first;
        line.Y = a.second;
        line.X2 = b.first;
        line.Y2 = b.second;
        lines.push_back(line);
    };
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j < 10; ++j) segment(j, i, j + 1, i);
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i < 10; ++i) segment(j, i, j, i + 1);
    return lines;
}

} // namespace

class Plot3DSurfaceTest : public Plot3DWindowTest {
protected:
    void ExpectMeshOf(const Matrix& grid, double zmin, double zmax, const Eye& eye)
    {
        ASSERT_DOUBLE_EQ(A().View().CX, eye.cx);
        ASSERT_DOUBLE_EQ(A().View().CY, eye.cy);
        ASSERT_DOUBLE_EQ(A().View().Magnification, eye.magnification);
        const auto expected = ExpectedMesh(grid, zmin, zmax, eye);
        const auto drawn = LinesIn(Grey());
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_NEAR(drawn[k].X, expected[k].X, 1e-9) << k;
            EXPECT_NEAR(drawn[k].Y, expected[k].Y, 1e-9) << k;
            EXPECT_NEAR(drawn[k].X2, expected[k].X2, 1e-9) << k;
            EXPECT_NEAR(drawn[k].Y2, expected[k].Y2, 1e-9) << k;
        }
    }
};

// Every node of the 11 x 11 grid equals R's prediction from lm(z ~ x + y) and
// lm(z ~ x + y + I(x^2) + I(y^2) + I(x*y)) at x_j = Xmin + Xrange j / 10, y_i likewise.
TEST_F(Plot3DSurfaceTest, GridAgreesWithR)
{
    OpenFixture("trees.txt");
    const PlotsTest::Reference r("threed/threed-reference.txt");
    struct Case {
        const char *key, *z, *x, *y, *zTransform;
    };
    const Case cases[] = {
        {"trees", "Volume", "Girth", "Height", "None"},
        {"trees-ln", "Volume", "Girth", "Height", "Ln"},
        {"small", "SmallVolume", "SmallGirth", "SmallHeight", "None"},
        {"far", "Volume", "FarGirth", "FarHeight", "None"},
    };
    for (const Case& c : cases) {
        Show(c.z, c.x, c.y);
        Choose(A().ZTransformMenu(), c.zTransform);
        for (const char* model : {"linear", "quadratic"}) {
            Choose(A().ScatterFitMenu(), std::string(model) == "linear" ? "LS Linear" : "LS Quadratic");
            ASSERT_TRUE(A().ScatterDensity().has_value()) << c.key << model;
            const Matrix& grid = *A().ScatterDensity();
            ASSERT_EQ(grid.Rows, 10);
            ASSERT_EQ(grid.Columns, 10);
            double worst = 0;
            for (int i = 0; i <= 10; ++i)
                for (int j = 0; j <= 10; ++j) {
                    const double expected = r(std::string(c.key) + "." + model + "." + std::to_string(i) + "." +
                                              std::to_string(j));
                    worst = std::max(worst, std::fabs(grid.Cell(i, j) - expected) / std::fabs(expected));
                }
            // A million out, R's nodes x_j themselves are rounded to 1.2e-10 (a 1e-11 part of
            // the range); the window evaluates at the nodes' exact place in the range.
            EXPECT_LT(worst, std::string(c.key) == "far" ? 3e-11 : 1e-13) << c.key << " " << model;
        }
        Choose(A().ScatterFitMenu(), "None");
    }
    // The fit sets the plot's X and Y ranges to the data's.
    Show("Volume", "Girth", "Height");
    Choose(A().ZTransformMenu(), "None");
    Choose(A().ScatterFitMenu(), "LS Linear");
    EXPECT_EQ(Plot().Xmin, 8.3);
    EXPECT_EQ(Plot().Xmax, 20.6);
    EXPECT_EQ(Plot().Ymin, 63);
    EXPECT_EQ(Plot().Ymax, 87);
}

// The mesh: grey segments between neighbouring nodes whose heights both lie in the cube,
// lines of constant Y first, all after the points.
TEST_F(Plot3DSurfaceTest, MeshJoinsTheNodesInsideTheCube)
{
    OpenFixture("trees.txt");
    Show("Volume", "Girth", "Height");
    for (const char* fit : {"LS Linear", "LS Quadratic"}) {
        Choose(A().ScatterFitMenu(), fit);
        ASSERT_TRUE(A().ScatterDensity().has_value());
        ExpectMeshOf(*A().ScatterDensity(), 10.2, 77, Eye{});
        // The plane leaves the cube's height at some corners: fewer than all 220 segments.
        EXPECT_LT(LinesIn(Grey()).size(), 220u) << fit;
        EXPECT_GT(LinesIn(Grey()).size(), 100u) << fit;
        EXPECT_TRUE(std::holds_alternative<LineShape>(Plot().Vectors.Shapes.back()));
    }
    // Turning the view moves the mesh with it: 40 pixels right and 30 up, at 30 a radian.
    window->Plot3DCanvas_MouseDown(50, 50);
    window->Plot3DCanvas_MouseDrag(90, 20);
    Eye turned;
    turned.theta += 40.0 / 30;
    turned.phi -= 30.0 / 30;
    ExpectMeshOf(*A().ScatterDensity(), 10.2, 77, turned);
}

// Data exactly on a plane or a quadratic surface: the grid holds the surface's values, and a
// Z of one value lies at the cube's middle height, all 220 segments drawn there.
TEST_F(Plot3DSurfaceTest, ExactSurfacesAndAConstantZ)
{
    QString text = QStringLiteral("x\ty\tplane\tbowl\tflat\n");
    for (int k = 0; k < 12; ++k) {
        const double x = 1e-3 * (k % 4) + 2e-3, y = 5e3 + 7.0 * (k / 4) + (k % 3);
        text += QStringLiteral("%1\t%2\t%3\t%4\t4\n")
                    .arg(x, 0, 'g', 17)
                    .arg(y, 0, 'g', 17)
                    .arg(1 + 2e3 * x - 3 * y, 0, 'g', 17)
                    .arg(1e6 * x * x - 0.5 * (y - 5e3) * (y - 5e3) + 2e2 * x * (y - 5e3), 0, 'g', 17);
    }
    Open(text);
    const auto plane = [](double x, double y) { return 1 + 2e3 * x - 3 * y; };
    const auto bowl = [](double x, double y) { return 1e6 * x * x - 0.5 * (y - 5e3) * (y - 5e3) + 2e2 * x * (y - 5e3); };
    struct Case {
        const char *z, *fit;
        double (*surface)(double, double);
        double scale;
    };
    for (const Case& c : {Case{"plane", "LS Linear", plane, 1.5e4}, Case{"plane", "LS Quadratic", plane, 1.5e4},
                          Case{"bowl", "LS Quadratic", bowl, 130}}) {
        Show(c.z, "x", "y");
        Choose(A().ScatterFitMenu(), c.fit);
        ASSERT_TRUE(A().ScatterDensity().has_value()) << c.z << c.fit;
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double x = 2e-3 + 3e-3 * j / 10, y = 5e3 + 16.0 * i / 10;
                EXPECT_NEAR(A().ScatterDensity()->Cell(i, j), c.surface(x, y), 1e-10 * c.scale) << c.z << c.fit;
            }
        Choose(A().ScatterFitMenu(), "None");
    }
    Show("flat", "x", "y");
    Choose(A().ScatterFitMenu(), "LS Quadratic");
    ASSERT_TRUE(A().ScatterDensity().has_value());
    const auto mesh = LinesIn(Grey());
    ASSERT_EQ(mesh.size(), 220u);
    const auto corner = Projected(-1, -1, 0);
    EXPECT_NEAR(mesh[0].X, corner[1], 1e-9);
    EXPECT_NEAR(mesh[0].Y, corner[2], 1e-9);
    // Points of the constant Z stand at its middle height too: the first, at the smallest x
    // and y, on the corner (-1, -1, 0) with the mesh's first node.
    const auto first = Projected(-1, -1, 0);
    EXPECT_EQ(Plot().SX[1], static_cast<int>(first[1]));
    EXPECT_EQ(Plot().SY[1], static_cast<int>(first[2]));
}

// Designs that determine no surface draw no mesh and say nothing: fewer cases than terms,
// (x, y) on one line for the plane or on one conic for the quadratic, x all equal.
TEST_F(Plot3DSurfaceTest, UndeterminedSurfacesDrawNoMeshAndNoMessage)
{
    struct Case {
        const char* what;
        QString text;
        const char* fit;
    };
    const Case cases[] = {
        {"two triples", "x\ty\tz\n1\t2\t3\n2\t5\t1\n", "LS Linear"},
        {"five triples", "x\ty\tz\n1\t2\t3\n2\t5\t1\n4\t1\t2\n3\t3\t5\n5\t4\t4\n", "LS Quadratic"},
        {"x all equal, plane", "x\ty\tz\n2\t1\t3\n2\t2\t1\n2\t4\t2\n2\t3\t5\n2\t6\t4\n2\t7\t1\n2\t9\t0\n", "LS Linear"},
        {"x all equal, quadratic", "x\ty\tz\n2\t1\t3\n2\t2\t1\n2\t4\t2\n2\t3\t5\n2\t6\t4\n2\t7\t1\n2\t9\t0\n",
         "LS Quadratic"},
        {"(x, y) on a line", "x\ty\tz\n1\t3\t3\n2\t5\t1\n4\t9\t2\n3\t7\t5\n5\t11\t4\n", "LS Linear"},
        {"(x, y) on a circle",
         "x\ty\tz\n1\t0\t3\n0\t1\t1\n-1\t0\t2\n0\t-1\t5\n0.6\t0.8\t4\n-0.6\t0.8\t1\n0.8\t-0.6\t2\n-0.8\t-0.6\t6\n",
         "LS Quadratic"},
        {"two x values, quadratic", "x\ty\tz\n1\t1\t3\n2\t2\t1\n1\t3\t2\n2\t4\t5\n1\t5\t4\n2\t6\t1\n1\t7\t3\n",
         "LS Quadratic"},
    };
    for (const Case& c : cases) {
        Open(c.text);
        Show("z", "x", "y");
        Choose(A().ScatterFitMenu(), c.fit);
        EXPECT_FALSE(A().ScatterDensity().has_value()) << c.what;
        EXPECT_TRUE(LinesIn(Grey()).empty()) << c.what;
        EXPECT_TRUE(messages.Sentences.empty()) << c.what;
        EXPECT_EQ(UBound(Plot().SObs), UBound(ExtractedRows())) << c.what;
        window.reset();
        data.reset();
    }
    // The same shapes with one case off the line or conic determine their surface.
    Open("x\ty\tz\n1\t3\t3\n2\t5\t1\n4\t9\t2\n3\t7\t5\n5\t12\t4\n");
    Show("z", "x", "y");
    Choose(A().ScatterFitMenu(), "LS Linear");
    EXPECT_TRUE(A().ScatterDensity().has_value());
}
