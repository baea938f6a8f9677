// From 50,000 rows the trivariate plots window draws beside itself: a drawing started while
// an older one is held stops it, so only the newest choice, turn or data ever shows, and
// equals what a window opened afresh draws; Cancel and closing the window stop it.
#include "Plot3DHarness.h"

#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "beside/BesideWork.h"

#include <set>

namespace {

using Plot3DTest::Plot3DWindowTest;

// 60,000 rows of three numbers of a few hundred values each.
QString LargeText()
{
    QString text = QStringLiteral("X\tY\tZ\n");
    for (int i = 1; i <= 60000; ++i)
        text += QString::number((i * 37 % 1000) / 10.0) + u'\t' + QString::number(i * 53 % 700) + u'\t' +
                QString::number(i % 97) + u'\n';
    return text;
}

class Plot3DBesideTest : public Plot3DWindowTest {
protected:
    void OpenLarge()
    {
        Open(LargeText());
        ASSERT_TRUE(BesideWait::AllShown());
    }
    BesideWork* Drawing() const { return window->findChild<BesideWork*>(); }
    // A second window on the same data with that tab and the same popups, turned as this
    // one is; its plot once drawn.
    const PlotClass& Fresh(const char* tab)
    {
        fresh_ = OpenThrough<Plot3DWindow>("VisualiseScatterPlot3D");
        Plot3DWindow::Access reach{*fresh_};
        reach.View() = A().View();
        for (auto [mine, theirs] : {std::pair{A().XTransformMenu(), reach.XTransformMenu()},
                                    std::pair{A().YTransformMenu(), reach.YTransformMenu()},
                                    std::pair{A().ZTransformMenu(), reach.ZTransformMenu()},
                                    std::pair{A().ScatterFitMenu(), reach.ScatterFitMenu()},
                                    std::pair{A().BubbleMenu(), reach.BubbleMenu()}})
            theirs->setCurrentIndex(mine->currentIndex());
        PlotsTest::ShowTab(reach.PlotPanel(), tab);
        fresh_->DrawPlot();
        EXPECT_TRUE(BesideWait::AllShown());
        return ChildWindow::Access{*fresh_}.Plot();
    }
    void TearDown() override
    {
        fresh_.reset();
        Plot3DWindowTest::TearDown();
    }

private:
    WindowHandle<Plot3DWindow> fresh_;
};

} // namespace

TEST_F(Plot3DBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    OpenLarge();
    const Canvas* canvas = A().Plot3DCanvas();
    const qint64 before = canvas->Picture().cacheKey();
    ASSERT_EQ(Plot().SObs.size(), 60001u) << "a point for each row";
    {
        BesideWait::HeldSteps held;
        Choose(A().ScatterFitMenu(), "LS Linear");
        ASSERT_TRUE(Drawing()->Running()) << "60,000 rows are drawn beside the window";
        EXPECT_EQ(canvas->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("5000")));
        QCoreApplication::processEvents();
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(canvas);
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: the drawing of the old data never shows";
    ASSERT_TRUE(A().ScatterDensity().has_value());
    PlotTest::ExpectSamePicture(Plot(), Fresh("Scatter"));
}

// Turning the cube during a drawing, then showing the other tab: only the Bubble tab's
// drawing shows, and both tabs' pictures equal a fresh window's.
TEST_F(Plot3DBesideTest, ATurnAndATabDuringADrawingShowOnlyTheLast)
{
    OpenLarge();
    const qint64 before = A().Plot3DCanvas()->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        ASSERT_TRUE(window->Plot3DCanvas_MouseDown(100, 100));
        window->Plot3DCanvas_MouseDrag(130, 100);
        ASSERT_TRUE(Drawing()->Running());
        window->Plot3DCanvas_MouseDrag(160, 115);
        window->Plot3DCanvas_MouseUp(160, 115);
        ShowTab("Bubble");
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(A().BubbleCanvas());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(A().Plot3DCanvas()->Picture().cacheKey(), before) << "the turns' drawings never showed";
    PlotTest::ExpectSamePicture(Plot(), Fresh("Bubble"));

    ShowTab("Scatter");
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_NE(A().Plot3DCanvas()->Picture().cacheKey(), before);
    PlotTest::ExpectSamePicture(Plot(), Fresh("Scatter"));
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture shown before.
TEST_F(Plot3DBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        const qint64 before = A().Plot3DCanvas()->Picture().cacheKey();
        const std::size_t shapes = Plot().Vectors.Shapes.size();
        BesideWait::HeldSteps held;
        Choose(A().XTransformMenu(), "Square");
        ASSERT_TRUE(Drawing()->Running());
        if (closing) window.reset();
        else Drawing()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Drawing()->Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(A().Plot3DCanvas()->Picture().cacheKey(), before);
        EXPECT_EQ(Plot().Vectors.Shapes.size(), shapes);
    }
}
