// The discrete distributions window: selections by click, their sums against R (as the line
// shows them, and as numbers), the chart outlines and labels, and the flags a click may touch.

#include "DiscreteProbWindowAccess.h"
#include "DemoWindowHarness.h"
#include "demos/DiscreteCharts.h"
#include "plot/Canvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

#include <string>
#include <vector>

namespace DemosTest {
namespace {

class DiscreteProbWindowTest : public DemoWindowHarness<DiscreteProbWindow> {
protected:
    DiscreteProbWindow::Access A() const { return {*window}; }
    void SetUp() override { Open("LearnDistributions"); }

    Canvas* CanvasOf(int tab) const
    {
        const std::array<Canvas*, 4> canvases{A().BinomialCanvas(), A().PoissonCanvas(), A().SRCanvas(),
                                              A().RankSumCanvas()};
        return canvases.at(static_cast<std::size_t>(tab));
    }
    void Tab(int tab)
    {
        A().ProbabilityPanel()->setCurrentIndex(tab);
        window->DrawDistribution(); // as the canvas that becomes visible paints
    }
    // A click released at column x of the visible chart, as its canvas reports it (clicks
    // in quick succession would be read as double clicks).
    void ReleaseAt(int x) { emit CanvasOf(A().ProbabilityPanel()->currentIndex())->MouseUp(x, 60); }
    // A whole column inside bar i, away from its edges (bars are at least 1.7 pixels wide).
    void ClickBar(int i) { ReleaseAt(static_cast<int>(std::ceil(A().BinomialLeft() + (i + 0.25) * A().BarWidth()))); }
    QString Selected() const { return A().ProbText()->text().mid(23); }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> texts;
        for (const TextShape& text : Shapes<TextShape>()) texts.push_back(text.Text.toStdString());
        return texts;
    }
    static std::vector<std::string> Every(int first, int last, int step)
    {
        std::vector<std::string> texts;
        for (int v = first; v <= last; v += step) texts.push_back(std::to_string(v));
        return texts;
    }
};

TEST_F(DiscreteProbWindowTest, OpensOnTheBinomialChart)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Discrete Distributions"));
    EXPECT_EQ(A().NText()->text(), QStringLiteral("n = 10"));
    EXPECT_EQ(A().PText()->text(), QStringLiteral("p = 0.50"));
    EXPECT_EQ(A().LambdaText()->text(), QStringLiteral("λ = 5.00"));
    EXPECT_EQ(A().SRNText()->text(), QStringLiteral("n = 10"));
    EXPECT_EQ(A().NaText()->text(), QStringLiteral("nA = 2"));
    EXPECT_EQ(A().NbText()->text(), QStringLiteral("nB = 2"));
    EXPECT_EQ(A().BinomialCanvas()->size(), QSize(410, 200));
    ASSERT_TRUE(window->Plot());
    EXPECT_EQ(A().ProbText()->text(), QStringLiteral("Probability Selected = 0.0000"));
    A().PSlider()->setValue(0);
    EXPECT_EQ(A().PText()->text(), QStringLiteral("p = 0.00"));
    A().LambdaSlider()->setValue(1);
    EXPECT_EQ(A().LambdaText()->text(), QStringLiteral("λ = 0.05"));
    A().NaSlider()->setValue(12);
    EXPECT_EQ(A().NaText()->text(), QStringLiteral("nA = 12"));
}

// Sums of dbinom, dpois, dsignrank and dwilcox, and their normal approximations
// (discrete-selections.R).
TEST_F(DiscreteProbWindowTest, SelectedProbabilitiesAgreeWithR)
{
    const std::map<std::string, int> tabs{{"Binomial", 0}, {"Poisson", 1}, {"Signed-Rank", 2}, {"Wilcoxon", 3}};
    for (const auto& line : FixtureLines("discrete-selections.txt")) {
        const int tab = tabs.at(line[0]);
        const int a = std::stoi(line[1]), b = std::stoi(line[2]);
        Tab(tab);
        switch (tab) {
        case 0: A().NSlider()->setValue(a); A().PSlider()->setValue(b); break;
        case 1: A().LambdaSlider()->setValue(a); break;
        case 2: A().SRNSlider()->setValue(a); break;
        default: A().NaSlider()->setValue(a); A().NbSlider()->setValue(b); break;
        }
        ReleaseAt(2); // left of the bars: clears this chart's selection
        ASSERT_EQ(Selected(), QStringLiteral("0.0000"));
        for (int i = std::stoi(line[3]); i <= std::stoi(line[4]); ++i) ClickBar(i);
        EXPECT_EQ(Selected().toStdString(), line[5]) << line[0] << " " << a << " " << b;
        A().ApproxBox()->setChecked(true);
        EXPECT_EQ(Selected().toStdString(), line[6]) << line[0] << " " << a << " " << b << " approximated";
        A().ApproxBox()->setChecked(false);
    }
}

