// From 50,000 rows the factor plots window draws beside itself: a drawing started while an
// older one is held stops it, so only the newest choice or data ever shows, and equals what a
// window opened afresh draws; a jitter drag redraws the dots at the dragged jitter; Cancel and
// closing the window stop the drawing.
#include "EffectsHarness.h"

#include "common/BesideWait.h"
#include "plot/Canvas.h"
#include "plots/effects/JitterGesture.h"
#include "beside/BesideWork.h"
#include "windowkit/SnapshotWork.h"

#include <QElapsedTimer>

#include <set>

// Named apart from the other tests' helpers, which share a unity build with these.
namespace EffectsBeside {

constexpr int kRows = 60000;
static_assert(kRows >= SnapshotWork::BesideRows);

// Y, numbers of a thousand values; A of four levels and B of three, two factors.
QString LargeText()
{
    QString text = QStringLiteral("Y\tA\tB\n");
    for (int i = 1; i <= kRows; ++i)
        text += QStringLiteral("%1\ta%2\tb%3\n").arg((i * 37 % 1000) / 10.0).arg(i % 4 + 1).arg(i % 3 + 1);
    return text;
}

} // namespace EffectsBeside

namespace {

using BesideWait::HeldSteps;
using EffectsBeside::kRows;

class EffectsBesideTest : public EffectsWindowHarness {
protected:
    // Opened on the large table with the dots unjittered, so that a drawing is the same
    // picture whenever it is drawn.
    void OpenLarge()
    {
        Open(EffectsBeside::LargeText());
        A().JitterSlider() = 0;
        ASSERT_TRUE(BesideWait::AllShown());
    }
    // A second window on the same data, unjittered, on the tab given with the bars given;
    // the picture it shows once drawn.
    QImage Fresh(bool effectsTab, const char* bars = "None")
    {
        fresh_ = OpenThrough<EffectsWindow>("VisualiseEffectsPlot");
        EffectsWindow::Access reach{*fresh_};
        reach.JitterSlider() = 0;
        if (effectsTab) reach.PlotPanel()->setCurrentIndex(1);
        reach.BarMenu()->setCurrentText(QString::fromLatin1(bars));
        EXPECT_TRUE(BesideWait::AllShown());
        return (effectsTab ? reach.EffectsPlot() : reach.FactorsCanvas())->Picture();
    }
    void TearDown() override
    {
        fresh_.reset();
        EffectsWindowHarness::TearDown();
    }

private:
    WindowHandle<EffectsWindow> fresh_;
};

} // namespace

TEST_F(EffectsBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    for (const bool effectsTab : {false, true}) {
        SCOPED_TRACE(effectsTab ? "Effects" : "Factors");
        window.reset();
        data.reset();
        OpenLarge();
        if (effectsTab) ShowEffects();
        ASSERT_TRUE(BesideWait::AllShown());
        const Canvas* canvas = effectsTab ? A().EffectsPlot() : A().FactorsCanvas();
        const qint64 before = canvas->Picture().cacheKey();
        const double ymax = Plot().Ymax;
        {
            HeldSteps held;
            window->DrawPlot();
            ASSERT_TRUE(A().Drawing()->Running()) << kRows << " rows are drawn beside the window";
            ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("5000")));
            QCoreApplication::processEvents();
            EXPECT_EQ(canvas->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        }
        EXPECT_EQ(PlotTest::PicturesUntilShown(canvas).size(), 2u) << "the drawing of the old data never shows";
        EXPECT_NE(Plot().Ymax, ymax) << "the plot shown is of the edited data";
        EXPECT_TRUE(canvas->Picture() == Fresh(effectsTab)) << "the pictures differ";
    }
}

TEST_F(EffectsBesideTest, ChoicesMadeDuringADrawingShowTheLastOnly)
{
    OpenLarge();
    {
        HeldSteps held;
        ShowEffects();
        ASSERT_TRUE(A().Drawing()->Running());
        A().PlotPanel()->setCurrentIndex(0);
    }
    EXPECT_EQ(PlotTest::PicturesUntilShown(A().FactorsCanvas()).size(), 2u);
    EXPECT_TRUE(A().EffectsPlot()->Picture().isNull()) << "the Effects tab's drawing never showed";

    ShowEffects();
    ASSERT_TRUE(BesideWait::AllShown());
    {
        HeldSteps held;
        ChooseBars("Individual");
        ASSERT_TRUE(A().Drawing()->Running());
        ChooseBars("Pooled");
    }
    EXPECT_EQ(PlotTest::PicturesUntilShown(A().EffectsPlot()).size(), 2u);
    EXPECT_EQ(Bars().size(), 4u);
    EXPECT_TRUE(A().EffectsPlot()->Picture() == Fresh(true, "Pooled")) << "the pictures differ";
}

// A drag down the plot while drawings are held: the drawing running when the drag went on is
// let finish and show, then the newest position is drawn, and none between; the drag ends
// with the dots drawn at the dragged jitter, spread over more pixel columns than the four
// slots' centres.
TEST_F(EffectsBesideTest, AJitterDragRedrawsAtTheDraggedJitter)
{
    OpenLarge();
    ShowEffects();
    ASSERT_TRUE(BesideWait::AllShown());
    const auto columns = [&] {
        std::set<double> xs;
        for (const EffectsTest::Disc& dot : Discs(40)) xs.insert(dot.X);
        return xs.size();
    };
    ASSERT_EQ(columns(), 4u);
    {
        HeldSteps held;
        window->EffectsPlot_MouseDown(100, 50);
        for (const int y : {100, 200, 300}) window->EffectsPlot_MouseDrag(100, y);
        window->EffectsPlot_MouseUp(100, 300);
        ASSERT_TRUE(A().Drawing()->Running());
    }
    EXPECT_EQ(PlotTest::PicturesUntilShown(A().EffectsPlot()).size(), 3u)
        << "the picture before, the first drag step's and the last's";
    EXPECT_EQ(A().JitterSlider(), Effects::MaxJitter);
    EXPECT_GT(columns(), 10u);
    EXPECT_EQ(HitCount(), kRows);
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture shown before.
TEST_F(EffectsBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        ShowEffects();
        ASSERT_TRUE(BesideWait::AllShown());
        const qint64 before = A().EffectsPlot()->Picture().cacheKey();
        HeldSteps held;
        ChooseBars("Pooled");
        ASSERT_TRUE(A().Drawing()->Running());
        if (closing) window.reset();
        else A().Drawing()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(A().Drawing()->Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(A().EffectsPlot()->Picture().cacheKey(), before);
        EXPECT_TRUE(Bars().empty());
    }
}
