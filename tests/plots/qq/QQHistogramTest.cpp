// The two-sample plots window's Histogram tab: default and dragged bin counts, bar counts
// against R's hist() over the whole variable, bins closed on the right, the colourings.
#include "QQWindowHarness.h"
#include "common/DataWindowAccess.h"
#include "common/DrawnText.h"

#include "plots/qq/BackToBackHistogram.h"

#include <QLabel>
#include <QMenu>

#include "plot/Legends.h"
#include "plots/univariate/Colouring.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

using QQTest::R;
using QQTest::TwoSamples;
using QQHistogramTest = QQTest::QQWindowHarness;

namespace {

// Colours by the column of that heading, as Edit > Colour does.
void ColourBy(DataWindow& data, const QString& name)
{
    data.ColourBy(data.Model().VariableID(name));
}

} // namespace

TEST(QQHistogramBins, DefaultIsTheCeilingOfLog2AtLeastOne)
{
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {8, 3}, {9, 4}, {100, 7}, {1024, 10}};
    for (const auto& [n, bins] : cases) EXPECT_EQ(TwoSample::DefaultBins(n), bins) << n;
}

TEST_F(QQHistogramTest, BarCountsAgreeWithRsHistOverTheWholeVariable)
{
    for (const char* name : {"tooth", "chick"}) {
        SCOPED_TRACE(name);
        OpenFixture(std::string(name) == "tooth" ? "toothgrowth.txt" : "chickwts.txt");
        EXPECT_EQ(Reach().BinsText()->text(), "0");
        ShowTab("Histogram");
        const int bins = static_cast<int>(R()(std::string(name) + ".bins"));
        EXPECT_EQ(Reach().BinsText()->text(), QStringLiteral("Bins = %1").arg(bins));
        const std::string x = Reach().XMenu()->currentText().toStdString();
        const std::string y = Reach().YMenu()->currentText().toStdString();
        int most = 0;
        for (const std::string& level : {x, y})
            for (int b = 1; b <= bins; ++b)
                most = std::max(most, static_cast<int>(R()(name + (".hist." + level + ".") + std::to_string(b))));
        std::vector<double> counts[3] = {{}, std::vector<double>(bins + 1, 0.0), std::vector<double>(bins + 1, 0.0)};
        for (const PlotsTest::Box& box : Fills()) {
            const auto bar = BarOf(box, bins, most);
            ASSERT_GE(bar.Bin, 1);
            ASSERT_LE(bar.Bin, bins);
            EXPECT_EQ(box.Fill, Colours::Black);
            EXPECT_EQ(box.Opacity, 80);
            counts[bar.Side][static_cast<std::size_t>(bar.Bin)] += bar.Count;
        }
        for (int b = 1; b <= bins; ++b) {
            EXPECT_NEAR(counts[1][static_cast<std::size_t>(b)], R()(name + (".hist." + x + ".") + std::to_string(b)),
                        1e-9);
            EXPECT_NEAR(counts[2][static_cast<std::size_t>(b)], R()(name + (".hist." + y + ".") + std::to_string(b)),
                        1e-9);
        }
        EXPECT_TRUE(Outlines().empty());
    }
}