TEST_F(DiscreteProbWindowTest, SelectionsStayWithTheirTabAndBarPosition)
{
    ClickBar(5);
    ClickBar(6);
    EXPECT_EQ(Selected(), QStringLiteral("0.4512"));
    Tab(1);
    ClickBar(3);
    EXPECT_EQ(Selected(), QStringLiteral("0.1404")); // dpois(3, 5)
    Tab(0);
    EXPECT_EQ(Selected(), QStringLiteral("0.4512"));
    ClickBar(8);
    A().NSlider()->setValue(4);
    EXPECT_EQ(Selected(), QStringLiteral("0.0000"));
    A().NSlider()->setValue(10);
    EXPECT_EQ(Selected(), QStringLiteral("0.4951")); // dbinom(c(5, 6, 8), 10, 0.5)
    ClickBar(6);
    ClickBar(6);
    EXPECT_EQ(Selected(), QStringLiteral("0.4951"));
    EXPECT_TRUE(A().PoissonSelect()[3]);
    EXPECT_FALSE(A().WilcoxonSelect()[0]);
}

// A release at the bars' right end toggles the last bar; no flag outside its array is
// touched, also where the last bar fills the array.
TEST_F(DiscreteProbWindowTest, ReleaseAtTheRightEndTogglesTheLastBar)
{
    Tab(1);
    ReleaseAt(A().BinomialRight());
    EXPECT_TRUE(A().PoissonSelect()[20]);
    EXPECT_EQ(A().PoissonSelect().size(), 21u);
    EXPECT_EQ(Selected(), QStringLiteral("2.641e-07")); // dpois(20, 5), in significant digits
    Tab(0);
    A().NSlider()->setValue(50);
    ReleaseAt(A().BinomialRight());
    EXPECT_TRUE(A().BinomialSelect()[50]);
    EXPECT_EQ(A().BinomialSelect().size(), 51u);
    Tab(2);
    A().SRNSlider()->setValue(20);
    ReleaseAt(A().BinomialRight());
    EXPECT_TRUE(A().SignedRankSelect()[210]);
    EXPECT_EQ(A().SignedRankSelect().size(), 211u);
    ReleaseAt(A().BinomialRight() + 1); // right of the bars: clears
    EXPECT_FALSE(A().SignedRankSelect()[210]);
    EXPECT_TRUE(A().BinomialSelect()[50]);
}

// Up to 21 bars each bar is a rectangle; from 22 on the tops are joined as a staircase.
TEST_F(DiscreteProbWindowTest, StaircaseFromTwentyTwoBars)
{
    Tab(2);
    A().SRNSlider()->setValue(5);
    EXPECT_EQ(Shapes<RectShape>().size(), 1u + 16); // the background and 16 outlines
    A().SRNSlider()->setValue(6);
    EXPECT_EQ(Shapes<RectShape>().size(), 1u);
    EXPECT_EQ(Shapes<LineShape>().size(), 2u * 22 + 1); // riser and top per bar, base line
    const LineShape first = Shapes<LineShape>().front();
    EXPECT_EQ(first.Y, first.Y2); // the first riser has length 0
}

