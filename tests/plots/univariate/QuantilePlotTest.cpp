// The Quantile tab: empirical, normal and Tukey-lambda quantile plots, their lines, ranges and
// texts, held against R (precip).
#include "PolygonWindowHarness.h"

#include "data/DataSheetView.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/TukeyLambdaPlot.h"

#include <cmath>

using Arrays::At;
using UnivariateTest::Column;
using UnivariateTest::PolygonWindowTest;
using UnivariateTest::ShapesOf;

namespace {


// The points' centres in data units: a disc is drawn one pixel right of and below its point.
std::vector<std::pair<double, double>> Points(const PlotClass& plot)
{
    std::vector<std::pair<double, double>> points;
    for (const OvalShape& o : ShapesOf<OvalShape>(plot))
        points.emplace_back(PlotTest::DataX(plot, o.X - 1), PlotTest::DataY(plot, o.Y - 1));
    return points;
}

std::vector<LineShape> LinesOf(const PlotClass& plot, Colour colour)
{
    std::vector<LineShape> lines;
    for (const LineShape& line : ShapesOf<LineShape>(plot))
        if (line.BorderColour == colour) lines.push_back(line);
    return lines;
}

const Colour kGrey{102, 102, 102};

} // namespace

class PolygonQuantileTest : public PolygonWindowTest {
protected:
    void OpenQuantile(const QString& text, const char* shown)
    {
        Open(text);
        ShowTab("Quantile");
        Choose(Reach().QuantileMenu(), shown);
    }
};

TEST_F(PolygonQuantileTest, EmpiricalPointsStandAtTheirPlottingPositions)
{
    OpenQuantile(Column({7, 3}), "Empirical");
    EXPECT_TRUE(Reach().FitMenu()->isHidden());
    EXPECT_TRUE(Reach().LambdaText()->isHidden());
    const auto points = Points(Plot());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].first, 3, 1e-12);
    EXPECT_NEAR(points[0].second, 0.25, 1e-12);
    EXPECT_NEAR(points[1].first, 7, 1e-12);
    EXPECT_NEAR(points[1].second, 0.75, 1e-12);
    EXPECT_EQ(LinesOf(Plot(), kGrey).size(), 1u);
    EXPECT_EQ(LinesOf(Plot(), Colour::RGB(200, 200, 200)).size(), 3u);
    // A click on a point selects its row (observation 2, the value 3).
    const QPoint at(Plot().SX[1], Plot().SY[1]);
    QTest::mouseClick(Reach().NormalCanvas(), Qt::LeftButton, Qt::NoModifier, at + QPoint(2, -1));
    const QModelIndexList rows = data->DataBox()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].row(), 1);

    // Point size 0: a staircase of runs and rises, no points to click.
    QTest::keyClick(window.get(), '0');
    EXPECT_TRUE(ShapesOf<OvalShape>(Plot()).empty());
    EXPECT_EQ(UBound(Plot().SObs), 0);
    const auto stairs = LinesOf(Plot(), kGrey);
    ASSERT_EQ(stairs.size(), 2u);
    EXPECT_EQ(stairs[0].Y, stairs[0].Y2); // the run at 0.25
    EXPECT_EQ(stairs[1].X, stairs[1].X2); // the rise to 0.75
    // Swap Axes turns it: values up, quantiles across.
    QTest::keyClick(window.get(), '3');
    window->MenuAction(Command::EditSwapAxes);
    EXPECT_EQ(Plot().Xmin, 0);
    EXPECT_EQ(Plot().Xmax, 1);
    EXPECT_EQ(Plot().Ymin, 3);
}

