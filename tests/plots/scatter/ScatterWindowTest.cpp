// The bivariate plots window through the application: its controls, its curves as the plot
// records them, drags, clicks, keys and menu commands.
#include "ScatterWindowHarness.h"
#include "common/DataWindowAccess.h"

#include "model/Extraction.h"
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotTestDoubles.h"
#include "plots/common/RecordedShapes.h"
#include "plots/common/RefusalText.h"
#include "plots/scatter/JoinedPoints.h"
#include "plots/scatter/LeastSquaresCurves.h"

#include <QItemSelectionModel>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataSheetView.h"

using namespace ScatterTest;

namespace {

const char* const CurveItems[] = {"None", "Join Points", "LS Linear", "LS Quadratic", "LS Cubic", "LS Quartic",
                                  "LS Linear (0,0)", "Loess", "Mean", "Median", "Density", "Identity",
                                  "Power", "LS Power", "Exponential", "LS Exponential"};

bool FiniteLine(const LineShape& l)
{
    return std::isfinite(l.X) && std::isfinite(l.Y) && std::isfinite(l.X2) && std::isfinite(l.Y2);
}

} // namespace

TEST_F(ScatterWindowTest, OpensWithItsControls)
{
    OpenFixture("cars.txt");
    EXPECT_EQ(scatter->windowTitle().toStdString(), "Bivariate Plots");
    EXPECT_EQ(scatter->sizeHint(), QSize(460, 460));
    EXPECT_EQ(Reach().YVariableMenu()->currentText().toStdString(), "speed");
    EXPECT_EQ(Reach().XVariableMenu()->currentText().toStdString(), "dist");
    EXPECT_EQ(Reach().Curve()->count(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Reach().Curve()->itemText(i).toStdString(), CurveItems[i]);
    EXPECT_EQ(Reach().PlotPanel()->tabText(0).toStdString(), "Scatter");
    EXPECT_EQ(Reach().PlotPanel()->tabText(1).toStdString(), "Density");
    EXPECT_EQ(Plot().Vectors.Width, 420);
    EXPECT_EQ(Plot().Vectors.Height, 244);
    EXPECT_DOUBLE_EQ(Reach().XSlider(), 0.5);
    EXPECT_TRUE(Reach().UpdateDensity());
    // The points, recorded for selection.
    EXPECT_EQ(UBound(Plot().SObs), 50);
}

// "LS Linear" on cars: the equation and floor(width / 5) segments; Swap Axes exchanges the
// variables, not the transforms.
TEST_F(ScatterWindowTest, LeastSquaresLineAndSwapAxes)
{
    OpenFixture("cars.txt");
    Choose(Reach().YTransformMenu(), "Ln");
    ASSERT_TRUE(scatter->MenuAction(Command::EditSwapAxes));
    EXPECT_EQ(Reach().YVariableMenu()->currentText().toStdString(), "dist");
    EXPECT_EQ(Reach().XVariableMenu()->currentText().toStdString(), "speed");
    EXPECT_EQ(Reach().YTransformMenu()->currentText().toStdString(), "Ln");
    Choose(Reach().YTransformMenu(), "None");
    Choose(Reach().Curve(), "LS Linear");
    EXPECT_EQ(Alpha(), "-17.6+3.93 speed");
    // The line leaves the frame below at the left, where its first segments are clipped away.
    EXPECT_LE(static_cast<int>(Lines(80, Colours::Black).size()), Steps(5));
    Choose(Reach().XTransformMenu(), "Ln");
    EXPECT_EQ(Alpha(), "-80.8+46.5 Ln(speed)");
}

// Every Curve item: the controls it shows, its note and that whatever it draws is finite.
TEST_F(ScatterWindowTest, EveryCurveItem)
{
    OpenFixture("cars.txt");
    Show("dist", "speed");
    struct Case { const char* curve; const char* alpha; bool intervals, bandwidth; };
    const Case cases[] = {
        {"None", "", false, false},          {"Join Points", "", false, false},
        {"LS Linear", "-17.6+3.93 speed", true, false},  {"LS Quadratic", "", true, false},
        {"LS Cubic", "", true, false},        {"LS Quartic", "", true, false},
        {"LS Linear (0,0)", "2.91 speed", true, false},  {"Loess", "α = 0.55", false, false},
        {"Mean", "Bins = 6", false, false},   {"Median", "Bins = 6", false, false},
        {"Density", "Bins = 6", false, true}, {"Identity", "", false, false},
        {"Power", "", false, false},          {"LS Power", "0.482 speed^(1.60)", true, false},
        {"Exponential", "", false, false},    {"LS Exponential", "5.34 e^(0.121 speed)", true, false},
    };
    for (const Case& c : cases) {
        Choose(Reach().Curve(), c.curve);
        const std::string curve = c.curve;
        if (curve != "Power" && curve != "Exponential") {
            EXPECT_EQ(Alpha(), c.alpha) << curve;
        }
        EXPECT_EQ(Reach().IntervalsMenu()->isVisibleTo(scatter.get()), c.intervals) << c.curve;
        EXPECT_EQ(Reach().IntervalsText()->isVisibleTo(scatter.get()), c.intervals) << c.curve;
        EXPECT_EQ(Reach().BandwidthText()->isVisibleTo(scatter.get()), c.bandwidth) << c.curve;
        const auto lines = Lines(80);
        // The full Newton steps of "Exponential" do not settle on cars (nls does, from a
        // gentler start); the window says so and draws nothing.
        if (curve == "Exponential") {
            EXPECT_EQ(Alpha(), "Failed to converge");
        } else if (curve != "None") {
            EXPECT_FALSE(lines.empty()) << curve;
        }
        for (const LineShape& l : lines) EXPECT_TRUE(FiniteLine(l)) << c.curve;
    }
    // The direct fits on cars: their equations, or the failure.
    Choose(Reach().Curve(), "Power");
    EXPECT_TRUE(Alpha().find(" speed^(") != std::string::npos || Alpha() == "Failed to converge") << Alpha();
    Choose(Reach().Curve(), "Density");
    EXPECT_EQ(Reach().BandwidthText()->text().left(12).toStdString(), "Bandwidth = ");
    // Bins: 5 guide lines in the very light grey, one circle per non-empty bin (all six).
    Choose(Reach().Curve(), "Mean");
    const Colour guide = Graphs::VeryLight(Colours::Black);
    EXPECT_EQ(Lines(-1, guide).size(), 5u);
    EXPECT_EQ(Count<OvalShape>(), 50 + 6);
    EXPECT_EQ(Lines(80, Colours::Black).size(), 5u);
}

// A categorical colouring draws one curve per level in the level's colour, no equation.
TEST_F(ScatterWindowTest, OneCurvePerColourLevel)
{
    OpenFixture("mtcars.txt");
    Show("mpg", "wt", "LS Linear");
    EXPECT_EQ(Alpha(), "37.3-5.34 wt");
    data->ColourBy(data->Model().VariableID(QStringLiteral("am")));
    data->UpdateChildren();
    EXPECT_EQ(Alpha(), "");
    const ReferenceValues& r = ScatterTest::Reference();
    const PlotClass& plot = Plot();
    for (int level = 1; level <= 2; ++level) {
        const std::string name = data->Model().Group()[Arrays::At(data->Model().CategoricalID(QStringLiteral("am")))].Name[Arrays::At(level)].toStdString();
        const std::vector<double>& line = r.Raw("mtcars." + name + ".line");
        const auto lines = Lines(80, Numerics::GroupColour(level));
        ASSERT_FALSE(lines.empty()) << name;
        int checked = 0;
        for (const LineShape& l : lines) {
            if (l.Y <= plot.Top || l.Y >= plot.Bottom) continue; // a clipped end
            const double x = PlotTest::DataX(plot, l.X);
            EXPECT_NEAR(l.Y, PlotTest::CanvasY(plot, line[0] + line[1] * x), 1e-9) << name;
            ++checked;
        }
        EXPECT_GT(checked, 10) << name;
    }
    EXPECT_TRUE(Lines(80, Colours::Black).empty());
}

// Coloured by a variable of many levels, the curves of the levels read the rows a few times,
// never once per level; each level still gets its own line through its own points.
TEST_F(ScatterWindowTest, CurvesPerColourLevelReadTheRowsAFewTimesOnly)
{
    constexpr int kRows = 1200, kLevels = 400;
    QString text = QStringLiteral("x\ty\tc\n");
    for (int r = 1; r <= kRows; ++r)
        text += QStringLiteral("%1\t%2\tc%3\n").arg(r % 97).arg(r % 7 == 0 ? QStringLiteral("*") : QString::number(r % 31)).arg(r % kLevels);
    OpenText(text);
    Show("y", "x");
    data->ColourBy(data->Model().VariableID(QStringLiteral("c")));
    const long long before = Extraction::WalkedRows.load();
    Choose(Reach().Curve(), "LS Linear");
    EXPECT_LE(Extraction::WalkedRows.load() - before, 6LL * kRows);
    EXPECT_FALSE(Lines(80, Numerics::GroupColour(Graphs::MostListedLevels)).empty());
}

// Join Points coloured by a variable of more levels than the legend lists joins the points of
// the listed (most frequent) levels, each in its colour, and says so; up to the legend's
// count, every level is joined.
TEST_F(ScatterWindowTest, JoinPointsJoinsTheLegendsLevels)
{
    const int most = Graphs::MostListedLevels;
    for (const int levels : {most + 1, most + 3}) {
        // Levels 1 .. most three rows each, in row order on a rising x; the others two each
        // (so the most frequent are the first `most`, whatever their order among themselves).
        QString text = QStringLiteral("x\ty\tc\n");
        int x = 0;
        for (int k = 1; k <= levels; ++k)
            for (int r = 1; r <= (k <= most ? 3 : 2); ++r) {
                ++x;
                text += QStringLiteral("%1\t%2\tc%3\n").arg(x).arg((x * 7) % 11).arg(k);
            }
        OpenText(text);
        Show("y", "x");
        data->ColourBy(data->Model().VariableID(QStringLiteral("c")));
        Choose(Reach().Curve(), "Join Points");
        const bool capped = Graphs::ListedLevels(levels) < levels;
        for (int k = 1; k <= most; ++k) EXPECT_EQ(Lines(80, Numerics::GroupColour(k)).size(), 2u) << levels << " level " << k;
        EXPECT_EQ(Lines(80).size(), capped ? 2u * most : 2u * most + 1) << levels;
        const std::string note = "Joined: the 50 most frequent of " + std::to_string(levels) + " levels";
        const auto texts = PlotsTest::Texts(Plot().Vectors);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), note) != texts.end(), capped) << levels;
        if (capped) EXPECT_EQ(PlotsTest::SentenceOffTheWindow(Plot(), *Reach().ScatterCanvas(), *scatter, note), "") << levels;
        // The note inside the plot's frame.
        for (const Shape& shape : Plot().Vectors.Shapes) {
            const auto* t = std::get_if<TextShape>(&shape);
            if (!t || t->Text.toStdString() != note) continue;
            const double half = Plot().TextWidth(t->Text) / 2;
            EXPECT_GE(t->X - half, Plot().Left);
            EXPECT_LE(t->X + half, Plot().Right);
            EXPECT_GT(t->Y, Plot().Top);
            EXPECT_LT(t->Y, Plot().Bottom);
        }
    }
}

