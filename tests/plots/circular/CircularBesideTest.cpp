// From 50,000 rows the circular plot window draws beside itself: a drawing started while an
// older one is held stops it, so only the newest choice or data ever shows, and equals what a
// window opened afresh draws; Cancel and closing the window stop it. The
// observation objects the points move are made by the drawing beside the window, not by
// colouring nor on the window thread.
#include "CircularHarness.h"

#include "common/BesideWait.h"
#include "beside/BesideWork.h"

#include <algorithm>

namespace {

using BesideWait::HeldSteps;
using CircularTest::CircularWindowTest;

// 60,000 rows of x: angles of a few hundred values under the modulus 360.
QString LargeText()
{
    QString text = QStringLiteral("x\n");
    for (int i = 1; i <= 60000; ++i) text += QString::number((i * 37 % 3600) / 10.0) + u'\n';
    return text;
}

class CircularBesideTest : public CircularWindowTest {
protected:
    void OpenLarge()
    {
        Open(LargeText());
        ASSERT_TRUE(BesideWait::AllShown());
    }
    BesideWork& Drawing() { return *A().Drawing(); }
    qint64 Shown() { return A().PlotCanvas()->Picture().cacheKey(); }
    // Every picture the canvas shows from the one it shows now until the drawing has shown,
    // with the text under it at each.
    std::set<std::pair<qint64, QString>> ShownUntilDrawn()
    {
        return BesideWait::ShownUntilAllShown([this] { return std::pair{Shown(), A().BinsText()->text()}; });
    }
    // A second window on the same data showing that summary; its plot once drawn.
    CircularWindow& Fresh(const char* summary)
    {
        fresh_ = OpenThrough<CircularWindow>("VisualiseCircularPlot");
        PlotsTest::Choose(CircularWindow::Access{*fresh_}.ShowMenu(), QString::fromLatin1(summary));
        EXPECT_TRUE(BesideWait::AllShown());
        return *fresh_;
    }
    // The window shows what the fresh one shows: the same display list, picture and setting.
    void ExpectAsFresh(const char* summary)
    {
        CircularWindow& fresh = Fresh(summary);
        const PlotClass& shown = *window->CurrentPlot();
        EXPECT_EQ(shown.Vectors.Shapes.size(), fresh.CurrentPlot()->Vectors.Shapes.size());
        EXPECT_FALSE(shown.Buffer.isNull());
        EXPECT_TRUE(shown.Buffer == fresh.CurrentPlot()->Buffer) << "the pictures differ";
        EXPECT_EQ(A().BinsText()->text(), CircularWindow::Access{fresh}.BinsText()->text());
    }
    void TearDown() override
    {
        fresh_.reset();
        CircularWindowTest::TearDown();
    }

private:
    WindowHandle<CircularWindow> fresh_;
};

} // namespace

TEST_F(CircularBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    OpenLarge();
    Show("Histogram");
    ASSERT_TRUE(BesideWait::AllShown());
    ASSERT_EQ(Points().size(), 60000u);
    const qint64 before = Shown();
    {
        HeldSteps held;
        Show("Density");
        ASSERT_TRUE(Drawing().Running()) << "60,000 rows are drawn beside the window";
        EXPECT_EQ(Shown(), before) << "nothing shows before the drawing ends";
        EXPECT_EQ(BinsText().rfind("Bins = ", 0), 0u) << "the text under the plot waits for its plot";
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QString()));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ShownUntilDrawn().size(), 2u) << "one drawing shown after the one before: that of the old data never shows";
    EXPECT_EQ(Points().size(), 59999u) << "the row typed over is no longer drawn";
    ExpectAsFresh("Density");
}

TEST_F(CircularBesideTest, ChangingTheSummaryDuringADrawingShowsTheLastOnly)
{
    OpenLarge();
    {
        HeldSteps held;
        Show("Histogram");
        ASSERT_TRUE(Drawing().Running());
        Show("Direction");
    }
    const auto shown = ShownUntilDrawn();
    EXPECT_EQ(shown.size(), 2u) << "the histogram never showed";
    for (const auto& [picture, text] : shown) EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    ExpectAsFresh("Direction");
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture and text shown before.
TEST_F(CircularBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        Show("Histogram");
        ASSERT_TRUE(BesideWait::AllShown());
        const qint64 before = Shown();
        const std::string bins = BinsText();
        HeldSteps held;
        Drag(40, 0);
        ASSERT_TRUE(Drawing().Running());
        if (closing) window.reset();
        else Drawing().Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Drawing().Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(BinsText(), bins);
    }
}

// Colouring a large table makes no observation objects; the window's first drawing makes them
// beside the window and hands them to the model, and it shows the coloured picture that a fresh
// window, sharing them, shows.
TEST_F(CircularBesideTest, TheDrawingMakesTheObservationObjectsBesideTheWindow)
{
    frame.resize(1000, 800);
    auto table = std::make_unique<DataWindow>();
    table->ImportData(LargeText());
    data = ShowData(std::move(table));
    data->ColourBy(data->Model().VariableID(QStringLiteral("x")));
    EXPECT_FALSE(data->Model().Observation().Made()) << "colouring makes no observation objects";
    {
        HeldSteps held;
        window = OpenThrough<CircularWindow>("VisualiseCircularPlot");
        ASSERT_NE(window.get(), nullptr);
        ASSERT_TRUE(Drawing().Running());
        EXPECT_FALSE(data->Model().Observation().Made()) << "the window thread makes none";
    }
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_TRUE(data->Model().Observation().Made()) << "the drawing hands the objects it made to the model";
    const std::vector<CircularTest::Point> points = Points();
    ASSERT_EQ(points.size(), 60000u);
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const CircularTest::Point& p) { return !(p.Fill == points.front().Fill); }))
        << "the points are shaded by x";
    Show("Histogram");
    ASSERT_TRUE(BesideWait::AllShown());
    ExpectAsFresh("Histogram");
}
