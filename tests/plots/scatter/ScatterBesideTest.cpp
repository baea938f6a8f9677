// From 50,000 rows the bivariate plots window draws beside itself: a drawing started while an
// older one is held stops it, so only the newest choice or data ever shows, and equals what a
// window opened afresh draws (its bootstrap band too, from the same seed); Cancel and closing
// the window stop it.
#include "ScatterWindowHarness.h"

#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "platform/TestDoubles.h"
#include "plot/PlotCanvas.h"
#include "beside/BesideWork.h"

#include <QElapsedTimer>
#include <QTabWidget>

#include <set>

namespace {

using ScatterTest::ScatterWindowTest;

// 60,000 rows: X of a thousand values, Y near 2 X, and G of three levels.
QString LargeText()
{
    QString text = QStringLiteral("X\tY\tG\n");
    for (int i = 1; i <= 60000; ++i) {
        const double x = (i * 37 % 1000) / 10.0;
        text += QString::number(x) + u'\t' + QString::number(2 * x + (i * 7919 % 1000) / 100.0) + QStringLiteral("\tg") +
                QString::number(i % 3 + 1) + u'\n';
    }
    return text;
}

class ScatterBesideTest : public ScatterWindowTest {
protected:
    // Y against X with the curve and intervals chosen, every drawing shown.
    void OpenLarge(const char* curve = "None", const char* intervals = "None")
    {
        OpenText(LargeText());
        Show("Y", "X", curve);
        Choose(Reach().IntervalsMenu(), intervals);
        ASSERT_TRUE(BesideWait::AllShown());
    }
    // A second window on the same data showing the choices given, once drawn.
    ScatterWindow& Fresh(const char* curve, const char* intervals, int tab = 0, const char* density = "Density")
    {
        fresh_ = OpenThrough<ScatterWindow>("VisualiseScatterplot");
        ScatterWindow::Access reach{*fresh_};
        Choose(reach.YVariableMenu(), "Y");
        Choose(reach.XVariableMenu(), "X");
        Choose(reach.Curve(), curve);
        Choose(reach.IntervalsMenu(), intervals);
        reach.PlotPanel()->setCurrentIndex(tab);
        Choose(reach.DensityMenu(), density);
        EXPECT_TRUE(BesideWait::AllShown());
        return *fresh_;
    }
    static const PlotClass& PlotOf(ScatterWindow& window) { return ChildWindow::Access{window}.Plot(); }
    void TearDown() override
    {
        fresh_.reset();
        ScatterWindowTest::TearDown();
    }

private:
    WindowHandle<ScatterWindow> fresh_;
};

} // namespace

// The bootstrap band is drawn from a seed the window draws: with the platform's numbers fixed,
// the held drawing of the new data and a fresh window's draw the same band to the pixel.
TEST_F(ScatterBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheDrawingOfTheNewData)
{
    Platform::SequenceRandom uniform({0.375});
    OpenLarge("LS Linear", "Bootstrap");
    ASSERT_EQ(UBound(PlotOf(*scatter).SObs), 60000) << "every pair is a point";
    const qint64 before = Reach().ScatterCanvas()->Picture().cacheKey();
    const std::string equation = Alpha();
    {
        BesideWait::HeldSteps held;
        Choose(Reach().Curve(), "LS Power");
        ASSERT_TRUE(Reach().Drawing()->Running()) << "60,000 rows are drawn beside the window";
        EXPECT_EQ(Reach().ScatterCanvas()->Picture().cacheKey(), before) << "nothing shows before the drawing ends";
        EXPECT_EQ(Alpha(), equation);
        ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("5000")));
        QCoreApplication::processEvents();
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().ScatterCanvas());
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: the drawing of the old data never shows";
    EXPECT_EQ(PlotOf(*scatter).Xmax, 5000);
    const std::string power = Alpha();
    ScatterWindow& fresh = Fresh("LS Power", "Bootstrap");
    PlotTest::ExpectSamePicture(PlotOf(*scatter), PlotOf(fresh));
    EXPECT_EQ(ScatterWindow::Access{fresh}.AlphaText()->text().toStdString(), power);
    EXPECT_EQ(ScatterWindow::Access{fresh}.BootstrapCurves().Coefficients, Reach().BootstrapCurves().Coefficients);
}