// Bands: confidence in the group colour, prediction and bootstrap in its very light shade,
// two limits per step (5 pixels, 10 for the bootstrap). Level b only widens the y range, so
// that nothing of level a's curve and bands is clipped; with one x it draws no curve.
TEST_F(ScatterWindowTest, Bands)
{
    QString text = QStringLiteral("x\ty\tg\n5\t-100\tb\n5\t100\tb\n");
    for (int i = 1; i <= 12; ++i) text += QStringLiteral("%1\t%2\ta\n").arg(i).arg(2 * i + (i % 3) - 1);
    OpenText(text);
    Show("y", "x", "LS Linear");
    data->ColourBy(data->Model().VariableID(QStringLiteral("g")));
    data->UpdateChildren();
    const Colour a = Numerics::GroupColour(1), light = Graphs::VeryLight(a);
    EXPECT_EQ(static_cast<int>(Lines(80, a).size()), Steps(5));
    Choose(Reach().IntervalsMenu(), "Confidence");
    EXPECT_EQ(static_cast<int>(Lines(80, a).size()), 3 * Steps(5));
    Choose(Reach().IntervalsMenu(), "Prediction");
    EXPECT_EQ(static_cast<int>(Lines(80, a).size()), Steps(5));
    EXPECT_EQ(static_cast<int>(Lines(80, light).size()), 2 * Steps(5));
    Choose(Reach().IntervalsMenu(), "Bootstrap");
    EXPECT_EQ(static_cast<int>(Lines(80, light).size()), 2 * Steps(10));
    EXPECT_EQ(Reach().BootstrapCurves().Coefficients.size(), 201u);
    Choose(Reach().Curve(), "LS Power");
    EXPECT_FALSE(Lines(80, light).empty());
    Choose(Reach().Curve(), "LS Quadratic");
    EXPECT_TRUE(Lines(80, light).empty()); // no bootstrap for the quadratic
    EXPECT_TRUE(Lines(80, Numerics::GroupColour(2)).empty());
}

