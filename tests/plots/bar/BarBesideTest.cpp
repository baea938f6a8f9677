// From 50,000 rows the categorical plots window counts and draws beside itself: a drawing
// started while an older one is held stops it, so only the newest choice or data ever shows,
// and equals what a window opened afresh draws; Cancel and closing the window stop it.
#include "BarWindowHarness.h"

#include "common/BesideWait.h"
#include "plots/PlotTestHelpers.h"
#include "beside/BesideWork.h"

#include <algorithm>
#include <set>

namespace {

using BesideWait::HeldSteps;

// 60,000 rows: V of five levels and S of three.
QString LargeText()
{
    QString text = QStringLiteral("V\tS\n");
    for (int i = 1; i <= 60000; ++i)
        text += QStringLiteral("v%1\ts%2\n").arg(i * 7 % 5 + 1).arg(i % 3 + 1);
    return text;
}

class BarBesideTest : public BarTest::BarWindowHarness {
protected:
    void OpenLarge()
    {
        Open(LargeText());
        ASSERT_TRUE(BesideWait::AllShown());
    }
    BesideWork& Drawing() { return *Reach().Drawing(); }
    // A second window on the same data, its opening chart shown, then showing that tab, its
    // Split popup at `split` when given and its Proportions box ticked when asked; its plot
    // once drawn. (A chart draws on the state the one shown before left on the plot.)
    const PlotClass& Fresh(const char* tab, const QString& split = {}, bool proportions = false)
    {
        fresh_ = OpenThrough<BarWindow>("VisualiseBarChart");
        EXPECT_TRUE(BesideWait::AllShown());
        BarWindow::Access reach{*fresh_};
        PlotsTest::ShowTab(reach.PlotPanel(), tab);
        if (!split.isEmpty()) Choose(reach.GroupMenu(), split);
        reach.ProportionBox()->setChecked(proportions);
        EXPECT_TRUE(BesideWait::AllShown());
        return *fresh_->CurrentPlot();
    }
    void TearDown() override
    {
        fresh_.reset();
        BarWindowHarness::TearDown();
    }

private:
    WindowHandle<BarWindow> fresh_;
};

} // namespace

TEST_F(BarBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    OpenLarge();
    ASSERT_EQ(Fills().size(), 5u);
    const qint64 before = Reach().BarChart()->Picture().cacheKey();
    {
        HeldSteps held;
        Reach().ProportionBox()->setChecked(true);
        ASSERT_TRUE(Drawing().Running()) << "60,000 rows are counted and drawn beside the window";
        EXPECT_EQ(Reach().BarChart()->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("w")));
        QCoreApplication::processEvents();
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().BarChart());
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: the drawing of the old data never shows";
    EXPECT_EQ(Fills().size(), 6u) << "the level typed has its bar";
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Proportion"), texts.end());
    PlotTest::ExpectSamePicture(Plot(), Fresh("Bar", {}, true));
}

TEST_F(BarBesideTest, SwitchingTabAndSplitDuringADrawingShowsTheLastChoiceOnly)
{
    OpenLarge();
    const qint64 bars = Reach().BarChart()->Picture().cacheKey();
    ASSERT_TRUE(Reach().AreaCanvas()->Picture().isNull());
    {
        HeldSteps held;
        Reach().ProportionBox()->setChecked(true);
        ASSERT_TRUE(Drawing().Running());
        ShowTab("Area");
        Choose(Reach().GroupMenu(), "S");
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().AreaCanvas());
    EXPECT_EQ(shown.size(), 2u) << "the unsplit areas never showed";
    EXPECT_EQ(Reach().BarChart()->Picture().cacheKey(), bars) << "the proportions' bars never showed";
    EXPECT_EQ(Fills().size(), 15u) << "five levels by three split levels";
    PlotTest::ExpectSamePicture(Plot(), Fresh("Area", QStringLiteral("S")));
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture shown before.
TEST_F(BarBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        const qint64 before = Reach().BarChart()->Picture().cacheKey();
        const std::size_t shapes = Picture().Shapes.size();
        HeldSteps held;
        Reach().ProportionBox()->setChecked(true);
        ASSERT_TRUE(Drawing().Running());
        if (closing) window.reset();
        else Drawing().Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Drawing().Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Reach().BarChart()->Picture().cacheKey(), before);
        EXPECT_EQ(Picture().Shapes.size(), shapes);
    }
}
