// The two-sample plots window through the application: its popups and level choice, Swap
// Axes and point-size keys, and its Q-Q and rank tabs against R on ToothGrowth (len by
// supp) and chickwts (weight by feed).
#include "QQWindowHarness.h"
#include "common/ChildWindowAccess.h"
#include "common/DrawnText.h"

#include "model/Extraction.h"
#include "plot/PictureCopy.h"
#include "plot/PlotTestDoubles.h"

#include <QClipboard>
#include <QLabel>
#include <QFile>

#include <algorithm>

using QQTest::R;
using QQTest::TwoSamples;
using QQWindowTest = QQTest::QQWindowHarness;

TEST_F(QQWindowTest, OpensOnTheFirstTwoLevels)
{
    OpenFixture("chickwts.txt");
    EXPECT_EQ(window->windowTitle(), "Two-Sample Plots");
    EXPECT_EQ(window->size(), QSize(400, 500));
    EXPECT_EQ(window->minimumSize(), QSize(400, 500));
    EXPECT_EQ(Reach().VariableMenu()->currentText(), "weight");
    EXPECT_EQ(Reach().GroupMenu()->currentText(), "feed");
    // The model's arrays are indexed by the variable's ID, and level names count from 1, so the
    // loop runs from 1 up to and including the number of levels.
    const int feed = data->Model().CategoricalID("feed");
    std::vector<std::string> levels;
    for (int i = 1; i <= data->Model().Groups()[static_cast<std::size_t>(feed)]; ++i)
        levels.push_back(data->Model().Group()[static_cast<std::size_t>(feed)].Name[static_cast<std::size_t>(i)].toStdString());
    EXPECT_EQ(Items(Reach().XMenu()), levels);
    EXPECT_EQ(Items(Reach().YMenu()), levels);
    EXPECT_EQ(Reach().XMenu()->currentIndex(), 0);
    EXPECT_EQ(Reach().YMenu()->currentIndex(), 1);
    EXPECT_EQ(Reach().PlotPanel()->tabText(Reach().PlotPanel()->currentIndex()), "Q-Q");
    EXPECT_EQ(Reach().SmirnovMenu()->currentText(), "0.05");
    EXPECT_EQ(Reach().KernelMenu()->currentText(), "Gaussian");
    // The window opens on the Q-Q tab with no bin count set, which the slider holds as -1; showing
    // the Histogram tab of this same fixture then gives 7 bins.
    EXPECT_EQ(Reach().BinSlider(), -1);
    EXPECT_EQ(Reach().Bandwidth(), 10);
    EXPECT_EQ(MenuItemsEnabled(), (std::vector<std::string>{"FileClose+", "EditCopy+", "EditSwapAxes+", "FileSave+"}));
}

TEST_F(QQWindowTest, ChoosingAGroupAgainResetsTheLevels)
{
    // G has the levels a, b and c with 3, 2 and 1 rows, so ordering by count keeps them in that
    // order; H has only u and v.
    Open(QStringLiteral("V\tG\tH\n1\ta\tu\n2\tb\tv\n3\tc\tu\n4\ta\tv\n5\tb\tu\n6\ta\tv\n"));
    ASSERT_EQ(Reach().GroupMenu()->currentText(), "G");
    // Both menus leave their opening choices of 0 and 1, so that the reset can be seen. X's index
    // 2 would not even exist among the two levels of H.
    Reach().XMenu()->setCurrentIndex(2);
    Reach().YMenu()->setCurrentIndex(0);
    PlotsTest::Choose(Reach().GroupMenu(), "H");
    EXPECT_EQ(Reach().XMenu()->currentIndex(), 0);
    EXPECT_EQ(Reach().YMenu()->currentIndex(), 1);
    PlotsTest::Choose(Reach().GroupMenu(), "G");
    EXPECT_EQ(Items(Reach().XMenu()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Reach().XMenu()->currentIndex(), 0);
    EXPECT_EQ(Reach().YMenu()->currentIndex(), 1);
}

TEST_F(QQWindowTest, AGroupOfOneLevelComparesTheSampleWithItself)
{
    // With a single level there is no second one for Y to open on, so it falls back to index 0.
    // The values are given out of order, yet each point pairs a quantile with itself and lies on
    // the diagonal.
    Open(QStringLiteral("V\tG\n1\tonly\n3\tonly\n2\tonly\n"));
    EXPECT_EQ(Items(Reach().XMenu()), (std::vector<std::string>{"only"}));
    EXPECT_EQ(Reach().YMenu()->currentIndex(), 0);
    ASSERT_EQ(Points().size(), 3u);
    for (const auto& [x, y] : Points()) EXPECT_NEAR(x, y, 1e-9);
}

TEST_F(QQWindowTest, SwapAxesExchangesTheLevelsAndRedraws)
{
    OpenFixture("toothgrowth.txt");
    const QString x = Reach().XMenu()->currentText(), y = Reach().YMenu()->currentText();
    // Points() builds a new vector from the current picture, so this one keeps the old positions
    // after the redraw. The swap keeps the order of the points and exchanges only their
    // coordinates, which is why they can be compared index by index.
    const auto before = Points();
    EXPECT_TRUE(window->MenuAction(Command::EditSwapAxes));
    EXPECT_EQ(Reach().XMenu()->currentText(), y);
    EXPECT_EQ(Reach().YMenu()->currentText(), x);
    const auto after = Points();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].first, before[i].second, 1e-9);
        EXPECT_NEAR(after[i].second, before[i].first, 1e-9);
    }
    window->MenuAction(Command::EditSwapAxes);
    EXPECT_EQ(Reach().XMenu()->currentText(), x);
}