// Faults: a curve or band never has a segment with a non-finite end; groups too small draw
// nothing; one pair disables the Curve popup.
TEST_F(ScatterWindowTest, DegenerateGroups)
{
    OpenText(QStringLiteral("x\ty\tg\n-2\t1\ta\n-1\t2\ta\n0\t0\ta\n1\t3\ta\n2\t5\ta\n3\t4\tb\n4\t8\tb\n5\t9\ta\n"));
    Show("y", "x");
    // The curves that draw (counted, so that the check of their segments cannot pass unseen).
    std::vector<std::string> drawn;
    for (const char* curve : {"Power", "LS Power", "Loess", "Exponential", "LS Exponential"}) {
        Choose(Reach().Curve(), curve);
        for (const char* band : {"None", "Confidence", "Prediction", "Bootstrap"}) {
            if (Reach().IntervalsMenu()->isVisibleTo(scatter.get())) Choose(Reach().IntervalsMenu(), band);
            const auto lines = Lines(80);
            if (!lines.empty()) drawn.push_back(std::string(curve) + " " + band);
            for (const LineShape& l : lines) EXPECT_TRUE(FiniteLine(l)) << curve << " " << band;
        }
    }
    // Every one of the five curves draws on these eight pairs, under each of the four band choices.
    EXPECT_EQ(drawn.size(), 20u);
    // Level b has two pairs: its line is drawn, its bands (no residual degree of freedom) not.
    data->ColourBy(data->Model().VariableID(QStringLiteral("g")));
    data->UpdateChildren();
    Choose(Reach().Curve(), "LS Linear");
    Choose(Reach().IntervalsMenu(), "None");
    const std::size_t line = Lines(80, Numerics::GroupColour(2)).size();
    EXPECT_GT(line, 0u);
    Choose(Reach().IntervalsMenu(), "Confidence");
    EXPECT_EQ(Lines(80, Numerics::GroupColour(2)).size(), line);
    EXPECT_GT(Lines(80, Numerics::GroupColour(1)).size(), 2 * line); // level a has its band
    Choose(Reach().Curve(), "LS Quadratic");
    EXPECT_TRUE(Lines(80, Numerics::GroupColour(2)).empty());
}

