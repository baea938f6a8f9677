// From 50,000 rows the time plot window draws beside itself: a drawing started while an older
// one is held stops it, so only the newest choice or data ever shows, and equals what a window
// opened afresh draws; the part of the data a drawing reads groups the series as the whole
// model does; Cancel and closing the window stop it.
#include "TimeWindowHarness.h"

#include "common/BesideWait.h"
#include "plot/Colours.h"
#include "plots/time/TimeStep.h"
#include "beside/BesideWork.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>

#include <set>

namespace {

using TimePlotTest::TimeWindowTest;

// 60,000 rows: Day 1, 2, ..., Y of a few hundred values, and G of three levels.
QString LargeText()
{
    QString text = QStringLiteral("Day\tY\tG\n");
    for (int i = 1; i <= 60000; ++i)
        text += QString::number(i) + u'\t' + QString::number((i * 37 % 1000) / 10.0) + QStringLiteral("\tg") +
                QString::number(i % 3 + 1) + u'\n';
    return text;
}

class TimeBesideTest : public TimeWindowTest {
protected:
    void OpenLarge()
    {
        Open(LargeText());
        ASSERT_TRUE(BesideWait::AllShown());
    }
    // A second window on the same data showing that tab with that transform and lag; the
    // window once drawn.
    TimeWindow& Fresh(const QString& tab, const QString& transform = QStringLiteral("None"), int lag = 1)
    {
        fresh_ = OpenThrough<TimeWindow>("VisualiseTimePlot");
        TimeWindow::Access reach{*fresh_};
        Choose(reach.YTransformMenu(), transform);
        reach.LagSlider()->setValue(lag);
        PlotTest::ShowTab(reach.ShowPanel(), tab);
        EXPECT_TRUE(BesideWait::AllShown());
        return *fresh_;
    }
    static const PlotClass& PlotOf(TimeWindow& w) { return ChildWindow::Access{w}.Plot(); }
    void TearDown() override
    {
        fresh_.reset();
        TimeWindowTest::TearDown();
    }

private:
    WindowHandle<TimeWindow> fresh_;
};

} // namespace

TEST_F(TimeBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    OpenLarge();
    ASSERT_EQ(Plot().Ymax, 99.9);
    const qint64 before = A().TimePlot()->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        Choose(A().YTransformMenu(), QStringLiteral("Square"));
        ASSERT_TRUE(A().Drawing()->Running()) << "60,000 rows are drawn beside the window";
        EXPECT_EQ(A().TimePlot()->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 1, QStringLiteral("5000")));
        QCoreApplication::processEvents();
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(A().TimePlot());
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: the drawing of the old data never shows";
    EXPECT_EQ(Plot().Ymax, 25e6) << "the typed value, squared";
    PlotTest::ExpectSamePicture(Plot(), PlotOf(Fresh(QStringLiteral("Time Plot"), QStringLiteral("Square"))));
}

