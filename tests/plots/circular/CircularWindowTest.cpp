// The circular plot window opened through Visualize > Circular Plot: its opening state, the
// frame (labels, blank plots, jitter), the mean direction against R, the rose histogram and the
// density as drawn, the drags, keys and clicks, and a plot that cannot be made.
#include "CircularHarness.h"

#include "data/DataSheetView.h"
#include "plot/Colours.h"

#include <QKeyEvent>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace CircularTest;
using CircularTest::Reference;

namespace {

constexpr double pi = std::numbers::pi;

// The largest distance from the centre among a figure's vertices.
double Reach(const FigureShape& figure, const Circular::Circle& c)
{
    double reach = 0;
    for (const FigureShape::Segment& s : figure.Segments)
        reach = std::max({reach, std::hypot(s.X1 - c.Cx, s.Y1 - c.Cy), std::hypot(s.X2 - c.Cx, s.Y2 - c.Cy)});
    return reach;
}

} // namespace

TEST_F(CircularWindowTest, OpensOnTheFirstVariable)
{
    Open(QStringLiteral("Observation\tx\n1\t90\n2\t180\n3\t270\n4\t0\n"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Circular Plot"));
    EXPECT_EQ(A().VariableMenu()->currentText(), QStringLiteral("x"));
    EXPECT_EQ(A().ModulusField()->text(), QStringLiteral("360"));
    EXPECT_EQ(A().ShowMenu()->currentText(), QStringLiteral("None"));
    EXPECT_EQ(A().KernelMenu()->currentText(), QStringLiteral("Gaussian"));
    EXPECT_FALSE(A().KernelMenu()->isVisibleTo(window.get()));
    EXPECT_EQ(A().XSlider(), 0.2);
    EXPECT_EQ(A().YSlider(), 0);
    EXPECT_EQ(Plot().PointSize, 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "90.0", "180", "270"}));
    // 90 at the right, 180 at the bottom, 270 at the left, 0 at the top, all on the circle.
    const Circular::Circle c = CircleNow();
    EXPECT_EQ(c.R, 0.45 * 380);
    const std::vector<Point> points = Points();
    ASSERT_EQ(points.size(), 4u);
    const double expected[4][2] = {{c.Cx + c.R, c.Cy}, {c.Cx, c.Cy + c.R}, {c.Cx - c.R, c.Cy}, {c.Cx, c.Cy - c.R}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].X, expected[i][0], 1e-12) << i;
        EXPECT_NEAR(points[i].Y, expected[i][1], 1e-12) << i;
    }
    Show("Density");
    EXPECT_TRUE(A().KernelMenu()->isVisibleTo(window.get()));
    Kernel("Cosine");
    Show("Histogram");
    EXPECT_FALSE(A().KernelText()->isVisibleTo(window.get()));
    Show("Density");
    EXPECT_EQ(A().KernelMenu()->currentText(), QStringLiteral("Cosine"));
}

TEST_F(CircularWindowTest, QuarterLabelsFollowTheModulus)
{
    Open(Column({"1", "2"}));
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"-360", {"0", "-90.0", "-180", "-270"}},
        {"1", {"0", "0.250", "0.500", "0.750"}},
        {"24", {"0", "6.00", "12.0", "18.0"}},
        {"1000", {"0", "250", "500", "750"}}};
    for (const auto& [modulus, labels] : cases) {
        Modulus(modulus);
        EXPECT_EQ(Texts(), labels) << modulus;
    }
}

// A modulus text that reads as no number, as 0 or as too large for a double: the blank
// picture, empty texts and nothing to click, whatever the summary.
TEST_F(CircularWindowTest, UnusableModulusGivesTheBlankPlot)
{
    Open(Column({"10", "20", "200"}));
    Show("Histogram");
    ASSERT_EQ(BinsText(), "Bins = 6");
    for (const char* modulus : {"abc", "", "0", "1e999", "-1e999"}) {
        Modulus(modulus);
        EXPECT_EQ(Picture().Count(), 1) << modulus; // the white background alone
        EXPECT_EQ(UBound(Plot().SX), 0) << modulus;
        EXPECT_EQ(BinsText(), "") << modulus;
        EXPECT_EQ(MsgText(), "") << modulus;
    }
    Modulus("360");
    EXPECT_EQ(Points().size(), 3u);
}