TEST_F(ScatterWindowTest, OnePairDisablesTheCurve)
{
    OpenText(QStringLiteral("x\ty\n1\t2\n*\t3\n"));
    Show("y", "x", "LS Linear");
    EXPECT_TRUE(Reach().ZeroXVariability());
    EXPECT_FALSE(Reach().Curve()->isEnabled());
    EXPECT_FALSE(Reach().IntervalsMenu()->isEnabled());
    EXPECT_TRUE(Lines(80).empty());
}

// All y zero: the direct fits converge with a = 0 and draw y = 0 with their equations.
TEST_F(ScatterWindowTest, DirectFitsOfZeroResponse)
{
    OpenText(QStringLiteral("x\ty\tz\n1\t0\t1\n2\t0\t2\n3\t0\t4\n"));
    Show("y", "x", "Power");
    EXPECT_EQ(Alpha(), "0 x^(8.00)");
    EXPECT_EQ(static_cast<int>(Lines(80).size()), Steps(5));
    Choose(Reach().Curve(), "Exponential");
    EXPECT_EQ(Alpha(), "0 e^(0 x)");
    // No pair with x > 0: the power fit fails.
    OpenText(QStringLiteral("x\ty\n-1\t1\n-2\t3\n-3\t2\n"));
    Show("y", "x", "Power");
    EXPECT_EQ(Alpha(), "Failed to converge");
}

