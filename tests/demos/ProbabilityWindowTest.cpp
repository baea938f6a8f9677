// The continuous distribution calculator: its conversions against R, the echo protocol of
// its two fields, and the geometry of its density plots.
#include "demos/ProbabilityConversions.h"
#include "demos/TableGenerator.h"

#include "ProbabilityWindowAccess.h"
#include "DemoWindowHarness.h"
#include "plot/Canvas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>

#include <cmath>

namespace DemosTest {
namespace {

using ProbabilityConversions::Distribution;
using ContinuousPlots::Direction;

ProbabilityConversions::Setting SettingOf(const std::vector<std::string>& line)
{
    static const std::map<std::string, Distribution> pages{{"Normal", Distribution::Normal},
                                                           {"t", Distribution::Students},
                                                           {"Chi-Square", Distribution::ChiSquare},
                                                           {"F", Distribution::F},
                                                           {"Q", Distribution::StudentizedRange}};
    ProbabilityConversions::Setting setting;
    setting.Page = pages.at(line[1]);
    setting.Direction = line[2] == "Left" ? Direction::Left : line[2] == "Right" ? Direction::Right : Direction::Interval;
    setting.First = std::stoi(line[3]);
    setting.Second = std::stoi(line[4]);
    return setting;
}

// qnorm, qt, qchisq, qf, qtukey and pnorm, pt, pchisq, pf, ptukey printed as the window
// prints them (continuous-conversions.R): small tails in significant digits, down to tails
// below the smallest double, and tails that round to 1 as "> 0.9999" (a text of two words).
TEST(ProbabilityConversions, AgreeWithRToThePrintedDigits)
{
    const auto lines = FixtureLines("continuous-conversions.txt");
    ASSERT_GT(lines.size(), 700u);
    for (const auto& line : lines) {
        const double x = std::stod(line[5]);
        const QString text = line[0] == "S" ? ProbabilityConversions::StatisticText(x, SettingOf(line))
                                            : ProbabilityConversions::ProbabilityText(x, SettingOf(line));
        std::string expected = line[6];
        for (std::size_t word = 7; word < line.size(); ++word) expected += " " + line[word];
        EXPECT_EQ(text.toStdString(), expected) << line[0] << " " << line[1] << " " << line[2] << " " << line[3]
                                               << " " << line[4] << " at " << line[5];
    }
}

// No probability gives an infinite or NaN statistic: p = 1 on the normal and t pages has
// no finite quantile and empties the statistic like a p out of range.
TEST(ProbabilityConversions, NoStatisticWithoutAFiniteQuantile)
{
    ProbabilityConversions::Setting setting;
    for (Direction direction : {Direction::Left, Direction::Interval, Direction::Right}) {
        setting.Direction = direction;
        EXPECT_EQ(ProbabilityConversions::StatisticText(1, setting), QString());
    }
    setting.Page = Distribution::Students;
    for (int df : {1, 10, 100}) {
        setting.First = df;
        EXPECT_EQ(ProbabilityConversions::StatisticText(1, setting), QString());
    }
    setting.Page = Distribution::ChiSquare;
    EXPECT_EQ(ProbabilityConversions::StatisticText(1, setting), QStringLiteral("0.00"));
    for (double p : {0.0, -0.3, 1.5, std::nan("")}) EXPECT_EQ(ProbabilityConversions::StatisticText(p, setting), QString());
}

// A central interval of negative width holds no probability.
TEST(ProbabilityConversions, IntervalOfANegativeStatisticIsZero)
{
    ProbabilityConversions::Setting setting;
    setting.Direction = Direction::Interval;
    for (double s : {-0.001, -1.96, -40.0, -HUGE_VAL})
        EXPECT_EQ(ProbabilityConversions::ProbabilityText(s, setting), QStringLiteral("0.0000")) << s;
}

class ProbabilityWindowTest : public DemoWindowHarness<ProbabilityWindow> {
protected:
    ProbabilityWindow::Access A() const { return {*window}; }
    void SetUp() override { Open("LearnContinuousDistributions"); }