TEST_F(DiscreteProbWindowTest, RankStatisticLabelSteps)
{
    Tab(2);
    const std::tuple<int, int, int> signedRank[] = {{1, 1, 1}, {3, 6, 1}, {4, 10, 2}, {5, 15, 2}, {6, 21, 5},
                                                    {8, 36, 5}, {9, 45, 10}, {13, 91, 10}, {14, 105, 20},
                                                    {19, 190, 20}, {20, 210, 50}};
    for (const auto& [n, last, step] : signedRank) {
        A().SRNSlider()->setValue(n);
        EXPECT_EQ(Labels(), Every(0, last, step)) << "n " << n;
    }
    Tab(3);
    const std::tuple<int, int, int, int, int> rankSum[] = {{2, 2, 3, 7, 1}, {3, 4, 6, 18, 2}, {15, 1, 120, 134, 2},
                                                           {1, 15, 2, 16, 2}, {10, 10, 60, 140, 20},
                                                           {15, 15, 120, 340, 20}};
    for (const auto& [nA, nB, first, last, step] : rankSum) {
        A().NaSlider()->setValue(nA);
        A().NbSlider()->setValue(nB);
        EXPECT_EQ(Labels(), Every(first, last, step)) << "nA " << nA << " nB " << nB;
    }
}

// The search for the label step ends for bars of any width.
TEST(DiscreteCharts, LabelStepEndsForAnyBarWidth)
{
    EXPECT_EQ(DiscreteCharts::LabelStep(390.0 / 51, 8, 51), 2);
    EXPECT_EQ(DiscreteCharts::LabelStep(390.0 / 51, 15, 51), 2);
    EXPECT_EQ(DiscreteCharts::LabelStep(390.0 / 51, 16, 51), 3);
    EXPECT_EQ(DiscreteCharts::LabelStep(20, 15, 11), 1);
    EXPECT_EQ(DiscreteCharts::LabelStep(0, 15, 11), 0);
    EXPECT_EQ(DiscreteCharts::LabelStep(-3, 15, 11), 0);
    EXPECT_EQ(DiscreteCharts::LabelStep(1e-300, 15, 21), 21);
    EXPECT_EQ(DiscreteCharts::LabelStep(1e-3, 15, 51), 51);
    const int step = DiscreteCharts::LabelStep(1e-3, 15, 1000000);
    EXPECT_GE(1e-3, 15.0 / step);
    EXPECT_LT(1e-3, 15.0 / (step - 1));
}

// The selected probability as a number, before its text, to the last digits of R's
// (discrete-selected-values.R): exact, and approximated from the tail on the bar's side of
// the mean, so that a bar far below it keeps its digits (7.443e-18, not 0).
TEST(DiscreteCharts, SelectedProbabilitiesToTheDigitsOfR)
{
    int checked = 0;
    for (const auto& line : FixtureLines("discrete-selected-values.txt")) {
        const int a = std::stoi(line.at(1)), b = std::stoi(line.at(2));
        const DiscreteCharts::Distribution d = line[0] == "Binomial"  ? DiscreteCharts::Binomial(a, b / 100.0)
                                               : line[0] == "Poisson" ? DiscreteCharts::Poisson(a / 20.0)
                                               : line[0] == "Signed-Rank" ? DiscreteCharts::SignedRank(a)
                                                                          : DiscreteCharts::RankSum(a, b);
        std::vector<bool> selected(d.P.size(), false);
        for (int i = std::stoi(line.at(3)); i <= std::stoi(line.at(4)); ++i) selected.at(static_cast<std::size_t>(i)) = true;
        const std::string what = line[0] + " " + line[1] + " " + line[2] + " " + line[3] + "-" + line[4];
        for (const bool approximation : {false, true}) {
            const double r = QString::fromStdString(line.at(approximation ? 6 : 5)).toDouble();
            EXPECT_NEAR(DiscreteCharts::SelectedProbability(d, selected, approximation), r, 1e-12 * r)
                << what << (approximation ? " approximated" : "");
        }
        ++checked;
    }
    EXPECT_EQ(checked, 24);
}

TEST_F(DiscreteProbWindowTest, CopyTakesTheChartDrawnLast)
{
    Tab(3);
    EXPECT_EQ(window->Plot()->TargetCanvas, A().RankSumCanvas());
    keys.Held.Shift = true;
    app.Dispatch(QStringLiteral("EditCopy"));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Show[Graphics["))) << copied.left(40).toStdString();
    EXPECT_EQ(Documents(), 1);
    app.Dispatch(QStringLiteral("LearnDistributions"));
    EXPECT_EQ(Documents(), 2);
}

} // namespace
} // namespace DemosTest