// Drags: the sliders follow the press point only; 100 pixels per unit on the scatter canvas,
// 150 on the density canvas; a click selects the rows within Manhattan distance 4.
TEST_F(ScatterWindowTest, DragsAndClicks)
{
    OpenFixture("cars.txt");
    Show("dist", "speed", "Loess");
    ASSERT_TRUE(scatter->MouseDown(100, 100, false));
    scatter->ScatterMouseDrag(180, 100);
    EXPECT_DOUBLE_EQ(Reach().XSlider(), 1);
    EXPECT_EQ(Alpha(), "α = 1.00");
    scatter->ScatterMouseDrag(140, 60);
    EXPECT_DOUBLE_EQ(Reach().XSlider(), 0.9);
    EXPECT_DOUBLE_EQ(Reach().YSlider(), 0.1);
    scatter->ScatterMouseDrag(140, 0);
    EXPECT_DOUBLE_EQ(Reach().YSlider(), 0);
    scatter->ScatterMouseUp(140, 60);
    EXPECT_DOUBLE_EQ(Reach().XSlider(), 0.9);

    Reach().XSlider() = 0.5;
    ASSERT_TRUE(scatter->MouseDown(10, 10, false));
    scatter->DensityMouseDrag(90, 10);
    EXPECT_DOUBLE_EQ(Reach().XSlider(), 1);
    scatter->DensityMouseDrag(70, 10);
    EXPECT_DOUBLE_EQ(Reach().XSlider(), 0.9);
    scatter->DensityMouseUp(70, 10);

    // A contextual press moves nothing.
    const double before = Reach().XSlider();
    EXPECT_FALSE(scatter->MouseDown(0, 0, true));
    scatter->ScatterMouseDrag(90, 0);
    scatter->ScatterMouseUp(90, 0);
    EXPECT_EQ(Reach().XSlider(), before);

    // A click 2 + 2 pixels from the first point selects its row (and rows drawn there too).
    scatter->DrawScatterPlot();
    const int x = Plot().SX[1] + 2, y = Plot().SY[1] + 2;
    ASSERT_TRUE(scatter->MouseDown(x, y, false));
    scatter->ScatterMouseUp(x, y);
    std::vector<int> selected;
    for (const QModelIndex& index : data->DataBox()->selectionModel()->selectedRows()) selected.push_back(index.row() + 1);
    EXPECT_NE(std::find(selected.begin(), selected.end(), 1), selected.end());
    for (int row : selected) {
        const auto i = static_cast<std::size_t>(std::find(Plot().SObs.begin(), Plot().SObs.end(), row) - Plot().SObs.begin());
        EXPECT_LE(std::abs(Plot().SX[i] - x) + std::abs(Plot().SY[i] - y), 4) << row;
    }
    EXPECT_DOUBLE_EQ(Reach().XSlider(), before);
}

// Point-size keys on the Scatter tab; Ctrl with an arrow switches tabs on the Density tab only.
TEST_F(ScatterWindowTest, Keys)
{
    OpenFixture("cars.txt");
    scatter->Event_KeyDown(QStringLiteral("0"), Qt::Key_0, false);
    EXPECT_EQ(Plot().PointSize, 0);
    scatter->Event_KeyDown(QStringLiteral("-"), Qt::Key_Minus, false);
    EXPECT_EQ(Plot().PointSize, 0);
    scatter->Event_KeyDown(QStringLiteral("9"), Qt::Key_9, false);
    for (int i = 0; i < 4; ++i) scatter->Event_KeyDown(QStringLiteral("+"), Qt::Key_Plus, false);
    EXPECT_EQ(Plot().PointSize, 12);
    scatter->Event_KeyDown(QString(), Qt::Key_Right, true);
    EXPECT_EQ(Reach().PlotPanel()->currentIndex(), 0);
    Reach().PlotPanel()->setCurrentIndex(1);
    scatter->Event_KeyDown(QString(), Qt::Key_Right, true);
    EXPECT_EQ(Reach().PlotPanel()->currentIndex(), 0);
    Reach().PlotPanel()->setCurrentIndex(1);
    scatter->Event_KeyDown(QString(), Qt::Key_Left, true);
    EXPECT_EQ(Reach().PlotPanel()->currentIndex(), 0);
    Reach().PlotPanel()->setCurrentIndex(1);
    scatter->Event_KeyDown(QStringLiteral("3"), Qt::Key_3, false);
    EXPECT_EQ(Plot().PointSize, 12);
}