TEST_F(QQHistogramTest, DraggingChangesTheBinsTenPixelsABinBetweenOneAndThirty)
{
    OpenFixture("chickwts.txt");
    ShowTab("Histogram");
    ASSERT_EQ(Reach().BinsText()->text(), "Bins = 7");
    QWidget* canvas = Reach().HistogramCanvas();
    Mouse(canvas, QEvent::MouseButtonPress, 100, 200);
    Mouse(canvas, QEvent::MouseMove, 100, 177);
    EXPECT_NEAR(Reach().BinSlider(), 9.3, 1e-12);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 9");
    Mouse(canvas, QEvent::MouseMove, 100, 900);
    EXPECT_EQ(Reach().BinSlider(), 1);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 1");
    Mouse(canvas, QEvent::MouseMove, 100, -900);
    EXPECT_EQ(Reach().BinSlider(), 30);
    // A release elsewhere sets the count without redrawing; the next drawing shows it.
    Mouse(canvas, QEvent::MouseButtonRelease, 100, 150);
    EXPECT_EQ(Reach().BinSlider(), 12);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 30");
    window->UpdateWindow();
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 12");
    // The count stays through a change of level.
    Reach().YMenu()->setCurrentIndex(2);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 12");
    // A contextual click pops up the colour menu and starts no drag.
    QMenu* colour = app.EditColour();
    ASSERT_NE(colour, nullptr);
    colour->hide();
    Mouse(canvas, QEvent::MouseButtonPress, 100, 200, Qt::RightButton);
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(100, 200), canvas->mapToGlobal(QPoint(100, 200)));
    QApplication::sendEvent(canvas, &context);
    EXPECT_TRUE(colour->isVisible());
    colour->hide();
    Mouse(canvas, QEvent::MouseMove, 100, 100, Qt::RightButton);
    Mouse(canvas, QEvent::MouseButtonRelease, 100, 100, Qt::RightButton);
    EXPECT_EQ(Reach().BinSlider(), 12);
}

TEST_F(QQHistogramTest, BinsAreClosedOnTheRight)
{
    // Range 0 to 10 in 10 bins (dragged from the default 3 for six values).
    Open(TwoSamples({0, 3, 3.5, 10}, {5, 5}));
    XAgainstY();
    ShowTab("Histogram");
    ASSERT_EQ(Reach().BinsText()->text(), "Bins = 3");
    window->HistogramCanvas_MouseDown(0, 100);
    window->HistogramCanvas_MouseDrag(0, 30);
    ASSERT_EQ(Reach().BinsText()->text(), "Bins = 10");
    std::vector<int> xBins;
    for (const PlotsTest::Box& box : Fills()) {
        const auto bar = BarOf(box, 10, 2);
        if (bar.Side == 1) xBins.push_back(bar.Bin);
        else EXPECT_EQ(bar.Bin, 5);
    }
    EXPECT_EQ(xBins, (std::vector<int>{1, 3, 4, 10}));
}

TEST_F(QQHistogramTest, ColouringsSplitAndShadeTheBars)
{
    // x: V 5 twice (C 0.8 and missing), y: V 1 (C 0) and 9 (C 1); K a category of x's
    // observations only, one of them without a level.
    Open(QStringLiteral("V\tG\tC\tK\n5\tx\t0.8\tk\n5\tx\t\t\n1\ty\t0\tm\n9\ty\t1\tm\n"));
    XAgainstY();
    ShowTab("Histogram");
    ASSERT_EQ(Reach().BinsText()->text(), "Bins = 2");
    ColourBy(*data, "C");
    std::vector<PlotsTest::Box> fills = Fills();
    ASSERT_EQ(fills.size(), 4u); // x's bar, its blue half, y's two bars
    EXPECT_EQ(fills[0].Fill, Graphs::ShadeColour(0.4)); // 0.8 over the full count of 2
    EXPECT_EQ(fills[1].Fill, Colour::RGB(0, 0, 255));
    EXPECT_NEAR(fills[1].W, fills[0].W / 2, 1e-9);
    EXPECT_NEAR(fills[1].X, fills[0].X, 1e-9);
    EXPECT_EQ(Outlines().size(), 3u);
    // Categorical: the observation without a level in black next to the centre, then the
    // levels outward.
    ColourBy(*data, "K");
    fills = Fills();
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].Fill, Colours::Black);
    EXPECT_EQ(fills[1].Fill, Numerics::GroupColour(data->Model().GroupID(data->Model().CategoricalID("K"), "k")));
    EXPECT_NEAR(fills[1].X, fills[0].X + fills[0].W, 1e-9);
    EXPECT_EQ(Outlines().size(), 3u);
}

