// The Curve page: Andrews curves checked against R on iris, parallel coordinates and
// repeated-measures curves on small tables whose pixels are worked out by hand, all read
// from the plot's recorded shapes; and the cleared plot where there is nothing to draw.
#include "StarPagesHarness.h"
#include "plots/common/RefusalText.h"
#include "common/DrawnText.h"

#include "plot/Colours.h"
#include "plots/star/CurvePlots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

using StarPagesTest::At;
using StarPagesTest::kIrisVariables;
using StarPagesTest::R;
using StarPagesTest::StarPageTest;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double kPixel = 1e-10; // pixels from data values agreeing to about 1e-13

bool HasText(const PlotClass& plot, const char* text)
{
    const auto texts = PlotsTest::Texts(plot.Vectors);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class StarCurveTest : public StarPageTest {
protected:
    // The observation-coloured segments of each sheet row, in drawing order.
    std::map<int, std::vector<LineShape>> LinesByRow() const
    {
        std::map<int, std::vector<LineShape>> rows;
        for (const LineShape& line : ObservationLines()) rows[line.BorderColour.Blue].push_back(line);
        return rows;
    }
    double CanvasX(double x) const { return PlotTest::CanvasX(*plot, x); }
    double CanvasY(double y) const { return PlotTest::CanvasY(*plot, y); }
    // One segment from (x1, y1) to (x2, y2) in data units.
    void ExpectSegment(const LineShape& line, double x1, double y1, double x2, double y2, const std::string& what) const
    {
        EXPECT_NEAR(line.X, CanvasX(x1), kPixel) << what;
        EXPECT_NEAR(line.Y, CanvasY(y1), kPixel) << what;
        EXPECT_NEAR(line.X2, CanvasX(x2), kPixel) << what;
        EXPECT_NEAR(line.Y2, CanvasY(y2), kPixel) << what;
    }
};

// ---- Andrews curves ----

TEST_F(StarCurveTest, AndrewsCurvesOfIrisAgreeWithR)
{
    Load(PlotTest::FixtureText("analyses/iris.txt"), kIrisVariables);
    plot->Opacity = 35; // left by another page
    Multivariate::DrawCurvePlot(*plot, *data, star);
    EXPECT_EQ(plot->Bottom, 370 - 45);
    EXPECT_EQ(plot->Xmin, -Pi);
    EXPECT_EQ(plot->Xmax, Pi);
    EXPECT_NEAR(plot->Ymax, R()("andrews.top"), 1e-13);
    EXPECT_NEAR(plot->Ymin, R()("andrews.bottom"), 1e-13);
    EXPECT_TRUE(HasText(*plot, "Function"));
    EXPECT_TRUE(HasText(*plot, "t"));
    EXPECT_TRUE(plot->SObs.size() == 1) << "curves are not clickable";

    const auto rows = LinesByRow();
    ASSERT_EQ(rows.size(), 150u);
    for (int row : {1, 42, 118, 150}) {
        const std::vector<LineShape>& lines = rows.at(row);
        ASSERT_EQ(lines.size(), 40u) << row;
        EXPECT_EQ(lines.front().BorderOpacity, 100) << row;
        auto f = [row](int j) { return R()("andrews." + std::to_string(row) + "." + std::to_string(j)); };
        auto t = [](int j) { return j * Pi / 20 - Pi; };
        for (int j = 0; j < 40; ++j)
            ExpectSegment(lines[At(j)], t(j), f(j), t(j + 1), f(j + 1), "row " + std::to_string(row) + " j " + std::to_string(j));
        // Every term repeats with period 2 pi.
        EXPECT_NEAR(lines.front().Y, lines.back().Y2, kPixel) << row;
    }
    // The zero line lies across the whole plot, very light grey.
    int zeroLines = 0;
    for (const LineShape& line : PlotsTest::Lines(plot->Vectors))
        if (line.BorderColour == Colour{153, 153, 153}) {
            ++zeroLines;
            EXPECT_NEAR(line.X, plot->Left, 1e-9);
            EXPECT_NEAR(line.X2, plot->Right, 1e-9);
            EXPECT_NEAR(line.Y, CanvasY(0), kPixel);
            EXPECT_NEAR(line.Y2, CanvasY(0), kPixel);
            EXPECT_EQ(line.BorderOpacity, 100);
        }
    EXPECT_EQ(zeroLines, 1);
}

TEST_F(StarCurveTest, AndrewsCurvesLeaveOutIncompleteRows)
{
    Load(PlotTest::FixtureText("plots/starpages/iris-missing.txt"), kIrisVariables);
    Multivariate::DrawCurvePlot(*plot, *data, star);
    const auto rows = LinesByRow();
    EXPECT_EQ(rows.size(), 144u);
    for (int row : {3, 41, 42, 77, 120, 150}) EXPECT_EQ(rows.count(row), 0u) << row;
    EXPECT_EQ(rows.at(1).size(), 40u);
}

// One plotted variable from 990 to 1010: level curves at y/sqrt(2), about 700 to 714, under
// a range whose top stays at the smallest minimum, 990; 0 lies outside, so no zero line. A
// ticked constant variable adds no term.
TEST_F(StarCurveTest, AndrewsRangeStartsFromTheVariablesRanges)
{
    Load(QStringLiteral("y\tc\n990\t5\n1000\t5\n1010\t5\n"), {"y", "c"});
    ASSERT_EQ(star.Cts, 1);
    Multivariate::DrawCurvePlot(*plot, *data, star);
    EXPECT_EQ(plot->Ymax, 990);
    EXPECT_DOUBLE_EQ(plot->Ymin, 990 / std::numbers::sqrt2);
    for (const auto& [row, lines] : LinesByRow()) {
        ASSERT_EQ(lines.size(), 40u);
        const double level = CanvasY((980 + 10 * row) / std::numbers::sqrt2);
        for (const LineShape& line : lines) {
            EXPECT_NEAR(line.Y, level, kPixel);
            EXPECT_NEAR(line.Y2, level, kPixel);
        }
    }
    for (const LineShape& line : PlotsTest::Lines(plot->Vectors))
        EXPECT_NE(line.BorderColour, (Colour{153, 153, 153}));
}

// ---- Parallel coordinates ----

// Three variables on lines at the top, middle and bottom edges; row 1 at every minimum,
// row 2 at every maximum, row 3 halfway, a quarter and a quarter along.
TEST_F(StarCurveTest, ParallelLinesCrossEachAxisAtTheValuesPlaceInItsRange)
{
    Load(QStringLiteral("a\tLonger name\tmid\n1\t10\t0\n3\t30\t1\n2\t15\t0.25\n"), {"a", "Longer name", "mid"});
    plot->Opacity = 100;
    Multivariate::DrawParallelPlot(*plot, *data, star);
    // The widest name's width in the font it is drawn in, rounded up so that it is drawn
    // whole, and 10 pixels.
    const std::vector<TextShape> texts = PlotTest::ShapesOf<TextShape>(*plot);
    const auto named = std::ranges::find(texts, QStringLiteral("Longer name"), &TextShape::Text);
    ASSERT_NE(named, texts.end());
    const int left = static_cast<int>(std::ceil(QFontMetricsF(DrawnText::FontOf(*named)).horizontalAdvance(QStringLiteral("Longer name")))) + 10;
    EXPECT_GT(left, 20);
    EXPECT_EQ(plot->Left, left);
    EXPECT_EQ(plot->Top, 10);
    EXPECT_EQ(plot->Bottom, 360);
    EXPECT_EQ(plot->Right, 360);
    const double right = 360, width = right - left;
    const double y[] = {0, 10, 185, 360};

    std::vector<LineShape> axes;
    for (const LineShape& line : PlotsTest::Lines(plot->Vectors))
        if (line.BorderColour == (Colour{102, 102, 102})) axes.push_back(line);
    ASSERT_EQ(axes.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(axes[At(k - 1)].X, left);
        EXPECT_EQ(axes[At(k - 1)].X2, right);
        EXPECT_EQ(axes[At(k - 1)].Y, y[k]);
        EXPECT_EQ(axes[At(k - 1)].Y2, y[k]);
    }
    for (const char* name : {"a", "Longer name", "mid"}) {
        const auto texts = PlotTest::ShapesOf<TextShape>(*plot);
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextShape& s) { return s.Text == name; });
        ASSERT_NE(it, texts.end()) << name;
        EXPECT_EQ(it->Font, "SmallSystem") << name;
        EXPECT_NEAR(it->X + DrawnText::Advance(*it) / 2, left - 5, 1e-9) << name;
    }
    EXPECT_EQ(plot->ShapeTextFont, "System");
    EXPECT_EQ(plot->Opacity, 100);

    const auto rows = LinesByRow();
    ASSERT_EQ(rows.size(), 3u);
    const std::map<int, std::vector<double>> along = {{1, {0, 0, 0}}, {2, {1, 1, 1}}, {3, {0.5, 0.25, 0.25}}};
    for (const auto& [row, fractions] : along) {
        const std::vector<LineShape>& lines = rows.at(row);
        ASSERT_EQ(lines.size(), 2u) << row;
        for (int k = 1; k <= 2; ++k) {
            const LineShape& line = lines[At(k - 1)];
            EXPECT_NEAR(line.X, left + width * fractions[At(k - 1)], 1e-12) << row;
            EXPECT_EQ(line.Y, y[k]) << row;
            EXPECT_NEAR(line.X2, left + width * fractions[At(k)], 1e-12) << row;
            EXPECT_EQ(line.Y2, y[k + 1]) << row;
            EXPECT_EQ(line.BorderOpacity, 70) << row;
        }
    }
}