TEST_F(QQWindowTest, QuantilePairsAgreeWithR)
{
    for (const char* name : {"tooth", "chick"}) {
        SCOPED_TRACE(name);
        OpenFixture(std::string(name) == "tooth" ? "toothgrowth.txt" : "chickwts.txt");
        const int levels = Reach().XMenu()->count();
        for (int a = 0; a < levels; ++a)
            for (int b = 0; b < levels; ++b) {
                // Changing a menu's index redraws the plot, so Points() below reads the picture of
                // this pair. The loops take in both orders of a pair and each level against
                // itself.
                Reach().XMenu()->setCurrentIndex(a);
                Reach().YMenu()->setCurrentIndex(b);
                const std::string x = Reach().XMenu()->currentText().toStdString();
                const std::string y = Reach().YMenu()->currentText().toStdString();
                const auto points = Points();
                const int m = static_cast<int>(points.size());
                SCOPED_TRACE(x + " against " + y);
                for (int i = 1; i <= m; ++i) {
                    // The reference key carries the number of points as well as the rank, because
                    // the larger sample is interpolated down to the smaller one's size: the same
                    // level has different quantiles against partners of different sizes.
                    const std::string at = "." + std::to_string(m) + "." + std::to_string(i);
                    EXPECT_NEAR(points[static_cast<std::size_t>(i - 1)].first, R()(name + (".q." + x) + at), 1e-9);
                    EXPECT_NEAR(points[static_cast<std::size_t>(i - 1)].second, R()(name + (".q." + y) + at), 1e-9);
                }
            }
    }
    // Both axes span the whole variable.
    const std::vector<double> all = Extraction::Numerical(data->Model(), 1, QString()).Values;
    // The values count from 1, so element 0 is left out of the extremes. The loop above ends with
    // the last level on both axes, so limits taken from the whole variable show that the axes
    // don't shrink to the samples chosen.
    EXPECT_EQ(Plot().Xmin, *std::min_element(all.begin() + 1, all.end()));
    EXPECT_EQ(Plot().Ymax, *std::max_element(all.begin() + 1, all.end()));
}

TEST_F(QQWindowTest, TwoAgainstFourValuesInterpolateTheLargerSample)
{
    Open(TwoSamples({1, 2}, {10, 20, 30, 40}));
    XAgainstY();
    const auto points = Points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].first, 1, 1e-9);
    // The smaller sample supplies its own values, and the larger is read at positions 1.25 and
    // 3.75 among its four sorted values, equally far from either end: 10 + 0.25 * 10 = 12.5 and 30
    // + 0.75 * 10 = 37.5.
    EXPECT_NEAR(points[0].second, 0.75 * 10 + 0.25 * 20, 1e-9);
    EXPECT_NEAR(points[1].first, 2, 1e-9);
    EXPECT_NEAR(points[1].second, 0.25 * 30 + 0.75 * 40, 1e-9);
    // Point size 0 leaves the joining line alone.
    Press(QStringLiteral("0"));
    EXPECT_EQ(Plot().PointSize, 0);
    EXPECT_TRUE(Points().empty());
}

TEST_F(QQWindowTest, PointSizeKeys)
{
    Open(TwoSamples({1, 2, 3}, {4, 5, 6}));
    Press(QStringLiteral("7"));
    EXPECT_EQ(Plot().PointSize, 7);
    // Eight steps up from 7 would reach 15, but the size stops at 12. A letter then leaves it
    // alone, and fourteen steps down from 12 stop at 0 instead of going negative.
    for (int i = 0; i < 8; ++i) Press(QStringLiteral("+"));
    EXPECT_EQ(Plot().PointSize, 12);
    Press(QStringLiteral("a"));
    EXPECT_EQ(Plot().PointSize, 12);
    for (int i = 0; i < 14; ++i) Press(QStringLiteral("-"));
    EXPECT_EQ(Plot().PointSize, 0);
    // The key redraws whichever tab is shown.
    ShowTab("Rank");
    const int shapes = Picture().Count();
    // Emptying the picture first makes the check mean something: without it the count would match
    // even if the key drew nothing.
    ChildWindow::Access{*window}.Plot().Clear();
    Press(QStringLiteral("3"));
    EXPECT_EQ(Picture().Count(), shapes);
}