// A plot that cannot be made: the sentence, and no window is opened or registered.
TEST_F(ScatterWindowTest, PlotThatCannotBeMade)
{
    auto window = std::make_unique<DataWindow>();
    window->ImportData(QStringLiteral("x\ty\n1\t2\n2\t3\n"));
    data = ShowData(std::move(window));
    const auto check = ChildWindow::PlotCheck;
    ChildWindow::PlotCheck = [](const PlotClass*) { return false; };
    const int documents = Documents();
    app.Dispatch(QStringLiteral("VisualiseScatterplot"));
    ChildWindow::PlotCheck = check;
    ASSERT_FALSE(messages.Sentences.empty());
    EXPECT_EQ(messages.Sentences.front(), "Insufficient memory for scatter plot.");
    EXPECT_EQ(UBound(data->Children()), 0);
    EXPECT_EQ(Documents(), documents);
}

// Join Points follows the row order, doubling back; Identity is y = x across the frame.
TEST_F(ScatterWindowTest, JoinPointsInRowOrderAndIdentity)
{
    OpenText(QStringLiteral("x\ty\n1\t1\n3\t3\n2\t2\n4\t4\n"));
    Show("y", "x", "Join Points");
    const auto lines = Lines(80, Colours::Black);
    ASSERT_EQ(lines.size(), 3u);
    const PlotClass& plot = Plot();
    const double xs[] = {1, 3, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(lines[i].X, PlotTest::CanvasX(plot, xs[i]), 1e-9);
        EXPECT_NEAR(lines[i].X2, PlotTest::CanvasX(plot, xs[i + 1]), 1e-9);
    }
    Choose(Reach().Curve(), "Identity");
    ASSERT_EQ(Lines(80, Colours::Black).size(), 1u);
    EXPECT_NEAR(Lines(80, Colours::Black)[0].Y2, PlotTest::CanvasY(plot, 4), 1e-9);
}

// A line through many points is one shape however long; one that doubles back across the
// plot through more points than the bound gives way to the sentence, while the points stay.
TEST_F(ScatterWindowTest, JoinPointsOfManyRowsIsOneShapeOrPastTheBoundInRowOrderASentence)
{
    struct Case {
        const char* what;
        int rows;
        bool doublesBack;
        std::string sentence; // empty: the line is drawn
    };
    const int most = ScatterCurves::MostPointsJoinedBackAndForth;
    const std::vector<Case> cases = {
        {"rising, past the bound", most + 1, false, ""},
        {"doubling back, at the bound", most, true, ""},
        {"doubling back, past the bound", most + 1, true,
         "Too many points to join in row order: " + std::to_string(most + 1) + " (at most " + std::to_string(most) + ")."},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("x\ty\n");
        for (int i = 1; i <= c.rows; ++i) text += QStringLiteral("%1\t%2\n").arg(c.doublesBack ? (i * 7919) % c.rows : i).arg(i % 13);
        OpenText(text);
        Show("y", "x", "Join Points");
        const auto texts = PlotsTest::Texts(Plot().Vectors);
        const bool said = std::find(texts.begin(), texts.end(), c.sentence) != texts.end();
        EXPECT_EQ(said, !c.sentence.empty()) << c.what;
        if (said) EXPECT_EQ(PlotsTest::SentenceOffTheWindow(Plot(), *Reach().ScatterCanvas(), *scatter, c.sentence), "") << c.what;
        // Over the points, the sentence stands on a clear band drawn just before it.
        for (std::size_t k = 1; said && k < Plot().Vectors.Shapes.size(); ++k) {
            const auto* sentence = std::get_if<TextShape>(&Plot().Vectors.Shapes[k]);
            if (!sentence || sentence->Text.toStdString() != c.sentence) continue;
            const auto* band = std::get_if<RectShape>(&Plot().Vectors.Shapes[k - 1]);
            ASSERT_TRUE(band) << c.what;
            EXPECT_EQ(band->FillColour, Colours::White);
            EXPECT_EQ(band->FillOpacity, 100);
            EXPECT_LT(std::fabs(band->X - sentence->X), band->Width / 2);
            EXPECT_LT(std::fabs(band->Y - sentence->Y), band->Height / 2);
        }
        EXPECT_EQ(Lines(80, Colours::Black).size(), c.sentence.empty() ? static_cast<std::size_t>(c.rows - 1) : 0u) << c.what;
        EXPECT_LT(Plot().Vectors.Count(), 100) << c.what; // the points are a run, the line another
        EXPECT_EQ(Count<OvalShape>(), c.rows) << c.what;
        scatter.reset();
        data.reset();
    }
}