TEST_F(StarCurveTest, ParallelTwoVariablesJoinTheTopAndBottomEdgesAndSkipIncompleteRows)
{
    Load(QStringLiteral("u\tv\n0\t4\n2\t*\n1\t0\n"), {"u", "v"});
    Multivariate::DrawParallelPlot(*plot, *data, star);
    const auto rows = LinesByRow();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.count(2), 0u);
    const double width = plot->Right - plot->Left;
    const LineShape& first = rows.at(1).at(0);
    EXPECT_EQ(first.X, plot->Left);
    EXPECT_EQ(first.Y, 10);
    EXPECT_EQ(first.X2, plot->Right);
    EXPECT_EQ(first.Y2, 360);
    const LineShape& third = rows.at(3).at(0);
    EXPECT_EQ(third.X, plot->Left + width / 2);
    EXPECT_EQ(third.X2, plot->Left);
}

// ---- Repeated-measures curves ----

TEST_F(StarCurveTest, RepeatedCurvesRunThroughTheValuesAtTheTimesTheNamesEndWith)
{
    Load(QStringLiteral("Weight 1\tWeight 2\tWeight 4\n60\t62\t65\n70\t68\t75\n"), {"Weight 1", "Weight 2", "Weight 4"});
    plot->Opacity = 35; // left by another page
    Multivariate::DrawRepeatedPlot(*plot, *data, star);
    EXPECT_EQ(plot->Bottom, 325);
    EXPECT_EQ(plot->Xmin, 1);
    EXPECT_EQ(plot->Xmax, 4);
    EXPECT_EQ(plot->Ymin, 60);
    EXPECT_EQ(plot->Ymax, 75);
    EXPECT_TRUE(HasText(*plot, "Weight"));
    EXPECT_TRUE(HasText(*plot, "Time"));
    const auto rows = LinesByRow();
    ASSERT_EQ(rows.size(), 2u);
    ExpectSegment(rows.at(1).at(0), 1, 60, 2, 62, "row 1");
    ExpectSegment(rows.at(1).at(1), 2, 62, 4, 65, "row 1");
    ExpectSegment(rows.at(2).at(0), 1, 70, 2, 68, "row 2");
    ExpectSegment(rows.at(2).at(1), 2, 68, 4, 75, "row 2");
    EXPECT_EQ(rows.at(1).at(0).BorderOpacity, 100);
    EXPECT_EQ(plot->SObs.size(), 1u);
}

