// From 50,000 rows the multivariate plots window draws its pages beside itself: a drawing
// started while an older one is held stops it, so only the newest page, choice or data ever
// shows, and equals what a window opened afresh draws; Cancel and closing the window stop it.
#include "StarWindowAccess.h"
#include "common/BesideWait.h"
#include "plots/PlotTestHelpers.h"
#include "common/ChildWindowAccess.h"
#include "common/DataWindowAccess.h"

#include "data/DataWindow.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "plots/common/GraphWindowHarness.h"
#include "plots/star/VariableCheckList.h"
#include "beside/BesideWork.h"

#include <QComboBox>
#include <QTabWidget>

#include <set>

namespace {

// 60,000 rows of three numbers of a few hundred values each.
QString LargeText()
{
    QString text = QStringLiteral("A\tB\tC\n");
    for (int i = 1; i <= 60000; ++i)
        text += QString::number((i * 37 % 1000) / 10.0) + u'\t' + QString::number(i * 53 % 700) + u'\t' +
                QString::number(i % 97) + u'\n';
    return text;
}

// A, B and C ticked in the window, each tick drawing.
void TickAll(StarWindow& window)
{
    VariableCheckList* list = StarWindow::Access{window}.SelectBox();
    for (const char* name : {"A", "B", "C"}) {
        const auto rows = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << name;
        list->SetTicked(list->row(rows.front()), true);
    }
}

class StarBesideTest : public PlotsTest::GraphWindowHarness<StarWindow> {
protected:
    StarWindow::Access A() { return {*window}; }
    PlotClass& Plot() { return ChildWindow::Access{*window}.Plot(); }
    BesideWork* Drawing() { return window->findChild<BesideWork*>(); }
    void OpenLarge()
    {
        ASSERT_NO_FATAL_FAILURE(OpenThroughItem(LargeText(), "VisualiseStarPlot"));
        window->Event_Activate();
        TickAll(*window);
        ASSERT_TRUE(BesideWait::AllShown());
        ASSERT_EQ(A().Cts(), 3);
    }
    void ShowTab(const char* caption) { PlotsTest::ShowTab(A().PlotPanel(), caption); }
    // A second window on the same data, A, B and C ticked, showing that page with the
    // correlation popup as this window's; its plot once drawn.
    const PlotClass& Fresh(const char* page)
    {
        fresh_ = OpenThrough<StarWindow>("VisualiseStarPlot");
        fresh_->Event_Activate();
        TickAll(*fresh_);
        StarWindow::Access reach{*fresh_};
        reach.CorrelationMenu()->setCurrentIndex(A().CorrelationMenu()->currentIndex());
        PlotsTest::ShowTab(reach.PlotPanel(), page);
        EXPECT_TRUE(BesideWait::AllShown());
        return ChildWindow::Access{*fresh_}.Plot();
    }
    void TearDown() override
    {
        fresh_.reset();
        PlotsTest::GraphWindowHarness<StarWindow>::TearDown();
    }

private:
    WindowHandle<StarWindow> fresh_;
};

} // namespace

TEST_F(StarBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    OpenLarge();
    const Canvas* canvas = A().MatrixCanvas();
    const qint64 before = canvas->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        PlotsTest::Choose(A().CorrelationMenu(), QStringLiteral("Spearman"));
        ASSERT_TRUE(Drawing()->Running()) << "60,000 rows are drawn beside the window";
        EXPECT_EQ(canvas->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("5000")));
        QCoreApplication::processEvents();
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(canvas);
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: the drawing of the old data never shows";
    EXPECT_EQ(A().Maxs()[1], 5000) << "the ranges are the new data's";
    PlotTest::ExpectSamePicture(Plot(), Fresh("Matrix"));
}

// Pages shown in turn during a drawing: only the last one's drawing shows.
TEST_F(StarBesideTest, SwitchingPagesDuringADrawingShowsTheLastPageOnly)
{
    OpenLarge();
    {
        BesideWait::HeldSteps held;
        ShowTab("Chi");
        ASSERT_TRUE(Drawing()->Running());
        ShowTab("Scatter");
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(A().VectorCanvas());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(A().ChiSquareCanvas()->Picture().isNull()) << "the Chi page's drawing never showed";
    PlotTest::ExpectSamePicture(Plot(), Fresh("Scatter"));
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture shown before.
TEST_F(StarBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        const qint64 before = A().MatrixCanvas()->Picture().cacheKey();
        const std::size_t shapes = Plot().Vectors.Shapes.size();
        BesideWait::HeldSteps held;
        PlotsTest::Choose(A().CorrelationMenu(), QStringLiteral("Pearson"));
        ASSERT_TRUE(Drawing()->Running());
        if (closing) window.reset();
        else Drawing()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Drawing()->Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(A().MatrixCanvas()->Picture().cacheKey(), before);
        EXPECT_EQ(Plot().Vectors.Shapes.size(), shapes);
    }
}
