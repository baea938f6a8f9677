// The two-sample plots window's choices taken by a second window: the variable and group by
// heading, the levels by label, every tab's popup, the bins and bandwidth and the point size.
#include "QQWindowAccess.h"

#include "../common/ChoicesRoundTrip.h"
#include "plot/PlotCanvas.h"

namespace {

class QQChoicesTest : public PlotsTest::ChoicesHarness<QQWindow> {};

TEST_F(QQChoicesTest, ASecondWindowTakesEveryChoiceAndShowsTheSame)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualiseQuantilePlot");
    QQWindow::Access reach{*window};
    PlotsTest::ChooseNth(reach.VariableMenu(), "x", 2);
    PlotsTest::Choose(reach.GroupMenu(), "g");
    PlotsTest::Choose(reach.XMenu(), "c");
    PlotsTest::Choose(reach.YMenu(), "a");
    PlotsTest::ShowTab(reach.PlotPanel(), "Histogram");
    reach.BinSlider() = 5;
    PlotsTest::ShowTab(reach.PlotPanel(), "Rank");
    PlotsTest::Choose(reach.SmirnovMenu(), "0.01");
    PlotsTest::ShowTab(reach.PlotPanel(), "Glimmet");
    PlotsTest::Choose(reach.ShapeMenu(), "Square");
    PlotsTest::ShowTab(reach.PlotPanel(), "Density");
    PlotsTest::Choose(reach.KernelMenu(), "Cosine");
    reach.Bandwidth() = 25;
    reach.Matrix()->Event_KeyDown(QStringLiteral("7"));
    ExpectTakenAlike("VisualiseQuantilePlot");
}

} // namespace