TEST_F(PolygonQuantileTest, NormalAbscissaeAndTheMedianLineAgreeWithR)
{
    const auto z = UnivariateTest::ReferenceRows("quantile-reference.txt", "z");
    const auto quartiles = UnivariateTest::ReferenceRows("quantile-reference.txt", "quartiles");
    ASSERT_EQ(z.size(), 70u);
    OpenQuantile(UnivariateTest::FixtureText("precip.txt"), "Normal");
    EXPECT_FALSE(Reach().FitMenu()->isHidden());
    const auto points = Points(Plot());
    ASSERT_EQ(points.size(), 70u);
    // The normal quantiles are the numerical library's, qnorm's to the last digits.
    for (std::size_t k = 0; k < 70; ++k) EXPECT_NEAR(points[k].second, z[k][1].toDouble(), 1e-14) << k;
    // The extreme points on the frame's edges.
    EXPECT_NEAR(Plot().Ymax, points.back().second, 1e-12);
    EXPECT_NEAR(Plot().Ymin, points.front().second, 1e-12);
    Choose(Reach().FitMenu(), "Median");
    const auto lines = LinesOf(Plot(), kGrey);
    ASSERT_EQ(lines.size(), 1u);
    const double q1 = quartiles[0][0].toDouble(), q3 = quartiles[0][1].toDouble();
    const double z75 = 0.67448975019608171; // qnorm(0.75)
    auto zAt = [&](double x) {
        const LineShape& l = lines[0];
        const double px = PlotTest::CanvasX(Plot(), x);
        const double py = l.Y + (l.Y2 - l.Y) * (px - l.X) / (l.X2 - l.X);
        return PlotTest::DataY(Plot(), py);
    };
    EXPECT_NEAR(zAt(q1), -z75, 1e-12);
    EXPECT_NEAR(zAt(q3), z75, 1e-12);
    EXPECT_NEAR(zAt(q1), -zAt(q3), 1e-12);
    // Swap Axes leaves the normal plot as it is.
    const double xmin = Plot().Xmin;
    window->MenuAction(Command::EditSwapAxes);
    EXPECT_EQ(Plot().Xmin, xmin);
    EXPECT_NEAR(Plot().Ymax, points.back().second, 1e-12);
}

// Tied values stand at successive positions, each point its own observation (the one a click
// on it selects), the tied ones in the order of their rows. A long column goes by another
// sort than a short one, so both; on the empirical plot and the normal one, which share it.
TEST_F(PolygonQuantileTest, TiedPointsStandInTheirRowsOrder)
{
    struct Case {
        int rows;
        const char* shown;
    };
    for (const Case c : {Case{40, "Normal"}, Case{3000, "Normal"}, Case{3000, "Empirical"}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " " + c.shown);
        std::vector<double> values; // thirteen values, each many times, shuffled
        for (int i = 0; i < c.rows; ++i) values.push_back((i * 7919) % 13);
        OpenQuantile(Column(values), c.shown);
        const std::vector<int>& observation = Plot().SObs;
        ASSERT_EQ(UBound(observation), c.rows);
        int outOfOrder = 0;
        for (int k = 1; k < c.rows; ++k) {
            const int here = observation[At(k)], next = observation[At(k + 1)];
            ASSERT_LE(values[At(here - 1)], values[At(next - 1)]) << k;
            if (values[At(here - 1)] == values[At(next - 1)] && here > next) ++outOfOrder;
        }
        EXPECT_EQ(outOfOrder, 0);
    }
}