    // Types into a field as the user does: the field emptied, then the text key by key.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    QString P() const { return A().PField()->text(); }
    QString Stat() const { return A().StatField()->text(); }
    void Page(int page) { A().ProbabilityPanel()->setCurrentIndex(page); }
    void Direction(const char* item) { A().DirectionMenu()->setCurrentText(QString::fromLatin1(item)); }
    // The pink region of the plot drawn last, if any.
    std::vector<FigureShape> Regions() const { return Shapes<FigureShape>(); }
};

TEST_F(ProbabilityWindowTest, OpensWithTheNormalPageAndItsTexts)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Continuous Distributions"));
    EXPECT_EQ(P(), QStringLiteral("0.0250"));
    EXPECT_EQ(Stat(), QStringLiteral("+1.960"));
    EXPECT_EQ(A().ProbabilityPanel()->tabText(2), QStringLiteral("Chi-Square"));
    EXPECT_EQ(A().DirectionMenu()->currentText(), QStringLiteral("Right"));
    EXPECT_FALSE(A().StatChange());
    EXPECT_EQ(A().NormalCanvas()->size(), QSize(410, 201));
}

TEST_F(ProbabilityWindowTest, PagesRewriteOnlyTheStatistic)
{
    const std::pair<int, const char*> pages[] = {{1, "+2.228"}, {2, "+7.38"}, {3, "+39.00"}, {0, "+1.960"}};
    for (const auto& [page, statistic] : pages) {
        Page(page);
        EXPECT_EQ(Stat().toStdString(), statistic);
        EXPECT_EQ(P(), QStringLiteral("0.0250"));
        EXPECT_FALSE(A().IgnoreChange());
    }
}

TEST_F(ProbabilityWindowTest, DirectionsOfTheNormalPage)
{
    Direction("Left");
    EXPECT_EQ(Stat(), QStringLiteral("-1.960"));
    Direction("Interval");
    EXPECT_EQ(Stat(), QStringLiteral("+0.031"));
    Type(A().PField(), QStringLiteral("0.95"));
    EXPECT_EQ(Stat(), QStringLiteral("+1.960"));
    Page(1);
    Type(A().PField(), QStringLiteral("0.975"));
    EXPECT_EQ(Stat(), QStringLiteral("-2.228"));
    Type(A().PField(), QStringLiteral("0.5"));
    EXPECT_EQ(Stat(), QStringLiteral("0.000"));
}

// Every keystroke converts; the window's own writes never echo back and never swallow the
// user's next keystroke, even when the text they write equals the old one.
TEST_F(ProbabilityWindowTest, TypingKeyByKeyLosesNoKeystroke)
{
    Type(A().PField(), QString());
    EXPECT_EQ(Stat(), QString());
    const std::pair<const char*, const char*> keys[] = {{"0", ""}, {".", ""}, {"0", ""}, {"5", "+1.645"}};
    for (const auto& [key, statistic] : keys) {
        QTest::keyClicks(A().PField(), QString::fromLatin1(key));
        EXPECT_EQ(Stat().toStdString(), statistic) << "after " << P().toStdString();
        EXPECT_FALSE(A().IgnoreChange());
    }
    EXPECT_EQ(P(), QStringLiteral("0.05"));
}

TEST_F(ProbabilityWindowTest, ProbabilitiesWithoutAStatisticEmptyTheStatisticField)
{
    for (const char* p : {"abc", "1.5", "-0.3", "0"}) {
        Type(A().PField(), QString::fromLatin1(p));
        EXPECT_EQ(Stat(), QString()) << p;
        EXPECT_EQ(P().toStdString(), p);
    }
    for (const char* direction : {"Left", "Interval", "Right"}) {
        Direction(direction);
        Type(A().PField(), QStringLiteral("1"));
        EXPECT_EQ(Stat(), QString()) << direction;
    }
    Page(1);
    EXPECT_EQ(Stat(), QString());
    Type(A().PField(), QStringLiteral("1e-10"));
    EXPECT_EQ(Stat(), QStringLiteral("+25.466")); // qt(1e-10, 10, lower.tail = FALSE)
    Type(A().PField(), QStringLiteral("1"));
    EXPECT_EQ(Stat(), QString());
}

TEST_F(ProbabilityWindowTest, ATypedStatisticDrivesThroughSliders)
{
    Page(1);
    Type(A().StatField(), QStringLiteral("2"));
    EXPECT_TRUE(A().StatChange());
    EXPECT_EQ(P(), QStringLiteral("0.0367")); // pt(2, 10, lower.tail = FALSE)
    A().DFSlider()->setValue(20);
    EXPECT_EQ(P(), QStringLiteral("0.0296")); // pt(2, 20, lower.tail = FALSE)
    EXPECT_EQ(A().DFText()->text(), QStringLiteral("20"));
    EXPECT_EQ(Stat(), QStringLiteral("2"));
    Page(2);
    A().ChiDFSlider()->setValue(5);
    EXPECT_EQ(A().ChiDFText()->text(), QStringLiteral("5"));
    EXPECT_EQ(P(), QStringLiteral("0.8491")); // pchisq(2, 5, lower.tail = FALSE)
    Type(A().StatField(), QString());
    EXPECT_EQ(P(), QString());
    EXPECT_FALSE(A().IgnoreChange());
    Type(A().PField(), QStringLiteral("0.05"));
    EXPECT_FALSE(A().StatChange());
    EXPECT_EQ(Stat(), QStringLiteral("+11.07"));
}

// A small upper tail shows its significant digits, as R gives them, not a row of zeros:
// pnorm(5), pt(40, 3) and pchisq(200, 2), upper tails, are 2.866516e-07, 1.719034e-05 and
// 3.720076e-44; far left on the normal page the lower tail is pnorm(-9) = 1.128588e-19 and
// the upper one rounds to 1.
TEST_F(ProbabilityWindowTest, SmallTailsShowTheirSignificantDigits)
{
    Direction("Right");
    Type(A().StatField(), QStringLiteral("5"));
    EXPECT_EQ(P(), QStringLiteral("2.867e-07"));
    Type(A().StatField(), QStringLiteral("-9"));
    EXPECT_EQ(P(), QStringLiteral("> 0.9999"));
    Direction("Left");
    EXPECT_EQ(P(), QStringLiteral("1.129e-19"));
    Page(1);
    A().DFSlider()->setValue(3);
    Type(A().StatField(), QStringLiteral("40"));
    EXPECT_EQ(P(), QStringLiteral("1.719e-05"));
    Page(2);
    A().ChiDFSlider()->setValue(2);
    Type(A().StatField(), QStringLiteral("200"));
    EXPECT_EQ(P(), QStringLiteral("3.720e-44"));
}

TEST_F(ProbabilityWindowTest, NegativeStatisticUnderIntervalShowsZero)
{
    Direction("Interval");
    Type(A().StatField(), QStringLiteral("-1.5"));
    EXPECT_EQ(P(), QStringLiteral("0.0000"));
}

TEST_F(ProbabilityWindowTest, StudentizedRangePageConvertsWithoutAPlot)
{
    Page(4);
    EXPECT_EQ(Stat(), QStringLiteral("+3.43")); // qtukey(0.025, 2, 20, lower.tail = FALSE)
    ASSERT_TRUE(window->Plot());
    EXPECT_EQ(window->Plot()->TargetCanvas, A().QCanvas());
    EXPECT_EQ(window->Plot()->Vectors.Count(), 1); // the white background alone
    Type(A().StatField(), QStringLiteral("3"));
    EXPECT_EQ(P(), QStringLiteral("0.0466")); // ptukey(3, 2, 20, lower.tail = FALSE)
}

// The initial normal page: the plot rectangle spans columns 10 to 400 and rows 10 to 176,
// and the upper tail of +1.960 is shaded from column 324 to 400.
TEST_F(ProbabilityWindowTest, NormalPageGeometry)
{
    window->DrawNormal();
    const PlotClass& plot = *window->Plot();
    EXPECT_EQ(plot.Left, 10);
    EXPECT_EQ(plot.Right, 400);
    EXPECT_EQ(plot.Top, 10);
    EXPECT_EQ(plot.Bottom, 176);
    EXPECT_DOUBLE_EQ(plot.Xscale(), 60.9375);
    const auto regions = Regions();
    ASSERT_EQ(regions.size(), 1u);
    const FigureShape& region = regions[0];
    EXPECT_EQ(region.FillColour, Colour::RGB(255, 200, 200));
    EXPECT_EQ(region.Segments.front().X1, 324);
    EXPECT_EQ(region.Segments.front().Y1, 176);
    EXPECT_EQ(region.Segments.back().X2, 400);
    EXPECT_EQ(region.Segments.back().Y2, 176);
    EXPECT_EQ(region.Segments.size(), 77u + 1); // 77 columns, 79 vertices
    // The curve touches the top of the plot rectangle at the zero column 205.
    const auto lines = Shapes<LineShape>();
    bool top = false;
    for (const LineShape& line : lines) top = top || (line.X2 == 205 && line.Y2 == 10);
    EXPECT_TRUE(top);
}

TEST_F(ProbabilityWindowTest, IntervalOfZeroShadesOneColumn)
{
    Direction("Interval");
    Type(A().StatField(), QStringLiteral("0"));
    const auto regions = Regions();
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].Segments.front().X1, 205);
    EXPECT_EQ(regions[0].Segments.back().X2, 205);
}