// Times and stems from the names: the number the last field begins with (0 for none, or for
// one too large for a double), the name without that field as the axis title.
TEST_F(StarCurveTest, RepeatedTimesAndTitleComeFromTheNames)
{
    struct Case {
        QStringList Names;
        double Xmin, Xmax;
        const char* Title;
    };
    const std::vector<Case> cases = {
        {{"Score 3", "Score 1"}, 1, 3, "Score"},               // ticked out of time order
        {{"Blood pressure 3", "Blood pressure 5"}, 3, 5, "Blood pressure"},
        {{"T 2.5h", "T -3"}, -3, 2.5, "T"},
        {{"Dose 1e999", "Dose 2"}, 0, 2, "Dose"},
        {{"x", "y"}, -0.1, 0.1, "x"},                            // no number: time 0, widened
        {{"a  7", "b 7"}, 6.3, 7.7, "a "},                      // empty middle field; equal times
    };
    for (const Case& c : cases) {
        Load(QStringLiteral("p\tq\n1\t2\n3\t5\n"), {"p", "q"});
        star.VariableName = {QString(), c.Names[0], c.Names[1]};
        Multivariate::DrawRepeatedPlot(*plot, *data, star);
        EXPECT_DOUBLE_EQ(plot->Xmin, c.Xmin) << c.Title;
        EXPECT_DOUBLE_EQ(plot->Xmax, c.Xmax) << c.Title;
        EXPECT_TRUE(HasText(*plot, c.Title)) << c.Title;
        EXPECT_EQ(LinesByRow().size(), 2u) << c.Title;
    }
    // Vertices follow ticking order: the line doubles back from time 3 to time 1.
    Load(QStringLiteral("Score 3\tScore 1\n1\t2\n3\t5\n"), {"Score 3", "Score 1"});
    Multivariate::DrawRepeatedPlot(*plot, *data, star);
    ExpectSegment(LinesByRow().at(1).at(0), 3, 1, 1, 2, "doubling back");
}