TEST_F(PolygonQuantileTest, NormalRangesAndLinesWithoutAFiniteSlope)
{
    // One value: the range of two values, its point at 0.
    OpenQuantile(Column({4}), "Normal");
    EXPECT_NEAR(Plot().Ymax, 0.67448975019608171, 2e-7);
    ASSERT_EQ(Points(Plot()).size(), 1u);
    EXPECT_NEAR(Points(Plot())[0].second, 0, 1e-12);
    for (const char* line : {"Mean", "Median"}) {
        Choose(Reach().FitMenu(), line);
        EXPECT_TRUE(LinesOf(Plot(), kGrey).empty()) << line;
    }
    window.reset();
    data.reset();
    // Equal values: no sd for a Mean line.
    OpenQuantile(Column({2, 2, 2}), "Normal");
    Choose(Reach().FitMenu(), "Mean");
    EXPECT_TRUE(LinesOf(Plot(), kGrey).empty());
    window.reset();
    data.reset();
    // Equal quartiles: no Median line; the Mean line stands.
    OpenQuantile(Column({1, 2, 2, 2, 2, 2, 2, 9}), "Normal");
    Choose(Reach().FitMenu(), "Median");
    EXPECT_TRUE(LinesOf(Plot(), kGrey).empty());
    Choose(Reach().FitMenu(), "Mean");
    EXPECT_EQ(LinesOf(Plot(), kGrey).size(), 1u);
    window.reset();
    data.reset();
    // Split, the Z range fixed at 3.2: level a has equal quartiles, b has a line.
    OpenQuantile(QStringLiteral("Y\tG\n1\ta\n2\ta\n2\ta\n2\ta\n2\ta\n2\ta\n2\ta\n9\ta\n5\tb\n6\tb\n"), "Normal");
    Choose(Reach().FitMenu(), "Median");
    Choose(Reach().GroupMenu(), "G");
    EXPECT_EQ(Plot().Ymax, 3.2);
    EXPECT_EQ(LinesOf(Plot(), kGrey).size(), 1u); // level b's line only
    ColourBy("G");
    EXPECT_EQ(LinesOf(Plot(), Numerics::GroupColour(2)).size(), 1u);
}

TEST_F(PolygonQuantileTest, LambdaTextsFollowTheSlider)
{
    OpenQuantile(Column({1, 2, 4, 8, 9}), "Tukey's λ");
    EXPECT_FALSE(Reach().LambdaText()->isHidden());
    EXPECT_EQ(Reach().LambdaText()->text(), "λ = 0.15");
    const struct {
        double Slider;
        const char* Text;
    } cases[] = {{1, "λ = -2.00"}, {40, "λ = -0.05"}, {40.8, "λ = -0.01"}, {41, "λ = 0.05"}, {43, "λ = 0.15"},
                 {80, "λ = 2.00"}};
    for (const auto& c : cases) {
        Reach().LambdaSlider() = c.Slider;
        window->DrawPlot();
        EXPECT_EQ(Reach().LambdaText()->text(), c.Text) << c.Slider;
    }
    // A drag one pixel left from 41 gives 40.8.
    Reach().LambdaSlider() = 41;
    Drag(Reach().NormalCanvas(), QPoint(100, 100), {QPoint(99, 100)});
    EXPECT_EQ(Reach().LambdaText()->text(), "λ = -0.01");
}

TEST_F(PolygonQuantileTest, TukeyCorrelationAgreesWithRAndIsOneOnLinearData)
{
    const auto r = UnivariateTest::ReferenceRows("quantile-reference.txt", "r");
    ASSERT_EQ(r.size(), 5u);
    std::vector<double> x{0.0};
    const QStringList lines = UnivariateTest::FixtureText("precip.txt").split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) x.push_back(lines[i].toDouble());
    std::sort(x.begin() + 1, x.end());
    for (const QStringList& row : r) {
        const double lambda = Univariate::LambdaOf(row[0].toDouble());
        EXPECT_NEAR(lambda, row[1].toDouble(), 1e-15);
        EXPECT_NEAR(Univariate::TukeyCorrelation(x, lambda), row[2].toDouble(), 1e-12) << row[0].toStdString();
    }
    OpenQuantile(UnivariateTest::FixtureText("precip.txt"), "Tukey's λ");
    EXPECT_EQ(Reach().TukeyRText()->text(), "r = " + QString::number(r[2][2].toDouble(), 'f', 4));

    // λ = 1: the quantiles are 2p - 1, so values linear in the positions give r = 1.
    window.reset();
    data.reset();
    OpenQuantile(Column({1, 3, 5, 7, 9, 11}), "Tukey's λ");
    Reach().LambdaSlider() = 60;
    window->DrawPlot();
    EXPECT_EQ(Reach().TukeyRText()->text(), "r = 1.0000");
    EXPECT_NEAR(Plot().Ymin, -1 + 1.0 / 6, 1e-15);
    // Swap Axes turns it.
    window->MenuAction(Command::EditSwapAxes);
    EXPECT_EQ(Plot().Ymin, 1);
    EXPECT_NEAR(Plot().Xmin, -1 + 1.0 / 6, 1e-15);
}

