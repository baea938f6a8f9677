// The two-sample plots window's Density tab: the bandwidth and its drag, the grid points
// drawn, the halves against R's density(), their areas, the layers of a colouring.
#include "QQWindowHarness.h"
#include "common/DataWindowAccess.h"
#include "model/Extraction.h"

#include <QLabel>

#include "plot/Legends.h"
#include "plots/univariate/Colouring.h"

#include <algorithm>
#include <chrono>
#include <iostream>

using QQTest::R;
using QQTest::TwoSamples;
using QQDensityTest = QQTest::QQWindowHarness;

namespace {

// The filled halves in drawing order, each as its vertices.
std::vector<std::vector<std::pair<double, double>>> Halves(const VectorPicture& picture)
{
    std::vector<std::vector<std::pair<double, double>>> halves;
    for (const Shape& shape : picture.Shapes)
        if (const auto* figure = std::get_if<FigureShape>(&shape)) {
            std::vector<std::pair<double, double>> vertices;
            for (const auto& segment : figure->Segments) vertices.emplace_back(segment.X1, segment.Y1);
            if (!figure->Segments.empty())
                vertices.emplace_back(figure->Segments.back().X2, figure->Segments.back().Y2);
            halves.push_back(std::move(vertices));
        }
    return halves;
}

std::vector<double> Range(int from, int to)
{
    std::vector<double> values;
    for (int v = from; v <= to; ++v) values.push_back(v);
    return values;
}

} // namespace

TEST_F(QQDensityTest, BandwidthGridAndHeightsOfTheHalves)
{
    Open(TwoSamples(Range(0, 10), Range(2, 8)));
    XAgainstY();
    ShowTab("Density");
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 1.00");
    EXPECT_FALSE(Reach().MsgText()->isVisible());
    // h = 1: lo = -3, hi = 13, step 1/16; the axis from -1 to 11 shows points 32 to 224,
    // at -1 and 11.
    EXPECT_EQ(Plot().Ymin, -1);
    EXPECT_EQ(Plot().Ymax, 11);
    const auto halves = Halves(Picture());
    ASSERT_EQ(halves.size(), 2u);
    for (const auto& half : halves) {
        ASSERT_EQ(half.size(), 224u - 32u + 1u + 2u);
        EXPECT_NEAR(half[1].second, PlotTest::CanvasY(Plot(), -1), 1e-9);
        EXPECT_NEAR(half[half.size() - 2].second, PlotTest::CanvasY(Plot(), 11), 1e-9);
    }
    const double cx = (Plot().Left + Plot().Right) / 2.0;
    EXPECT_DOUBLE_EQ(halves[0][0].first, cx + 2);
    EXPECT_DOUBLE_EQ(halves[1][0].first, cx - 2);
    double widest = 0;
    for (const auto& half : halves)
        for (const auto& vertex : half) widest = std::max(widest, std::fabs(vertex.first - cx));
    EXPECT_NEAR(widest, (Plot().Right - Plot().Left) / 2.0 - 1, 1e-9);
    PlotsTest::Choose(Reach().KernelMenu(), "Epanechnikov");
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 2.21");
}

TEST_F(QQDensityTest, DraggingSetsTheDivisorBetweenFourAndOneHundredFifty)
{
    Open(TwoSamples(Range(0, 10), Range(2, 8)));
    ShowTab("Density");
    QWidget* canvas = Reach().DensityCanvas();
    Mouse(canvas, QEvent::MouseButtonPress, 100, 200);
    Mouse(canvas, QEvent::MouseMove, 100, 150);
    EXPECT_EQ(Reach().Bandwidth(), 20);
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 0.500");
    Mouse(canvas, QEvent::MouseMove, 100, 250);
    EXPECT_EQ(Reach().Bandwidth(), 4);
    Mouse(canvas, QEvent::MouseMove, 100, -900);
    EXPECT_EQ(Reach().Bandwidth(), 150);
    Mouse(canvas, QEvent::MouseButtonRelease, 100, 203);
    EXPECT_NEAR(Reach().Bandwidth(), 9.4, 1e-12);
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 0.0667"); // not redrawn: still 150
}