// Tabs and the lag slider changed while a drawing is held: only the last choice shows, and
// what the window holds for the pointer's read-out is that drawing's.
TEST_F(TimeBesideTest, ChoicesMadeDuringADrawingShowTheLastOnly)
{
    OpenLarge();
    {
        BesideWait::HeldSteps held;
        ShowTab(QStringLiteral("Lag"));
        ASSERT_TRUE(A().Drawing()->Running());
        for (int lag : {5, 7}) A().LagSlider()->setValue(lag);
    }
    std::set<qint64> shown = PlotTest::PicturesUntilShown(A().LagCanvas());
    EXPECT_EQ(shown.size(), 2u) << "the lags before the last never showed";
    EXPECT_EQ(A().LagText()->text(), QStringLiteral("Lag = 7"));
    TimeWindow& lagged = Fresh(QStringLiteral("Lag"), QStringLiteral("None"), 7);
    EXPECT_EQ(A().CorrelationText()->text(), TimeWindow::Access{lagged}.CorrelationText()->text());
    PlotTest::ExpectSamePicture(Plot(), PlotOf(lagged));

    {
        BesideWait::HeldSteps held;
        ShowTab(QStringLiteral("Correlogram"));
        ASSERT_TRUE(A().Drawing()->Running());
        ShowTab(QStringLiteral("Spectrum"));
    }
    shown = PlotTest::PicturesUntilShown(A().SpectrumCanvas());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(A().Correlogram()->Picture().isNull()) << "the Correlogram tab's drawing never showed";
    PlotTest::ExpectSamePicture(Plot(), PlotOf(Fresh(QStringLiteral("Spectrum"))));

    QMouseEvent move(QEvent::MouseMove, QPointF(Plot().Right, 50),
                     A().SpectrumCanvas()->mapToGlobal(QPointF(Plot().Right, 50)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(A().SpectrumCanvas(), &move);
    EXPECT_EQ(A().FrequencyText()->text(), QStringLiteral("Frequency = 0.5000"));
}

// Coloured by G, the drawing beside the window reads a part of the data: it draws what the
// same step draws from the whole model, a line for each of the three levels.
TEST_F(TimeBesideTest, APartGroupsTheSeriesAsTheWholeModelDoes)
{
    OpenLarge();
    ColourBy(QStringLiteral("G"));
    ASSERT_TRUE(A().Drawing()->Running());
    ASSERT_TRUE(BesideWait::AllShown());

    TimeSeries::TimeChoice choice;
    choice.Time = data->Model().ContinuousID(QStringLiteral("Day"));
    choice.Response = data->Model().ContinuousID(QStringLiteral("Y"));
    choice.ResponseName = QStringLiteral("Y");
    choice.TimeName = QStringLiteral("Day");
    choice.Transform = QStringLiteral("None");
    choice.Size = A().TimePlot()->size();
    choice.PixelRatio = A().TimePlot()->devicePixelRatioF();
    choice.Hue = Graphs::HueOffset;
    const TimeSeries::TimeDrawn whole = TimeSeries::DrawTime(data->Model(), choice);
    ASSERT_TRUE(whole.Plot);
    EXPECT_EQ(whole.Drawn->LevelCount(), 3);
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(TimePlotTest::InnerLines(Plot(), Graphs::Lighten(Numerics::GroupColour(g))).size(), 19999u) << g;
    PlotTest::ExpectSamePicture(Plot(), *whole.Plot);
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture shown before.
TEST_F(TimeBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        const qint64 before = A().TimePlot()->Picture().cacheKey();
        const double high = Plot().Ymax;
        BesideWait::HeldSteps held;
        Choose(A().YTransformMenu(), QStringLiteral("Square"));
        ASSERT_TRUE(A().Drawing()->Running());
        if (closing) window.reset();
        else A().Drawing()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(A().Drawing()->Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(A().TimePlot()->Picture().cacheKey(), before);
        EXPECT_EQ(Plot().Ymax, high);
    }
}

// A stop raised while the correlogram draws its groups ends it before the next: of the three
// groups of G only the first is computed, and no plot comes back.
TEST_F(TimeBesideTest, AStopEndsTheCorrelogramBeforeItsNextGroup)
{
    OpenLarge();
    ColourBy(QStringLiteral("G"));
    ASSERT_TRUE(BesideWait::AllShown());
    TimeSeries::TimeChoice choice;
    choice.Tab = TimeSeries::TimeTab::Correlogram;
    choice.Time = data->Model().ContinuousID(QStringLiteral("Day"));
    choice.Response = data->Model().ContinuousID(QStringLiteral("Y"));
    choice.ResponseName = QStringLiteral("Y");
    choice.Transform = QStringLiteral("None");
    choice.Size = A().TimePlot()->size();
    std::atomic<bool> stop{false};
    std::vector<std::pair<long long, long long>> told;
    const TimeSeries::TimeDrawn drawn =
        TimeSeries::DrawTime(data->Model(), choice, &stop, [&](long long done, long long total) {
            told.emplace_back(done, total);
            stop = true;
        });
    EXPECT_FALSE(drawn.Plot);
    EXPECT_EQ(told, (std::vector<std::pair<long long, long long>>{{1, 3}}));
    // Unstopped, every group is told.
    told.clear();
    const TimeSeries::TimeDrawn whole =
        TimeSeries::DrawTime(data->Model(), choice, nullptr, [&](long long done, long long total) { told.emplace_back(done, total); });
    EXPECT_TRUE(whole.Plot);
    EXPECT_EQ(told.size(), 3u);
}

// The user's Cancel of the correlogram's drawing takes the window back to the tab it showed,
// with that tab's picture, and says "Cancelled" there; no step goes on.
TEST_F(TimeBesideTest, ACancelledCorrelogramLeavesTheTabShownBefore)
{
    OpenLarge();
    const qint64 before = A().TimePlot()->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        PlotTest::ShowTab(A().ShowPanel(), QStringLiteral("Correlogram"));
        ASSERT_TRUE(A().Drawing()->Running());
        A().Drawing()->CancelByUser();
    }
    EXPECT_TRUE(BesideWait::StepsEnd());
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(BesideWork::StepsRunning(), 0);
    EXPECT_EQ(A().ShowPanel()->tabText(A().ShowPanel()->currentIndex()).toStdString(), "Time Plot");
    EXPECT_TRUE(A().TimePlot()->isVisibleTo(window.get()));
    EXPECT_FALSE(A().Correlogram()->isVisibleTo(window.get()));
    EXPECT_EQ(A().TimePlot()->Picture().cacheKey(), before);
    EXPECT_TRUE(A().Drawing()->SaysCancelled());
}

// The user's Cancel of the drawing of a lag moved on the slider takes the slider back to the
// lag of the picture shown, and its read-out back to what it said with that picture.
TEST_F(TimeBesideTest, ACancelledLagGoesBackToTheLagShown)
{
    OpenLarge();
    PlotTest::ShowTab(A().ShowPanel(), QStringLiteral("Lag"));
    ASSERT_TRUE(BesideWait::AllShown());
    ASSERT_EQ(A().LagText()->text(), QStringLiteral("Lag = 1"));
    const qint64 before = A().LagCanvas()->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        A().LagSlider()->setValue(5);
        ASSERT_TRUE(A().Drawing()->Running());
        ASSERT_EQ(A().LagText()->text(), QStringLiteral("5"));
        A().Drawing()->CancelByUser();
    }
    EXPECT_TRUE(BesideWait::StepsEnd());
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(A().LagSlider()->value(), 1);
    EXPECT_EQ(A().LagText()->text(), QStringLiteral("Lag = 1"));
    EXPECT_EQ(A().LagCanvas()->Picture().cacheKey(), before);
    EXPECT_TRUE(A().Drawing()->SaysCancelled());
}
