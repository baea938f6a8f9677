// From 50,000 rows the univariate plots window draws beside itself: a drawing started while
// an older one is held stops it, so only the newest choice or data ever shows, and equals what
// a window opened afresh draws; Cancel and closing the window stop it.
#include "PolygonWindowHarness.h"

#include "common/BesideWait.h"
#include "beside/BesideWork.h"

#include <set>

namespace {

using UnivariateTest::PolygonWindowTest;

// 60,000 rows: X, numbers of a few hundred values, and G of three levels.
QString LargeText()
{
    QString text = QStringLiteral("X\tG\n");
    for (int i = 1; i <= 60000; ++i)
        text += QString::number((i * 37 % 1000) / 10.0) + QStringLiteral("\tg") + QString::number(i % 3 + 1) + u'\n';
    return text;
}

class PolygonBesideTest : public PolygonWindowTest {
protected:
    void OpenLarge()
    {
        Open(LargeText());
        ASSERT_TRUE(BesideWait::AllShown());
    }
    // A second window on the same data showing that tab, with the Display popup at `display`
    // when given; its plot once drawn.
    const PlotClass& Fresh(const char* tab, const QString& display = {})
    {
        fresh_ = OpenThrough<PolygonWindow>("VisualisePolygonPlot");
        PolygonWindow::Access reach{*fresh_};
        PlotTest::ShowTab(reach.PlotPanel(), tab);
        if (!display.isEmpty()) Choose(reach.DisplayMenu(), display);
        EXPECT_TRUE(BesideWait::AllShown());
        return *reach.WindowPlot();
    }
    void TearDown() override
    {
        fresh_.reset();
        PolygonWindowTest::TearDown();
    }

private:
    WindowHandle<PolygonWindow> fresh_;
};

} // namespace

TEST_F(PolygonBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    OpenLarge();
    ShowTab(QStringLiteral("Histogram"));
    ASSERT_TRUE(BesideWait::AllShown());
    ASSERT_EQ(UBound(Reach().X()), 60000);
    const qint64 before = Reach().HistogramCanvas()->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        Choose(Reach().DisplayMenu(), QStringLiteral("Count"));
        ASSERT_TRUE(Reach().Drawing()->Running()) << "60,000 rows are drawn beside the window";
        EXPECT_EQ(Reach().HistogramCanvas()->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("5000")));
        QCoreApplication::processEvents();
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().HistogramCanvas());
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: the drawing of the old data never shows";
    EXPECT_EQ(Reach().WindowPlot()->Xmax >= 5000, true);
    PlotTest::ExpectSamePicture(*Reach().WindowPlot(), Fresh("Histogram", QStringLiteral("Count")));
}

TEST_F(PolygonBesideTest, SwitchingTabsDuringADrawingShowsTheLastTabOnly)
{
    OpenLarge();
    {
        BesideWait::HeldSteps held;
        ShowTab(QStringLiteral("Box"));
        ASSERT_TRUE(Reach().Drawing()->Running());
        ShowTab(QStringLiteral("Quantile"));
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().NormalCanvas());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Reach().BoxCanvas()->Picture().isNull()) << "the Box tab's drawing never showed";
    EXPECT_FALSE(Reach().NormalCanvas()->Picture().isNull());
    PlotTest::ExpectSamePicture(*Reach().WindowPlot(), Fresh("Quantile"));
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the values shown before.
TEST_F(PolygonBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        ShowTab(QStringLiteral("Histogram"));
        ASSERT_TRUE(BesideWait::AllShown());
        const qint64 before = Reach().HistogramCanvas()->Picture().cacheKey();
        const std::vector<double> values = Reach().X();
        BesideWait::HeldSteps held;
        Choose(Reach().TransformMenu(), QStringLiteral("Square"));
        ASSERT_TRUE(Reach().Drawing()->Running());
        if (closing) window.reset();
        else Reach().Drawing()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Reach().Drawing()->Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Reach().HistogramCanvas()->Picture().cacheKey(), before);
        EXPECT_EQ(Reach().X(), values);
    }
}