// The column where the chi-square curve first stands inside the plot rectangle, or -1.
int FirstColumnInside(const std::vector<LineShape>& lines, int top)
{
    for (const LineShape& line : lines)
        if (line.X2 - line.X == 1 && line.Y2 >= top && line.Y2 < 176) return static_cast<int>(line.X2);
    return -1;
}

// The chi-square page draws the k degrees of freedom the conversions use: k = 2 enters the
// plot where its density falls to 0.2, at x = 2 ln 2.5; k = 1 comes down from above the
// canvas; k >= 3 rises from the axis.
TEST_F(ProbabilityWindowTest, ChiSquareCurveStarts)
{
    Page(2);
    window->DrawChiSquare();
    auto curve = [this] {
        std::vector<LineShape> segments;
        for (const LineShape& line : Shapes<LineShape>())
            if (line.X2 - line.X == 1) segments.push_back(line);
        return segments;
    };
    EXPECT_EQ(FirstColumnInside(curve(), 10), 10 + static_cast<int>(std::ceil(2 * std::log(2.5) * 13)));
    EXPECT_LT(curve().front().Y, 10);
    A().ChiDFSlider()->setValue(1);
    EXPECT_EQ(curve().front().X, 11); // the unbounded first column is not drawn
    EXPECT_LT(curve().front().Y, 0);
    for (int k : {3, 7, 20}) {
        A().ChiDFSlider()->setValue(k);
        EXPECT_EQ(curve().front().X, 10);
        EXPECT_EQ(curve().front().Y, 176) << k;
    }
}

