// A line through many points recorded as one run of lines: it holds and draws exactly the
// lines that DrawClipLine draws from each point to the next, and a long run is drawn on a
// bitmap through the fewer lines that cover the same columns (LineThinning).
#include "PlotFixture.h"

#include "plot/LineThinning.h"
#include "plot/PictureRenderer.h"

#include <QImage>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Segment = LineRunShape::Segment;

// Points from index 1 wandering across the frame and out of it above and below, with an
// undefined value among them.
void Wander(int n, std::vector<double>& x, std::vector<double>& y)
{
    std::mt19937_64 rng(5);
    std::normal_distribution<double> step(0, 0.08);
    x.assign(1, 0.0);
    y.assign(1, 0.0);
    double level = 0;
    for (int i = 1; i <= n; ++i) {
        level += step(rng);
        x.push_back(i);
        y.push_back(level);
    }
    y[static_cast<std::size_t>(n / 2)] = std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// The run holds the lines, shape for shape, and draws them pixel for pixel, on a bitmap of
// either density.
TEST_F(PlotTest, ARunOfLinesDrawsAsTheLinesFromPointToPoint)
{
    std::vector<double> x, y;
    Wander(300, x, y);
    auto frame = [](PlotClass& p) {
        p.Clear();
        p.Xmin = 1, p.Xmax = 300, p.Ymin = -2, p.Ymax = 2; // the wander leaves this range
        p.Opacity = 80;
        p.CurrentThickness = 1.5;
        p.SetColour(Colour{102, 102, 102});
    };
    Canvas otherCanvas;
    otherCanvas.resize(400, 300);
    PlotClass lines(&otherCanvas);
    frame(*plot);
    frame(lines);
    plot->DrawClipPolyline(x, y);
    for (int i = 1; i < 300; ++i) lines.DrawClipLine(x[i], y[i], x[i + 1], y[i + 1]);

    ASSERT_EQ(plot->Vectors.Count(), 2); // the background and the run
    const std::vector<Shape> drawn = DrawnShapes::Of(plot->Vectors);
    ASSERT_EQ(drawn.size(), lines.Vectors.Shapes.size());
    ASSERT_GT(drawn.size(), 100u);
    ASSERT_LT(drawn.size(), 299u); // some were clipped away
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const auto& a = std::get<LineShape>(drawn[i]);
        const auto& b = std::get<LineShape>(lines.Vectors.Shapes[i]);
        EXPECT_TRUE(SameLine(a, b.X, b.Y, b.X2, b.Y2)) << i;
        EXPECT_EQ(a.BorderColour, b.BorderColour);
        EXPECT_EQ(a.BorderOpacity, b.BorderOpacity);
        EXPECT_EQ(a.BorderWidth, b.BorderWidth);
    }
    for (double ratio : {1.0, 2.0})
        EXPECT_EQ(RenderImage(plot->Vectors, ratio), RenderImage(lines.Vectors, ratio)) << ratio;
}