TEST_F(QQWindowTest, RankBandAtTheCriticalDistances)
{
    // The values 0, 2, ..., 18 and 1, 3, ..., 19 alternate when merged and have no ties.
    std::vector<double> x, y;
    for (int i = 0; i < 10; ++i) {
        x.push_back(2 * i);
        y.push_back(2 * i + 1);
    }
    Open(TwoSamples(x, y));
    XAgainstY();
    ShowTab("Rank");
    // With ten values a side the largest gap is a multiple of 1/10, and each distance is the
    // smallest one exceeded with no more than the level's probability. For 0.05, a gap above 0.5
    // has probability 2 * C(20,16) / C(20,10) = 0.052, too much, while one above 0.6 has 2 *
    // C(20,17) / C(20,10) = 0.012, so the distance is 0.6.
    const std::pair<const char*, double> levels[] = {{"0.10", 0.5}, {"0.05", 0.6}, {"0.01", 0.7}};
    for (const auto& [level, d] : levels) {
        PlotsTest::Choose(Reach().SmirnovMenu(), level);
        EXPECT_NEAR(BandDistance(10), d, 1e-9) << level;
    }
    PlotsTest::Choose(Reach().SmirnovMenu(), "None");
    // BandDistance returns -1 when the picture holds no figure shape, so this says that no band is
    // drawn.
    EXPECT_EQ(BandDistance(10), -1);
    // Alternating values: the path steps right, up, right, up, ...
    const auto steps = PathSteps();
    // Without ties each value makes its own step, ten to the right and ten up.
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_EQ(steps[0], (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(steps[1], (std::array<int, 4>{1, 0, 1, 1}));
    EXPECT_EQ(Plot().Xmax, 10);
}

// Two samples of 2,500: the bands of the large-sample limit, as ks.test takes it from
// m n = 10,000 on (tests/fixtures/numerics/make-ks-two-sample-limit.R), not the whole square.
TEST_F(QQWindowTest, RankBandOfLargeSamples)
{
    std::vector<double> x, y;
    for (int i = 0; i < 2500; ++i) {
        x.push_back(2 * i);
        y.push_back(2 * i + 1);
    }
    Open(TwoSamples(x, y));
    XAgainstY();
    ShowTab("Rank");
    // The distances are written in units of 1/(m n), here 1/6,250,000. For 0.05 the limit gives
    // about 1.358 * sqrt(2/2500) = 0.0384, and 240081 / 6,250,000 is the same number.
    const std::pair<const char*, double> levels[] = {{"0.10", 216348}, {"0.05", 240081}, {"0.01", 287726}};
    for (const auto& [level, d] : levels) {
        PlotsTest::Choose(Reach().SmirnovMenu(), level);
        EXPECT_NEAR(BandDistance(2500), d / (2500.0 * 2500.0), 1e-9) << level;
    }
}

// A rank axis of tens of thousands ends on a tick whose label reads whole inside the canvas
// (cut at the edge, "20000" read "2000").
TEST_F(QQWindowTest, TheRankAxisLastLabelReadsWhole)
{
    std::vector<double> x, y;
    for (int i = 0; i < 20000; ++i) x.push_back(i);
    // The halves keep the second sample from tying with the whole numbers of the first.
    for (int i = 0; i < 10; ++i) y.push_back(i + 0.5);
    Open(TwoSamples(x, y));
    XAgainstY();
    ShowTab("Rank");
    ASSERT_EQ(Plot().Xmax, 20000);
    bool found = false;
    for (const Shape& shape : Picture().Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape); text && !text->Text.isEmpty() && text->Rotation == 0) {
            const QRectF box = DrawnText::Box(*text);
            EXPECT_GE(box.left(), 0) << text->Text.toStdString();
            EXPECT_LE(box.right(), Picture().Width) << text->Text.toStdString();
            found = found || text->Text == "20000";
        }
    // The loop checks only the labels it meets, so a last label left out altogether would pass it;
    // this catches that.
    EXPECT_TRUE(found);
}

TEST_F(QQWindowTest, ACrossSampleTieIsOneDiagonalStep)
{
    Open(TwoSamples({1, 2, 3}, {2, 4}));
    XAgainstY();
    ShowTab("Rank");
    const auto steps = PathSteps();
    // 1 is in x alone and steps right; 2 is in both samples and steps right and up at once; 3
    // steps right and 4, in y alone, steps up to the corner (3, 2).
    const std::vector<std::array<int, 4>> expected{{0, 0, 1, 0}, {1, 0, 2, 1}, {2, 1, 3, 1}, {3, 1, 3, 2}};
    EXPECT_EQ(steps, expected);
}

TEST_F(QQWindowTest, RankPathsLargestGapIsTheSmirnovStatistic)
{
    OpenFixture("chickwts.txt");
    ShowTab("Rank");
    const int levels = Reach().XMenu()->count();
    int compared = 0;
    for (int a = 0; a < levels; ++a)
        for (int b = 0; b < levels; ++b) {
            Reach().XMenu()->setCurrentIndex(a);
            Reach().YMenu()->setCurrentIndex(b);
            const std::string key = "chick.ks." + Reach().XMenu()->currentText().toStdString() + "." +
                                    Reach().YMenu()->currentText().toStdString();
            // The reference needn't hold every ordered pair of levels, so pairs without a key are
            // passed over; the count after the loops makes sure that enough were compared.
            if (!R().Has(key)) continue;
            double gap = 0;
            // A step's end divided by the sample sizes gives both empirical distribution functions
            // at that value, and the start (0, 0) has no gap. For {1, 2, 3} against {2, 4} the
            // ends give 1/3, 1/6, 1/2 and 0, so the statistic is 1/2. Drawing the tie at 2 as
            // right and then up would add the point (2, 0) and a false gap of 2/3.
            for (const auto& step : PathSteps())
                gap = std::max(gap, std::fabs(step[2] / Plot().Xmax - step[3] / Plot().Ymax));
            EXPECT_NEAR(gap, R()(key), 1e-12) << key;
            ++compared;
        }
    EXPECT_GT(compared, 10);
}

TEST_F(QQWindowTest, AnEmptySampleShowsTheClearedPlot)
{
    // The last row names the level y but has no value, so y can be chosen although its sample is
    // empty.
    Open(QStringLiteral("V\tG\n1\tx\n2\tx\n\ty\n"));
    for (const char* tab : {"Q-Q", "Rank"}) {
        ShowTab(tab);
        EXPECT_EQ(Picture().Count(), 1) << tab;
    }
}

TEST_F(QQWindowTest, CopyAndSaveTakeTheTabShownAndResizingGrowsTheCanvases)
{
    OpenFixture("toothgrowth.txt");
    for (const char* tab : {"Q-Q", "Histogram", "Density", "Rank", "Glimmet"}) {
        SCOPED_TRACE(tab);
        ShowTab(tab);
        // With Shift held, Copy puts the plot on the clipboard as Mathematica text, which can be
        // compared exactly. The key is let go before saving.
        keys.Held.Shift = true;
        EXPECT_TRUE(window->MenuAction(Command::EditCopy));
        EXPECT_EQ(QApplication::clipboard()->text(), Graphs::MathematicaPicture(Plot()));
        keys.Held.Shift = false;
        const QString path = folder.filePath(QStringLiteral("%1.svg").arg(Reach().PlotPanel()->currentIndex()));
        FixedPictureFile chosen(path);
        EXPECT_TRUE(window->MenuAction(Command::FileSave));
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // Finding the X level's name in the file shows that the SVG keeps the label as text.
        EXPECT_TRUE(saved.readAll().contains(Reach().XMenu()->currentText().toUtf8()));
    }
    QWidget* frameWindow = window->parentWidget();
    ResizeLater(*frameWindow, frameWindow->size() + QSize(60, 40));
    // Matrix is a PlotCanvas pointer and the others are Canvas pointers; the cast gives the braced
    // list the single element type that the loop needs.
    for (Canvas* canvas : {static_cast<Canvas*>(Reach().Matrix()), Reach().HistogramCanvas(), Reach().DensityCanvas(),
                           Reach().RankCanvas(), Reach().GlimmetCanvas()})
        EXPECT_EQ(canvas->geometry(), QRect(30, 106, 400, 380));
    // The controls keep to the canvas's new edges: this menu ends at 322 + 108 = 430, the canvas's
    // right edge, the bins text starts at its left edge of 30, and both lie 10 below its bottom at
    // 486.
    EXPECT_EQ(Reach().SmirnovMenu()->geometry(), QRect(322, 496, 108, 20));
    EXPECT_EQ(Reach().BinsText()->geometry(), QRect(30, 496, 136, 20));
    EXPECT_EQ(Reach().XMenu()->geometry(), QRect(340, 7, 108, 20));
    EXPECT_EQ(Picture().Width, 400); // redrawn at the new size
}