// A value whose angle is not finite is left out; the others are drawn.
TEST_F(CircularWindowTest, ValueWithoutFiniteAngleIsLeftOut)
{
    Open(Column({"1", "-1", "2"}));
    Modulus("1e308");
    EXPECT_EQ(Points().size(), 2u);
    EXPECT_EQ(Plot().SObs, (std::vector<int>{0, 1, 3}));
}

// Dragging down to YSlider 1 spreads the points over 0.875 R to 1.125 R, drifting at every
// redraw; back at 0 they lie on the circle.
TEST_F(CircularWindowTest, JitterBand)
{
    Platform::SequenceRandom random({0.01, 0.99, 0.5, 0.13, 0.87, 0.31, 0.66, 0.999, 0.0, 0.42});
    QString text = QStringLiteral("x\n");
    for (int i = 0; i < 40; ++i) text += QString::number(i * 9) + u'\n';
    Open(text);
    Drag(0, 100);
    ASSERT_EQ(A().YSlider(), 1);
    const double R = CircleNow().R;
    double widest = 0;
    for (int redraw = 0; redraw < 25; ++redraw) {
        window->DrawPlot();
        const std::vector<Point> points = Points();
        ASSERT_EQ(points.size(), 40u);
        for (const Point& p : points) {
            const double d = Distance(p);
            EXPECT_GE(d, 0.875 * R - 1e-9);
            EXPECT_LE(d, 1.125 * R + 1e-9);
            widest = std::max(widest, std::abs(d - R));
        }
    }
    EXPECT_GT(widest, 0.1 * R);
    Drag(0, -100);
    ASSERT_EQ(A().YSlider(), 0);
    ASSERT_EQ(Points().size(), 40u);
    for (const Point& p : Points()) EXPECT_NEAR(Distance(p), R, 1e-12);
}

TEST_F(CircularWindowTest, DirectionLengths)
{
    Open(Column({"40", "40", "40"}));
    Show("Direction");
    const Circular::Circle c = CircleNow();
    std::vector<LineShape> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].BorderColour, Colours::Black);
    EXPECT_NEAR(lines[0].X2, c.Cx + c.R * std::sin(40 * pi / 180), 1e-12);
    EXPECT_NEAR(lines[0].Y2, c.Cy - c.R * std::cos(40 * pi / 180), 1e-12);
    EXPECT_NEAR(std::hypot(lines[0].X2 - lines[0].X, lines[0].Y2 - lines[0].Y), c.R, 1e-12);

    Open(Column({"10", "190"}));
    Show("Direction");
    lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(std::hypot(lines[0].X2 - lines[0].X, lines[0].Y2 - lines[0].Y), 0, 1e-12);

    // Two levels, each half of the points at one angle: two lines of R/2 in the group colours.
    QString text = QStringLiteral("x\tg\n");
    for (int i = 0; i < 6; ++i) text += QStringLiteral("0\tA\n90\tB\n");
    Open(text);
    ColourBy(QStringLiteral("g"));
    Show("Direction");
    lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (int l = 0; l < 2; ++l) {
        EXPECT_EQ(lines[l].BorderColour, Numerics::GroupColour(l + 1));
        EXPECT_NEAR(std::hypot(lines[l].X2 - lines[l].X, lines[l].Y2 - lines[l].Y), c.R / 2, 1e-12);
    }
}