// Thinning keeps per bitmap column the first, lowest, highest and last point of each joined
// piece whose x never decreases, the lines between columns as they were, and leaves the rest
// as it was.
TEST(LineThinning, KeepsTheSpanOfEachColumnAndLeavesWhatItCannotThin)
{
    auto polyline = [](const std::vector<double>& xs, const std::vector<double>& ys) {
        std::vector<Segment> lines;
        for (std::size_t i = 1; i < xs.size(); ++i) lines.push_back({xs[i - 1], ys[i - 1], xs[i], ys[i]});
        return lines;
    };
    // Column 0 holds x 0.0 .. 0.8, its highest point at 0.2 and its lowest at 0.4, which move
    // to the column's middle; column 1 holds 1.0 and 1.5.
    const std::vector<Segment> dense = polyline({0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.5}, {5, 9, 1, 4, 6, 3, 7});
    const std::vector<Segment> denseSpans = polyline({0.0, 0.5, 0.5, 0.8}, {5, 9, 1, 6});
    const std::vector<Segment> denseLines = polyline({0.8, 1.0, 1.5}, {6, 3, 7});
    std::vector<Segment> broken = dense;
    broken.push_back({2.0, 1, 2.0, 8}); // a clipped line: not joined to the piece before
    std::vector<Segment> brokenLines = denseLines;
    brokenLines.push_back({2.0, 1, 2.0, 8});
    const std::vector<Segment> back = polyline({0.0, 0.2, 0.1, 0.6, 0.8, 0.9}, {5, 9, 1, 4, 6, 3});
    const std::vector<Segment> sparse = polyline({0, 1, 2, 3, 4}, {5, 9, 1, 4, 6});
    struct Case {
        const char* what;
        std::vector<Segment> lines;
        double ratio;
        std::vector<Segment> expectedLines, expectedSpans;
    };
    const std::vector<Case> cases = {
        {"dense", dense, 1, denseLines, denseSpans},
        {"dense at twice the density: no column holds more than four", dense, 2, dense, {}},
        {"broken by a clipped line", broken, 1, brokenLines, denseSpans},
        {"turning back", back, 1, back, {}},
        {"one point a column", sparse, 1, sparse, {}},
        {"none", {}, 1, {}, {}},
    };
    for (const Case& c : cases) {
        const LineThinning::Thinning thinned = LineThinning::Thinned(c.lines, c.ratio);
        EXPECT_EQ(thinned.Lines, c.expectedLines) << c.what;
        EXPECT_EQ(thinned.Spans, c.expectedSpans) << c.what;
    }
}

// A series of 100,000 values across a 400-pixel canvas: at most four points a column are
// drawn, and they draw the picture the whole line draws but for one pixel in twenty.
TEST_F(PlotTest, ALongLineIsDrawnThroughFourPointsAColumnAsTheWholeLineDraws)
{
    const int n = 100000;
    std::mt19937_64 rng(9);
    std::normal_distribution<double> noise(0, 1);
    std::vector<double> x{0.0}, y{0.0};
    for (int i = 1; i <= n; ++i) {
        x.push_back(i);
        y.push_back(std::sin(i / 10000.0) + noise(rng) * 0.3);
    }
    plot->Clear();
    plot->Xmin = 1, plot->Xmax = n, plot->Ymin = -3, plot->Ymax = 3;
    plot->Opacity = 80;
    plot->SetColour(Colour{102, 102, 102}); // the time plot's line
    plot->DrawClipPolyline(x, y);
    const auto& run = std::get<LineRunShape>(plot->Vectors.Shapes.at(1));
    const LineThinning::Thinning thinned = LineThinning::Thinned(run.Segments, 1.0);
    EXPECT_LE(thinned.Lines.size() + thinned.Spans.size(), 4u * 400u);
    VectorPicture whole = plot->Vectors;
    whole.Shapes.resize(1); // the background, then every line alone
    for (std::size_t i = 0; i < run.Segments.size(); ++i) whole.Shapes.emplace_back(run.Line(i));
    // Where the two differ is at the ends of the spans and in the faint antialiased fringe
    // beside them, where thousands of lines at their own columns leave a trace that a few do
    // not: a pixel in twenty at most, inked or not, or far apart in shade.
    const QImage thin = RenderImage(plot->Vectors, 1.0), all = RenderImage(whole, 1.0);
    int inked = 0, inkedByOne = 0, farApart = 0;
    for (int row = 0; row < all.height(); ++row)
        for (int column = 0; column < all.width(); ++column) {
            const int a = qGray(all.pixel(column, row)), t = qGray(thin.pixel(column, row));
            inked += a < 255;
            inkedByOne += (a < 255) != (t < 255);
            farApart += std::abs(a - t) > 64;
        }
    EXPECT_GT(inked, 20000);
    EXPECT_LE(inkedByOne, inked / 20);
    EXPECT_LE(farApart, inked / 20);
}
