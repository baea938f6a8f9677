// From 50,000 rows the logistic plot window fits and draws beside itself: a drawing started
// while an older one is held stops it, so only the newest choice or data ever shows, and
// equals what a window opened afresh draws; Cancel and closing the window stop it.
#include "LogisticPlotAccess.h"

#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/common/GraphWindowHarness.h"
#include "beside/BesideWork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

using BesideWait::HeldSteps;
using PlotsTest::Choose;

// 60,000 rows: X from 0 to 99.9, and Y "yes" more often the larger X, never separated.
QString LargeText()
{
    QString text = QStringLiteral("X\tY\n");
    for (int i = 1; i <= 60000; ++i) {
        const double x = (i * 37 % 1000) / 10.0;
        text += QString::number(x) + (i * 7919 % 100 < x ? QStringLiteral("\tyes\n") : QStringLiteral("\tno\n"));
    }
    return text;
}

class LogisticPlotBesideTest : public PlotsTest::GraphWindowHarness<LogisticPlot> {
protected:
    LogisticPlot::Access Reach() { return {*window}; }
    BesideWork& Drawing() { return *Reach().Drawing(); }
    // Y against X, shown.
    void OpenLarge()
    {
        OpenThroughItem(LargeText(), "VisualiseLogisticPlot");
        Choose(Reach().YVariableMenu(), QStringLiteral("Y"));
        Choose(Reach().XVariableMenu(), QStringLiteral("X"));
        ASSERT_TRUE(BesideWait::AllShown());
    }
    // What the window shows: its picture and its equation.
    std::pair<qint64, QString> Shown()
    {
        return {Reach().LogisticCanvas()->Picture().cacheKey(), Reach().AlphaText()->text()};
    }
    // The window shows what a second one on the same data shows once its popups and box are
    // set as this one's: the same display list, picture and equation.
    void ExpectAsFresh()
    {
        fresh_ = OpenThrough<LogisticPlot>("VisualiseLogisticPlot");
        LogisticPlot::Access fresh{*fresh_};
        Choose(fresh.YVariableMenu(), Reach().YVariableMenu()->currentText());
        Choose(fresh.XVariableMenu(), Reach().XVariableMenu()->currentText());
        Choose(fresh.ShowMenu(), Reach().ShowMenu()->currentText());
        fresh.CIBox()->setChecked(Reach().CIBox()->isChecked());
        ASSERT_TRUE(BesideWait::AllShown());
        const PlotClass& shown = *Reach().LogisticCanvas()->Plot();
        const PlotClass& other = *fresh.LogisticCanvas()->Plot();
        EXPECT_EQ(shown.Vectors.Shapes.size(), other.Vectors.Shapes.size());
        EXPECT_FALSE(shown.Buffer.isNull());
        EXPECT_TRUE(shown.Buffer == other.Buffer) << "the pictures differ";
        EXPECT_EQ(Reach().AlphaText()->text(), fresh.AlphaText()->text());
    }
    void TearDown() override
    {
        fresh_.reset();
        GraphWindowHarness::TearDown();
    }

private:
    WindowHandle<LogisticPlot> fresh_;
};

} // namespace

TEST_F(LogisticPlotBesideTest, ACellTypedWhileADrawingIsHeldShowsOnlyTheFitOfTheNewData)
{
    OpenLarge();
    const auto before = Shown();
    ASSERT_TRUE(before.second.startsWith(QStringLiteral("Ln(odds) = ")));
    {
        HeldSteps held;
        Reach().CIBox()->setChecked(true);
        ASSERT_TRUE(Drawing().Running()) << "60,000 rows are fitted beside the window";
        EXPECT_EQ(Shown(), before) << "nothing shows before the fit ends";
        // Row 1 (X = 3.7) says "no"; a hundred rows of the least X say "yes" now.
        for (int row = 0; row < 60000; row += 600) ASSERT_TRUE(DataWindow::Access{*data}.Edit(row, 1, QStringLiteral("yes")));
        QCoreApplication::processEvents();
    }
    const auto shown = BesideWait::ShownUntilAllShown([this] { return Shown(); });
    EXPECT_EQ(shown.size(), 2u) << "one drawing shown after the one before: that of the old data never shows";
    EXPECT_NE(Shown().second, before.second) << "the equation of the new data";
    ExpectAsFresh();
}

TEST_F(LogisticPlotBesideTest, ChangingTheLevelAndBandsDuringADrawingShowsTheLastOnly)
{
    OpenLarge();
    const QString other = Reach().ShowMenu()->currentText() == QStringLiteral("yes") ? QStringLiteral("no") : QStringLiteral("yes");
    {
        HeldSteps held;
        Choose(Reach().ShowMenu(), other);
        ASSERT_TRUE(Drawing().Running());
        Reach().CIBox()->setChecked(true);
    }
    EXPECT_EQ(BesideWait::ShownUntilAllShown([this] { return Shown(); }).size(), 2u)
        << "the fit without bands never showed";
    ExpectAsFresh();
}

// Cancel and closing the window each stop a held drawing, whose step ends; a cancelled
// drawing shows nothing and leaves the picture and equation shown before.
TEST_F(LogisticPlotBesideTest, CancelAndClosingStopTheDrawing)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        const auto before = Shown();
        HeldSteps held;
        Reach().CIBox()->setChecked(true);
        ASSERT_TRUE(Drawing().Running());
        if (closing) window.reset();
        else Drawing().Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        if (closing) continue;
        EXPECT_FALSE(Drawing().Running());
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(), before);
    }
}