// The pink region lies under the density of the k degrees of freedom shown, and its area
// is the probability from its first column on (chi-square-shading.R).
TEST_F(ProbabilityWindowTest, ChiSquareRegionIsTheProbabilityShown)
{
    Page(2);
    for (const auto& line : FixtureLines("chi-square-shading.txt")) {
        A().ChiDFSlider()->setValue(std::stoi(line[1]));
        ASSERT_EQ(Stat().toStdString(), line[2]);
        const auto regions = Regions();
        ASSERT_EQ(regions.size(), 1u);
        const auto& segments = regions[0].Segments;
        if (line[0] == "D") {
            const int column = std::stoi(line[3]);
            const double density = std::stod(line[4]);
            bool found = false;
            for (const auto& segment : segments)
                if (segment.X1 == column && segment.X2 == column + 1 && segment.Y1 != 176) {
                    EXPECT_NEAR((176 - segment.Y1) / 166.0 * 0.2, density, 1e-15 + 1e-12 * density) << column;
                    found = true;
                }
            if (column == 400) found = segments.back().X1 == 400 && std::fabs((176 - segments.back().Y1) / 166.0 * 0.2 - density) < 1e-12;
            EXPECT_TRUE(found) << "column " << column << " k " << line[1];
        } else {
            // Trapezoids of one pixel (1/13) under the density: their error is below 1e-4.
            double area = 0;
            for (const auto& segment : segments)
                if (segment.X2 == segment.X1 + 1)
                    area += (352 - segment.Y1 - segment.Y2) / 2 / 166.0 * 0.2 / 13;
            EXPECT_NEAR(area, std::stod(line[3]), 1e-4) << "k " << line[1];
        }
    }
    A().ChiDFSlider()->setValue(20); // +34.17 lies beyond the plot: no region
    EXPECT_TRUE(Regions().empty());
}