TEST_F(QQDensityTest, HalvesAgreeWithRsDensityToAPercentOfThePeak)
{
    OpenFixture("toothgrowth.txt");
    ShowTab("Density");
    const std::string x = Reach().XMenu()->currentText().toStdString();
    const std::string y = Reach().YMenu()->currentText().toStdString();
    // The kernels are scaled to unit variance, as R's are: the bandwidth is R's bw.
    const std::pair<const char*, double> kernels[] = {{"gaussian", 1}, {"epanechnikov", 2.214}};
    for (const auto& [kernel, factor] : kernels) {
        SCOPED_TRACE(kernel);
        PlotsTest::Choose(Reach().KernelMenu(), std::string(kernel) == "gaussian" ? "Gaussian" : "Epanechnikov");
        const double range = 33.9 - 4.2, h = factor * range / 10, lo = 4.2 - 3 * h, step = (range + 6 * h) / 256;
        const auto halves = Halves(Picture());
        ASSERT_EQ(halves.size(), 2u);
        const double cx = (Plot().Left + Plot().Right) / 2.0;
        const std::string key = "tooth." + std::string(kernel) + ".";
        // Both halves weigh 30 / 30; scale both by the largest value of either, in R and here.
        double drawnPeak = 0, rPeak = 0;
        for (const auto& half : halves)
            for (const auto& vertex : half) drawnPeak = std::max(drawnPeak, std::fabs(vertex.first - cx) - 2);
        for (const std::string& level : {x, y})
            for (int k = 1; k <= 256; ++k) rPeak = std::max(rPeak, R()(key + level + "." + std::to_string(k)));
        for (int s = 0; s < 2; ++s) {
            const std::string level = s == 0 ? x : y;
            for (std::size_t v = 1; v + 1 < halves[s].size(); ++v) {
                const auto [px, py] = halves[s][v];
                const double height = PlotTest::DataY(Plot(), py);
                const int k = static_cast<int>(std::lround((height - lo) / step));
                const double drawn = (std::fabs(px - cx) - 2) / drawnPeak;
                EXPECT_NEAR(drawn, R()(key + level + "." + std::to_string(k)) / rPeak, 0.01) << level << " at " << k;
            }
        }
    }
}

TEST_F(QQDensityTest, AreasFollowTheSampleSizes)
{
    // Y is X's ten values; X holds them three times.
    std::vector<double> ten{1, 2, 2.5, 3, 4, 4.5, 6, 7, 7.5, 9}, thirty;
    for (int i = 0; i < 3; ++i) thirty.insert(thirty.end(), ten.begin(), ten.end());
    Open(TwoSamples(thirty, ten));
    XAgainstY();
    ShowTab("Density");
    const auto halves = Halves(Picture());
    ASSERT_EQ(halves.size(), 2u);
    const double cx = (Plot().Left + Plot().Right) / 2.0;
    double area[2] = {0, 0};
    for (int s = 0; s < 2; ++s)
        for (const auto& vertex : halves[s]) area[s] += std::fabs(vertex.first - cx) - 2;
    EXPECT_NEAR(area[1] / area[0], 1.0 / 3, 1e-9);
}

