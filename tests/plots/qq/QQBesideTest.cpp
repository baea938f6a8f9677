// From 50,000 rows the two-sample plots window draws beside itself: a drawing started while
// an older one is held stops it, so only the newest choice or data ever shows, and equals what
// a window opened afresh draws; Cancel and closing the window stop it.
#include "QQWindowHarness.h"

#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "beside/BesideWork.h"

#include <QLabel>

#include <set>

namespace {

using QQTest::QQWindowHarness;

// 60,000 rows: V, numbers of a few hundred values, and G of levels x and y by turns.
QString LargeText()
{
    QString text = QStringLiteral("V\tG\n");
    for (int i = 1; i <= 60000; ++i)
        text += QString::number((i * 37 % 1000) / 10.0) + (i % 2 ? QStringLiteral("\tx\n") : QStringLiteral("\ty\n"));
    return text;
}

class QQBesideTest : public QQWindowHarness {
protected:
    void OpenLarge()
    {
        Open(LargeText());
        ASSERT_TRUE(BesideWait::AllShown());
    }
    // A second window on the same data showing that tab; its plot once drawn, and its label
    // under the plot (the bins or the bandwidth).
    const PlotClass& Fresh(const char* tab)
    {
        fresh_ = OpenThrough<QQWindow>("VisualiseQuantilePlot");
        QQWindow::Access reach{*fresh_};
        PlotTest::ShowTab(reach.PlotPanel(), tab);
        EXPECT_TRUE(BesideWait::AllShown());
        return *fresh_->CurrentPlot();
    }
    QQWindow::Access FreshReach() { return {*fresh_}; }
    void TearDown() override
    {
        fresh_.reset();
        QQWindowHarness::TearDown();
    }

private:
    WindowHandle<QQWindow> fresh_;
};

// Y on the level X shows: a change of the levels compared.
void SameLevelBothSides(QQWindow::Access reach) { PlotsTest::Choose(reach.YMenu(), reach.XMenu()->currentText()); }

} // namespace

TEST_F(QQBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    OpenLarge();
    ShowTab("Histogram");
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(Reach().BinsText()->text(), QStringLiteral("Bins = 16")) << "ceil(log2 60000)";
    const qint64 before = Reach().HistogramCanvas()->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        SameLevelBothSides(Reach());
        ASSERT_TRUE(Reach().Drawing()->Running()) << "60,000 rows are drawn beside the window";
        EXPECT_EQ(Reach().HistogramCanvas()->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("5000")));
        QCoreApplication::processEvents();
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().HistogramCanvas());
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: the drawing of the old data never shows";
    EXPECT_EQ(Plot().Ymax, 5000) << "the typed value is the variable's largest";
    const PlotClass& fresh = Fresh("Histogram");
    SameLevelBothSides(FreshReach());
    ASSERT_TRUE(BesideWait::AllShown());
    PlotTest::ExpectSamePicture(Plot(), fresh);
    EXPECT_EQ(Reach().BinsText()->text(), FreshReach().BinsText()->text());
}

TEST_F(QQBesideTest, SwitchingTabsDuringADrawingShowsTheLastTabOnly)
{
    OpenLarge();
    {
        BesideWait::HeldSteps held;
        PlotsTest::ShowTab(Reach().PlotPanel(), "Rank");
        ASSERT_TRUE(Reach().Drawing()->Running());
        PlotsTest::ShowTab(Reach().PlotPanel(), "Density");
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().DensityCanvas());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Reach().RankCanvas()->Picture().isNull()) << "the Rank tab's drawing never showed";
    EXPECT_FALSE(Reach().DensityCanvas()->Picture().isNull());
    const QString bandwidth = Reach().BandwidthText()->text();
    PlotTest::ExpectSamePicture(Plot(), Fresh("Density"));
    EXPECT_EQ(bandwidth, FreshReach().BandwidthText()->text());
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture shown before.
TEST_F(QQBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        const qint64 before = Reach().Matrix()->Picture().cacheKey();
        BesideWait::HeldSteps held;
        SameLevelBothSides(Reach());
        ASSERT_TRUE(Reach().Drawing()->Running());
        if (closing) window.reset();
        else Reach().Drawing()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Reach().Drawing()->Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Reach().Matrix()->Picture().cacheKey(), before);
    }
}