// Coloured by a variable of more levels than a reader can tell apart, each bar splits into
// the 50 most frequent levels and the rest as one grey part, the plot says so above its
// frame, and a bar's parts still add up to its count.
TEST_F(QQHistogramTest, ManyColourLevelsSplitTheBarsByTheMostFrequentAndTheRestInGrey)
{
    for (const QQTest::ManyLevels& c : QQTest::ManyLevelsCases()) {
        SCOPED_TRACE(c.Levels);
        Open(c.Text());
        XAgainstY();
        ShowTab("Histogram");
        const auto start = std::chrono::steady_clock::now();
        ColourBy(*data, "C");
        ASSERT_TRUE(BesideWait::AllShown());
        std::cout << c.Rows << " rows, " << c.Levels << " levels: coloured and drawn in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
        const int apart = Graphs::ListedLevels(c.Levels);
        std::vector<Colour> allowed{Univariate::RestOfLevels};
        for (int k = 1; k <= apart; ++k) allowed.push_back(Numerics::GroupColour(k));
        double width = 0;
        bool grey = false;
        for (const PlotsTest::Box& box : Fills()) {
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), box.Fill), allowed.end());
            grey = grey || box.Fill == Univariate::RestOfLevels;
            width += std::abs(box.W);
        }
        EXPECT_EQ(grey, apart < c.Levels);
        double outlined = 0;
        for (const PlotsTest::Box& box : Outlines()) outlined += std::abs(box.W);
        EXPECT_NEAR(width, outlined, 1e-6 * outlined);
        bool fits = false;
        EXPECT_EQ(PlotTest::NoteAbove(Plot(), fits), c.Note);
        EXPECT_TRUE(fits);
        window.reset();
        data.reset();
    }
}

TEST_F(QQHistogramTest, OneValueOrAllZeroStillDrawsItsBars)
{
    // A single value: one bin, and its bar, without a drag.
    Open(QStringLiteral("V\tG\n7\tx\n"));
    ShowTab("Histogram");
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 1");
    EXPECT_EQ(Fills().size(), 2u); // the sample against itself
    // Every value 0: each bar in one bin, no position undefined.
    Open(QStringLiteral("V\tG\n0\tx\n0\tx\n0\ty\n"));
    ShowTab("Histogram");
    const std::vector<PlotsTest::Box> fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    for (const PlotsTest::Box& box : fills) {
        EXPECT_TRUE(std::isfinite(box.X) && std::isfinite(box.Y) && std::isfinite(box.W));
        EXPECT_EQ(BarOf(box, 2, 2).Bin, BarOf(fills[0], 2, 2).Bin);
    }
}

// The two groups' names under the back-to-back halves, each longer than its half: written
// side by side, shortened to their beginnings, neither running into the other nor off the
// canvas, on the histogram and the density page alike.
TEST_F(QQHistogramTest, LongGroupNamesUnderTheHalvesNeitherOverlapNorLeaveTheCanvas)
{
    const QString first = QStringLiteral("The first group of a rather long name ").repeated(3);
    const QString second = QStringLiteral("The second group, named at length too ").repeated(3);
    QString table = QStringLiteral("y\tg\n");
    for (int i = 1; i <= 8; ++i) table += QStringLiteral("%1\t%2\n").arg(i).arg(i % 2 ? first : second);
    Open(table);
    for (const char* page : {"Histogram", "Density"}) {
        ShowTab(page);
        const QRectF canvas(0, 0, Picture().Width, Picture().Height);
        std::vector<QRectF> names;
        for (const Shape& shape : Picture().Shapes) {
            const auto* text = std::get_if<TextShape>(&shape);
            if (!text || text->Text.size() < 4 || !(first.startsWith(text->Text.chopped(1)) || second.startsWith(text->Text.chopped(1))))
                continue;
            EXPECT_TRUE(text->Text.endsWith(QChar(0x2026))) << page << ": " << text->Text.toStdString();
            names.push_back(DrawnText::Ink(*text));
            EXPECT_TRUE(canvas.contains(names.back())) << page;
        }
        ASSERT_EQ(names.size(), 2u) << page;
        EXPECT_FALSE(names[0].intersects(names[1])) << page;
    }
}