// ---- Nothing to draw ----

TEST_F(StarCurveTest, EveryCurveDrawingClearsWhenThereIsNothingToDraw)
{
    using Draw = void (*)(PlotClass&, const DataModel&, const StarFields&);
    struct Case {
        const char* Name;
        Draw Routine;
        QString Table;
        QStringList Ticked;
    };
    const QString one = QStringLiteral("a\tb\n1\t5\n2\t5\n");
    const QString none = QStringLiteral("a\tb\n1\t*\n2\t*\n*\t3\n*\t4\n");
    const std::vector<Case> cases = {
        {"Andrews, nothing ticked", Multivariate::DrawCurvePlot, one, {}},
        {"Andrews, no complete row", Multivariate::DrawCurvePlot, none, {"a", "b"}},
        {"parallel, one plotted variable", Multivariate::DrawParallelPlot, one, {"a", "b"}},
        {"parallel, no complete row", Multivariate::DrawParallelPlot, none, {"a", "b"}},
        {"repeated, one plotted variable", Multivariate::DrawRepeatedPlot, one, {"a", "b"}},
        {"repeated, no complete row", Multivariate::DrawRepeatedPlot, none, {"a", "b"}},
    };
    for (const Case& c : cases) {
        Load(c.Table, c.Ticked);
        c.Routine(*plot, *data, star);
        EXPECT_TRUE(Cleared()) << c.Name;
    }
    // A state left from a larger sheet is not read past the data.
    Load(QStringLiteral("a\tb\n1\t5\n2\t6\n"), {"a", "b"});
    star.P.push_back(3);
    for (Draw routine : {Multivariate::DrawCurvePlot, Multivariate::DrawParallelPlot, Multivariate::DrawRepeatedPlot}) {
        routine(*plot, *data, star);
        EXPECT_TRUE(Cleared());
    }
}

// Past the lines a curve page draws the curves give way to a sentence naming the observations
// and the most that page draws of them; at the bound every curve is drawn.
TEST_F(StarCurveTest, CurvesPastTheLineBoundGiveWayToASentence)
{
    using Draw = void (*)(PlotClass&, const DataModel&, const StarFields&);
    struct Case {
        const char* what;
        Draw draw;
        int variables;
        int linesEach;
    };
    const std::vector<Case> cases = {
        {"Andrews", Multivariate::DrawCurvePlot, 2, 40},
        {"parallel", Multivariate::DrawParallelPlot, 11, 10},
        {"repeated", Multivariate::DrawRepeatedPlot, 11, 10},
    };
    for (const Case& c : cases) {
        const int most = static_cast<int>(Multivariate::MostCurveLines / c.linesEach);
        for (const int rows : {most, most + 1}) {
            QStringList names;
            QString table;
            for (int k = 1; k <= c.variables; ++k) names << QStringLiteral("V %1").arg(k);
            table = names.join(u'\t') + u'\n';
            for (int i = 1; i <= rows; ++i) {
                QStringList cells;
                for (int k = 1; k <= c.variables; ++k) cells << QString::number((i * 7 + k * 3) % 13 + k);
                table += cells.join(u'\t') + u'\n';
            }
            Load(table, names);
            c.draw(*plot, *data, star);
            const std::string sentence = "Too many observations to draw a curve each: " + std::to_string(rows) +
                                         " (at most " + std::to_string(most) + ").";
            const std::string what = std::string(c.what) + ", " + std::to_string(rows) + " rows";
            // The sentence whole, in lines that fit the canvas.
            EXPECT_EQ(PlotsTest::AllText(plot->Vectors).find(sentence) != std::string::npos, rows > most) << what;
            EXPECT_TRUE(PlotsTest::TextsInsideTheCanvas(*plot)) << what;
            EXPECT_EQ(ObservationLines().size(), rows > most ? 0u : static_cast<std::size_t>(rows) * c.linesEach) << what;
        }
    }
}