// A statistic left of 0 starts the region at the axis' origin (one column later where the
// density is unbounded), and one far right of the plot, even beyond a double, shades
// nothing and reaches no pixel cast.
TEST_F(ProbabilityWindowTest, ChiSquareStatisticsOutsideThePlot)
{
    Page(2);
    Type(A().StatField(), QStringLiteral("-5"));
    EXPECT_EQ(P(), QStringLiteral("1.0000"));
    ASSERT_EQ(Regions().size(), 1u);
    EXPECT_EQ(Regions()[0].Segments.front().X1, 10);
    A().ChiDFSlider()->setValue(1);
    ASSERT_EQ(Regions().size(), 1u);
    EXPECT_EQ(Regions()[0].Segments.front().X1, 11);
    // pchisq(c(40, 1e300), 1, lower.tail = FALSE) is 2.539629e-10 and below 1e-99999; past the
    // largest double the tail is exactly 0.
    for (const auto& [far, shown] : {std::pair{"40", "2.540e-10"}, std::pair{"1e300", "< 1e-99999"}, std::pair{"1e999", "0.0000"}}) {
        Type(A().StatField(), QString::fromLatin1(far));
        EXPECT_EQ(P(), QString::fromLatin1(shown)) << far;
        EXPECT_TRUE(Regions().empty()) << far;
    }
    Page(0);
    for (const char* direction : {"Left", "Interval", "Right"}) {
        Direction(direction);
        for (const char* far : {"1e999", "-1e999", "1e300"}) {
            Type(A().StatField(), QString::fromLatin1(far));
            for (const FigureShape& region : Regions())
                for (const auto& segment : region.Segments) {
                    EXPECT_GE(segment.X1, 10);
                    EXPECT_LE(segment.X2, 400);
                }
        }
    }
}

TEST_F(ProbabilityWindowTest, FPageStartsAfterTheUnboundedColumn)
{
    Page(3);
    A().NumDFSlider()->setValue(1);
    Type(A().StatField(), QStringLiteral("0"));
    ASSERT_EQ(Regions().size(), 1u);
    EXPECT_EQ(Regions()[0].Segments.front().X1, 11);
    Type(A().StatField(), QStringLiteral("12"));
    EXPECT_TRUE(Regions().empty());
}

TEST_F(ProbabilityWindowTest, CopyTakesThePlotDrawnLast)
{
    Page(1);
    ASSERT_TRUE(window->Plot());
    EXPECT_EQ(window->Plot()->TargetCanvas, A().tCanvas());
    keys.Held.Shift = true;
    app.Dispatch(QStringLiteral("EditCopy"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Show[Graphics[")));
}

TEST_F(ProbabilityWindowTest, MakeTablePutsTheDefaultTableOnTheClipboard)
{
    StatisticalTables::MakeTable();
    const QString table = QGuiApplication::clipboard()->text();
    QGuiApplication::clipboard()->clear();
    window->MakeTable();
    EXPECT_FALSE(table.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), table);
}

} // namespace
} // namespace DemosTest