// Visualize > Bivariate Plots needs two continuous variables; Edit > Copy puts the picture on
// the clipboard, with Shift its Mathematica text; File > Save writes the picture.
TEST_F(ScatterWindowTest, MenuCommands)
{
    data = ShowData([] {
        auto window = std::make_unique<DataWindow>();
        window->ImportData(QStringLiteral("x\tg\n1\ta\n2\tb\n"));
        return window;
    }());
    EXPECT_FALSE(Enabled("VisualiseScatterplot"));
    data.reset();
    OpenFixture("cars.txt");
    EXPECT_TRUE(Enabled("VisualiseScatterplot"));
    Show("dist", "speed", "LS Linear");
    ASSERT_TRUE(scatter->MenuAction(Command::EditCopy));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    keys.Held.Shift = true;
    ASSERT_TRUE(scatter->MenuAction(Command::EditCopy));
    keys.Held.Shift = false;
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Show[Graphics[{")));
    const QString path = folder.filePath(QStringLiteral("scatter.png"));
    FixedPictureFile file(path);
    ASSERT_TRUE(scatter->MenuAction(Command::FileSave));
    EXPECT_EQ(file.Asked, 1);
    EXPECT_TRUE(QFile::exists(path));
}

// Values at the ends of the double range, and ties at one x with an outlier at the end: every
// curve, band and the Density tab draw without a fault and without a non-finite line.
TEST_F(ScatterWindowTest, HostileValues)
{
    struct Case {
        const char* text;
        std::size_t drawn; // curve and band choices that draw something
    };
    // At the ends of the double range only Join Points draws (every fit overflows); with ties
    // and an outlier all but None, LS Quartic (four x values) and Exponential draw: 13 curves.
    // Each draws under all four band choices.
    for (const Case& c : {Case{"x\ty\n1e308\t1\n-1e308\t2\n0\t-1e308\n5\t1e-308\n", 4},
                          Case{"x\ty\n1\t1\n1\t2\n1\t3\n2\t2\n2\t2\n3\t1\n3\t4\n1000\t-50\n", 13 * 4}}) {
        OpenText(QString::fromLatin1(c.text));
        Show("y", "x");
        // The curves and bands that draw (counted, so that the check of their segments cannot
        // pass unseen).
        std::vector<std::string> drawn;
        for (const char* curve : CurveItems) {
            Choose(Reach().Curve(), curve);
            for (const char* band : {"None", "Confidence", "Prediction", "Bootstrap"}) {
                Choose(Reach().IntervalsMenu(), band);
                const auto lines = Lines(80);
                if (!lines.empty()) drawn.push_back(std::string(curve) + " " + band);
                for (const LineShape& l : lines) EXPECT_TRUE(FiniteLine(l)) << curve << " " << band;
            }
        }
        EXPECT_EQ(drawn.size(), c.drawn) << c.text;
        Reach().PlotPanel()->setCurrentIndex(1);
        for (const char* show : {"Contours", "Both", "Density"}) Choose(Reach().DensityMenu(), show);
        scatter->DrawJointCI();
    }
}