TEST_F(QQDensityTest, ColourLevelsStackFromTheLastDown)
{
    // C has three levels; no X value has level b.
    Open(QStringLiteral("V\tG\tC\n1\tx\ta\n2\tx\tc\n3\tx\ta\n4\ty\tb\n5\ty\ta\n6\ty\tc\n7\tx\tc\n8\ty\tb\n"));
    XAgainstY();
    ShowTab("Density");
    data->ColourBy(data->Model().VariableID(QStringLiteral("C")));
    const int c = data->Model().CategoricalID(QStringLiteral("C"));
    const int b = data->Model().GroupID(c, QStringLiteral("b"));
    std::vector<Colour> colours;
    for (const Shape& shape : Picture().Shapes)
        if (const auto* figure = std::get_if<FigureShape>(&shape)) {
            colours.push_back(figure->FillColour);
            EXPECT_EQ(figure->FillOpacity, 90);
        }
    const std::vector<Colour> expected{Numerics::GroupColour(3), Numerics::GroupColour(3), Numerics::GroupColour(2),
                                       Numerics::GroupColour(2), Numerics::GroupColour(1), Numerics::GroupColour(1)};
    EXPECT_EQ(colours, expected);
    // On X's side layer b equals the layer below it.
    const auto halves = Halves(Picture());
    ASSERT_EQ(halves.size(), 6u);
    const std::size_t layerB = 2 * static_cast<std::size_t>(3 - b);
    const std::size_t below = layerB + 2;
    if (b > 1) EXPECT_EQ(halves[layerB], halves[below]);
    EXPECT_TRUE(Reach().MsgText()->text().isEmpty());
    // A numeric colouring draws black halves and keeps its message hidden.
    data->ColourBy(data->Model().VariableID(QStringLiteral("V")));
    EXPECT_EQ(Reach().MsgText()->text(), "Density shading is not available");
    EXPECT_FALSE(Reach().MsgText()->isVisible());
    EXPECT_EQ(Halves(Picture()).size(), 2u);
}

// Coloured by a variable of more levels than a reader can tell apart, each half stacks the
// 50 most frequent levels apart and the rest as one grey layer, the plot says so above its
// frame, and the layers read the rows a few times, never once per colour level.
TEST_F(QQDensityTest, ManyColourLevelsStackTheMostFrequentApartAndTheRestInGrey)
{
    for (const QQTest::ManyLevels& c : QQTest::ManyLevelsCases()) {
        SCOPED_TRACE(c.Levels);
        Open(c.Text());
        XAgainstY();
        ShowTab("Density");
        const auto start = std::chrono::steady_clock::now();
        data->ColourBy(data->Model().VariableID(QStringLiteral("C")));
        const long long before = Extraction::WalkedRows.load();
        window->DrawPlot();
        ASSERT_TRUE(BesideWait::AllShown());
        EXPECT_LE(Extraction::WalkedRows.load() - before, 6LL * c.Rows);
        std::cout << c.Rows << " rows, " << c.Levels << " levels: coloured and drawn twice in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
        const int apart = Graphs::ListedLevels(c.Levels);
        const int layers = apart < c.Levels ? apart + 1 : apart;
        std::vector<Colour> expected; // from the top layer down, X's half then Y's
        for (int j = layers; j >= 1; --j)
            for (int side = 1; side <= 2; ++side) expected.push_back(j > apart ? Univariate::RestOfLevels : Numerics::GroupColour(j));
        std::vector<Colour> colours;
        for (const Shape& shape : Picture().Shapes)
            if (const auto* figure = std::get_if<FigureShape>(&shape)) colours.push_back(figure->FillColour);
        EXPECT_EQ(colours, expected);
        bool fits = false;
        EXPECT_EQ(PlotTest::NoteAbove(Plot(), fits), c.Note);
        EXPECT_TRUE(fits);
        // The note moves the frame down for the Density tab only.
        const int top = Plot().Top;
        ShowTab("Rank");
        EXPECT_EQ(Plot().Top, 10);
        ShowTab("Density");
        EXPECT_EQ(Plot().Top, top);
        window.reset();
        data.reset();
    }
}

TEST_F(QQDensityTest, BothSamplesEmptyDrawAxisCentreLineAndCaptionsOnly)
{
    Open(QStringLiteral("V\tG\n\tx\n\ty\n1\tz\n2\tz\n"));
    PlotsTest::Choose(Reach().XMenu(), "x");
    PlotsTest::Choose(Reach().YMenu(), "y");
    ShowTab("Density");
    EXPECT_TRUE(Halves(Picture()).empty());
    const double cx = (Plot().Left + Plot().Right) / 2.0;
    const auto lines = PlotsTest::Lines(Picture());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LineShape& l) { return l.X == cx && l.X2 == cx; }));
    const auto texts = PlotsTest::Texts(Picture());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "y"), texts.end());
}