// Held drawings of the Scatter tab, then of the Density tab and its popup: only the last choice
// shows, on the density canvas, and the scatter canvas keeps the picture it had.
TEST_F(ScatterBesideTest, SwitchingTabAndPopupsDuringADrawingShowsTheLastChoiceOnly)
{
    OpenLarge();
    const qint64 scatterBefore = Reach().ScatterCanvas()->Picture().cacheKey();
    {
        BesideWait::HeldSteps held;
        Choose(Reach().Curve(), "LS Cubic");
        ASSERT_TRUE(Reach().Drawing()->Running());
        Reach().PlotPanel()->setCurrentIndex(1);
        Choose(Reach().DensityMenu(), "Contours");
    }
    const std::set<qint64> shown = PlotTest::PicturesUntilShown(Reach().DensityCanvas());
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(Reach().ScatterCanvas()->Picture().cacheKey(), scatterBefore) << "the cubic's drawing never showed";
    EXPECT_FALSE(Reach().UpdateDensity()) << "the contours' transform is kept for the next drawing";
    PlotTest::ExpectSamePicture(PlotOf(*scatter), PlotOf(Fresh("LS Cubic", "None", 1, "Contours")));
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the read-out shown before.
TEST_F(ScatterBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        scatter.reset();
        data.reset();
        OpenLarge("LS Quartic");
        const qint64 before = Reach().ScatterCanvas()->Picture().cacheKey();
        const std::string equation = Alpha();
        BesideWait::HeldSteps held;
        Choose(Reach().Curve(), "Exponential");
        ASSERT_TRUE(Reach().Drawing()->Running());
        if (closing) scatter.reset();
        else Reach().Drawing()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Reach().Drawing()->Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Reach().ScatterCanvas()->Picture().cacheKey(), before);
        EXPECT_EQ(Alpha(), equation);
    }
}

// The user's Cancel of a Loess fit leaves the window as the straight line made it: the line's
// shapes and picture, the Fit Curve popup back on the line without the bandwidth read-out, and
// "Cancelled" over the plot until the next drawing. The progress names both variables.
TEST_F(ScatterBesideTest, ACancelledLoessKeepsTheLineAndItsChoiceAndSaysCancelled)
{
    OpenLarge("LS Linear");
    const std::size_t shapes = PlotOf(*scatter).Vectors.Shapes.size();
    const std::vector<LineShape> line = Lines(80);
    ASSERT_FALSE(line.empty());
    const qint64 before = Reach().ScatterCanvas()->Picture().cacheKey();
    const std::string equation = Alpha();
    {
        BesideWait::HeldSteps held;
        Choose(Reach().Curve(), "Loess");
        ASSERT_TRUE(Reach().Drawing()->Running());
        EXPECT_EQ(Reach().Drawing()->Doing().toStdString(), "Drawing the bivariate plot of Y and X...");
        Reach().Drawing()->CancelByUser();
    }
    EXPECT_TRUE(BesideWait::StepsEnd());
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(Reach().Curve()->currentText().toStdString(), "LS Linear");
    EXPECT_FALSE(Reach().BandwidthText()->isVisibleTo(scatter.get()));
    EXPECT_TRUE(Reach().IntervalsMenu()->isVisibleTo(scatter.get()));
    EXPECT_EQ(PlotOf(*scatter).Vectors.Shapes.size(), shapes);
    const std::vector<LineShape> kept = Lines(80);
    ASSERT_EQ(kept.size(), line.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(kept[i].X == line[i].X && kept[i].Y == line[i].Y && kept[i].X2 == line[i].X2 &&
                    kept[i].Y2 == line[i].Y2)
            << i;
    EXPECT_EQ(Reach().ScatterCanvas()->Picture().cacheKey(), before);
    EXPECT_EQ(Alpha(), equation);
    EXPECT_TRUE(Reach().Drawing()->SaysCancelled());
    EXPECT_EQ(BesideWork::CancelledText(), "Cancelled");

    // The next choice draws, and the word goes.
    Choose(Reach().Curve(), "LS Quadratic");
    EXPECT_FALSE(Reach().Drawing()->SaysCancelled());
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_NE(Alpha(), equation);
}