// The mean direction is R's atan2(sum(sin(th)), sum(cos(th))) clockwise from the top, its length
// R times the mean resultant length; by site, each line is R times the site's sums over all n.
TEST_F(CircularWindowTest, MeanDirectionAgreesWithR)
{
    for (const char* modulus : {"360", "-360"}) {
        const std::string name = std::string(modulus) == "360" ? "winds" : "winds.negative";
        Open(FixtureText("winds.txt"));
        Modulus(modulus);
        Show("Direction");
        const Circular::Circle c = CircleNow();
        std::vector<LineShape> lines = Lines();
        ASSERT_EQ(lines.size(), 1u);
        const double dx = (lines[0].X2 - c.Cx) / c.R;
        const double dy = (c.Cy - lines[0].Y2) / c.R;
        EXPECT_NEAR(std::atan2(dx, dy), Reference()(name + ".direction"), 1e-12) << name;
        EXPECT_NEAR(std::hypot(dx, dy), Reference()(name + ".rbar"), 1e-13) << name;

        ColourBy(QStringLiteral("Site"));
        const int g = data->Model().CategoricalID(QStringLiteral("Site"));
        lines = Lines();
        ASSERT_EQ(static_cast<int>(lines.size()), data->Model().Groups()[g]);
        const double n = Reference()(name + ".n");
        for (int l = 1; l <= data->Model().Groups()[g]; ++l) {
            const std::string level = name + ".level." + data->Model().Group()[g].Name[l].toStdString();
            EXPECT_NEAR((lines[l - 1].X2 - c.Cx) / c.R, Reference()(level + ".S") / n, 1e-13) << level;
            EXPECT_NEAR((c.Cy - lines[l - 1].Y2) / c.R, Reference()(level + ".C") / n, 1e-13) << level;
        }
    }
}

// The plain rose: "Bins = 6" with 24-point outlines; one sector (XSlider 0) is a ring of 84
// points; the fullest sector reaches 0.95 R; empty sectors are arcs on the centre ring.
TEST_F(CircularWindowTest, RoseHistogram)
{
    Open(Column({"10", "20", "30", "100"}));
    Show("Histogram");
    EXPECT_EQ(BinsText(), "Bins = 6");
    const Circular::Circle c = CircleNow();
    std::vector<FigureShape> figures = Figures();
    ASSERT_EQ(figures.size(), 6u);
    for (const FigureShape& f : figures) {
        EXPECT_EQ(f.Segments.size(), 23u);
        EXPECT_EQ(f.FillColour, Colours::Black);
        EXPECT_EQ(f.FillOpacity, 90);
    }
    EXPECT_NEAR(Reach(figures[0], c), 0.95 * c.R, 1e-9);
    EXPECT_NEAR(Reach(figures[1], c), (0.05 + 0.9 / 3) * c.R, 1e-9);
    EXPECT_NEAR(Reach(figures[2], c), 0.05 * c.R, 1e-9);
    Drag(-20, 0);
    EXPECT_EQ(BinsText(), "Bins = 1");
    figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].Segments.size(), 83u);
    Show("Direction");
    EXPECT_EQ(BinsText(), "");
    EXPECT_TRUE(Figures().empty());
}

// Under categorical colouring a sector with 3 values of level 1 and 1 of level 2, half as full
// as the fullest, stacks level 1 up to sqrt(3/4) / 2 = 0.433 and level 2 on to 0.5.
TEST_F(CircularWindowTest, StackedRose)
{
    QString text = QStringLiteral("x\tg\n10\tA\n10\tA\n10\tA\n10\tB\n");
    for (int i = 0; i < 8; ++i) text += QStringLiteral("100\tA\n");
    Open(text);
    ColourBy(QStringLiteral("g"));
    Show("Histogram");
    const Circular::Circle c = CircleNow();
    const std::vector<FigureShape> figures = Figures();
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].FillColour, Numerics::GroupColour(1));
    EXPECT_NEAR(Reach(figures[0], c), (0.05 + 0.9 * std::sqrt(0.75) * 0.5) * c.R, 1e-9);
    EXPECT_NEAR(Reach(figures[0], c) / c.R, 0.05 + 0.9 * 0.433, 1e-3);
    EXPECT_EQ(figures[1].FillColour, Numerics::GroupColour(2));
    EXPECT_NEAR(Reach(figures[1], c), (0.05 + 0.9 * 0.5) * c.R, 1e-9);
    EXPECT_EQ(figures[2].FillColour, Numerics::GroupColour(1));
    EXPECT_NEAR(Reach(figures[2], c), 0.95 * c.R, 1e-9);
}