TEST_F(PolygonQuantileTest, TukeyEdgeCases)
{
    // One value: the quantile range of two values (positions 0.25 and 0.75); r undefined.
    OpenQuantile(Column({5}), "Tukey's λ");
    EXPECT_NEAR(Plot().Ymin, Univariate::TukeysLambda(0.15, 0.25), 1e-15);
    EXPECT_NEAR(Plot().Ymax, Univariate::TukeysLambda(0.15, 0.75), 1e-15);
    EXPECT_EQ(Reach().TukeyRText()->text(), "r = ");
    // No values at all: the lambda text, nothing drawn, no division by zero.
    Choose(Reach().TransformMenu(), "Ln");
    Choose(Reach().TransformMenu(), "Reciprocal");
    window.reset();
    data.reset();
    OpenQuantile(Column({-1, -2}), "Tukey's λ");
    Choose(Reach().TransformMenu(), "Ln");
    EXPECT_EQ(UBound(Reach().X()), 0);
    EXPECT_EQ(Reach().LambdaText()->text(), "λ = 0.15");
    EXPECT_EQ(Plot().Vectors.Count(), 1);
    // A lambda of 0 reached by rounding takes the limit ln(p / (1 - p)).
    EXPECT_NEAR(Univariate::TukeysLambda(-2.2e-16, 0.8), std::log(4.0), 1e-15);
    EXPECT_NEAR(Univariate::TukeysLambda(1e-6, 0.8), std::log(4.0), 1e-5); // the limit is continuous
    // Split: no r, each group against the largest group's range.
    window.reset();
    data.reset();
    OpenQuantile(QStringLiteral("Y\tG\n1\ta\n2\ta\n3\ta\n4\ta\n5\tb\n6\tb\n"), "Tukey's λ");
    Choose(Reach().GroupMenu(), "G");
    EXPECT_EQ(Reach().TukeyRText()->text(), "");
    EXPECT_NEAR(Plot().Ymax, Univariate::TukeysLambda(0.15, 3.5 / 4), 1e-15);
}

// Split by more levels than the legend lists, every show draws the most frequent apart and
// the others together in grey, and says so above the plot in lines that fit the canvas (a
// thousand levels make the sentence wider than the test's canvas); at the legend's count it
// says nothing.
TEST_F(PolygonQuantileTest, ManyLevelsSayTheRestIsDrawnTogether)
{
    for (const int levels : {51, 1060}) {
        QString text = QStringLiteral("X\tG\n");
        for (int l = 1; l <= levels; ++l) text += QStringLiteral("%1\tL%2\n%3\tL%2\n").arg(l).arg(l).arg(l + 0.5);
        for (const char* shown : {"Empirical", "Normal", "Tukey's λ"}) {
            OpenQuantile(text, shown);
            Choose(Reach().GroupMenu(), "G");
            // The note in lines that fit the canvas, the frame below them at every redraw.
            bool fits = false;
            const QString note = UnivariateTest::NoteAbove(Plot(), fits);
            EXPECT_EQ(note == QStringLiteral("The 50 most frequent of 1060 levels apart, the other 1010 together in grey."), levels > 51)
                << shown << ", " << levels << " levels: " << note.toStdString();
            EXPECT_TRUE(fits) << shown << ": " << note.toStdString();
            const int top = Plot().Top;
            window->DrawPlot();
            EXPECT_EQ(Plot().Top, top) << shown;
            // The normal plot joins no points: its lines are the reference lines only.
            if (QString::fromUtf8(shown) == QStringLiteral("Normal")) continue;
            const bool greyRest = !LinesOf(Plot(), Univariate::RestOfLevels).empty();
            EXPECT_EQ(greyRest, levels > 51) << shown << ", " << levels << " levels";
        }
    }
}