// Under numeric colouring a sector is filled in the shade of its values' mean fraction; a
// sector none of whose values has a colour value is filled blue.
TEST_F(CircularWindowTest, ShadedRose)
{
    Open(QStringLiteral("x\ts\n10\t0\n20\t1\n30\t0\n100\t\n110\t\n"));
    ColourBy(QStringLiteral("s"));
    Show("Histogram");
    const std::vector<FigureShape> figures = Figures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].FillColour, Graphs::ShadeColour(1.0 / 3));
    EXPECT_EQ(figures[1].FillColour, (Colour{0, 0, 255}));
}

// A value just below a multiple of the modulus has the angle of a full turn: it counts in the
// first sector and in the density, and nothing runs past an array.
TEST_F(CircularWindowTest, FullTurnAngle)
{
    Open(Column({"-1e-14", "-1e-14", "100"}));
    Show("Histogram");
    const Circular::Circle c = CircleNow();
    const std::vector<FigureShape> figures = Figures();
    ASSERT_EQ(figures.size(), 6u);
    EXPECT_NEAR(Reach(figures[0], c), 0.95 * c.R, 1e-9);
    Show("Density");
    ASSERT_EQ(Figures().size(), 1u);
    EXPECT_EQ(Points().size(), 3u);
}

TEST_F(CircularWindowTest, BandwidthTexts)
{
    Open(Column({"10", "20", "200"}));
    Show("Density");
    EXPECT_EQ(BinsText(), "Bandwidth = 0.262");
    const std::vector<std::tuple<const char*, double, const char*>> cases = {
        {"Gaussian", 0, "Bandwidth = 1.26"},        {"Gaussian", 1, "Bandwidth = 0.0628"},
        {"Uniform", 0.2, "Bandwidth = 0.456"},      {"Epanechnikov", 0.2, "Bandwidth = 0.580"},
        {"Cosine", 0.2, "Bandwidth = 0.596"}};
    for (const auto& [kernel, xSlider, text] : cases) {
        A().XSlider() = xSlider;
        Kernel(kernel);
        window->DrawPlot();
        EXPECT_EQ(BinsText(), text) << kernel << " " << xSlider;
        EXPECT_EQ(MsgText(), "");
    }
    Modulus("24");
    EXPECT_EQ(BinsText(), "Bandwidth = 0.596");
}

// The density region: from the centre ring to the circle at the largest density, black
// without colouring; one black region and the message under numeric colouring; one region per
// level in its colour under categorical colouring, and none when no value has a level.
TEST_F(CircularWindowTest, DensityRegions)
{
    Open(QStringLiteral("x\ts\tg\n10\t1\tA\n20\t2\tA\n200\t3\tB\n"));
    Show("Density");
    const Circular::Circle c = CircleNow();
    std::vector<FigureShape> figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].Segments.size(), 128u);
    EXPECT_EQ(figures[0].FillColour, Colours::Black);
    EXPECT_EQ(figures[0].FillOpacity, 90);
    EXPECT_NEAR(Reach(figures[0], c), c.R, 1e-9);
    ColourBy(QStringLiteral("s"));
    EXPECT_EQ(MsgText(), "Density shading is not available");
    figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].FillColour, Colours::Black);
    ColourBy(QStringLiteral("g"));
    EXPECT_EQ(MsgText(), "");
    figures = Figures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].FillColour, Numerics::GroupColour(1));
    EXPECT_EQ(figures[1].FillColour, Numerics::GroupColour(2));

    Open(QStringLiteral("x\tg\n10\t\n20\t\n\tA\n"));
    ColourBy(QStringLiteral("g"));
    Show("Density");
    EXPECT_EQ(BinsText(), "Bandwidth = 0.262");
    EXPECT_TRUE(Figures().empty());
    EXPECT_EQ(Points().size(), 2u);
}

// A press and drag moves both sliders from their values at the press, 100 pixels to the whole
// range, clamped; a release elsewhere sets them without a redraw; a release on the press pixel
// restores them and selects the rows of the points within Manhattan distance 4.
TEST_F(CircularWindowTest, DragsAndClicks)
{
    Open(Column({"90", "0", "180"}));
    window->PlotCanvas_MouseDown(50, 50);
    window->PlotCanvas_MouseDrag(80, 50);
    EXPECT_DOUBLE_EQ(A().XSlider(), 0.5);
    window->PlotCanvas_MouseDrag(140, 30);
    EXPECT_EQ(A().XSlider(), 1);
    EXPECT_EQ(A().YSlider(), 0);
    window->PlotCanvas_MouseDrag(25, 60);
    EXPECT_EQ(A().XSlider(), 0);
    EXPECT_DOUBLE_EQ(A().YSlider(), 0.1);
    const int shapes = Picture().Count();
    const double firstX = Points()[0].X;
    window->PlotCanvas_MouseUp(90, 50);
    EXPECT_DOUBLE_EQ(A().XSlider(), 0.6);
    EXPECT_EQ(A().YSlider(), 0);
    EXPECT_EQ(Picture().Count(), shapes);
    EXPECT_EQ(Points()[0].X, firstX);

    // A click beside the point of 90 (row 1), at the right of the circle.
    const Circular::Circle c = CircleNow();
    const int x = static_cast<int>(std::lround(c.Cx + c.R)) + 2;
    const int y = static_cast<int>(std::lround(c.Cy)) + 2;
    window->PlotCanvas_MouseDown(x, y);
    window->PlotCanvas_MouseDrag(x + 40, y);
    window->PlotCanvas_MouseUp(x, y);
    EXPECT_DOUBLE_EQ(A().XSlider(), 0.6);
    std::vector<int> selected;
    for (const QModelIndex& index : data->DataBox()->selectionModel()->selectedRows()) selected.push_back(index.row() + 1);
    EXPECT_EQ(selected, std::vector<int>{1});
}

// Digits set the point size, "+" and "-" step it within 0 to 12; a key without text (a
// modifier alone) and a letter change nothing and draw nothing.
TEST_F(CircularWindowTest, PointSizeKeys)
{
    Open(Column({"90", "0", "180"}));
    Drag(0, 100); // jitter, so that every redraw moves the points
    auto press = [&](Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window.get(), &event);
    };
    const std::vector<Point> before = Points();
    press(Qt::Key_Shift, QString());
    press(Qt::Key_A, QStringLiteral("a"));
    const std::vector<Point> after = Points();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].Y, before[i].Y) << i;
    EXPECT_EQ(Plot().PointSize, 3);
    press(Qt::Key_9, QStringLiteral("9"));
    EXPECT_EQ(Plot().PointSize, 9);
    EXPECT_EQ(Points().size(), 3u);
    for (int i = 0; i < 5; ++i) press(Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(Plot().PointSize, 12);
    press(Qt::Key_0, QStringLiteral("0"));
    press(Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(Plot().PointSize, 0);
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("5")));
    EXPECT_EQ(Plot().PointSize, 5);
}

TEST_F(CircularWindowTest, MenuItemsAndCopy)
{
    Open(Column({"90", "0"}));
    EXPECT_EQ(MenuItemsEnabled(), (std::vector<std::string>{"FileClose+", "EditCopy+", "FileSave+"}));
}

// A plot that cannot be made: the sentence, and no window is opened or registered, so nothing
// draws through it.
TEST_F(CircularWindowTest, PlotThatCannotBeMade)
{
    auto table = std::make_unique<DataWindow>();
    table->ImportData(Column({"1", "2"}));
    data = ShowData(std::move(table));
    const auto check = ChildWindow::PlotCheck;
    ChildWindow::PlotCheck = [](const PlotClass*) { return false; };
    const int documents = Documents();
    app.Dispatch(QStringLiteral("VisualiseCircularPlot"));
    ChildWindow::PlotCheck = check;
    ASSERT_FALSE(messages.Sentences.empty());
    EXPECT_EQ(messages.Sentences.front(), "Insufficient memory for circular plot.");
    EXPECT_EQ(UBound(data->Children()), 0);
    EXPECT_EQ(Documents(), documents);
}
