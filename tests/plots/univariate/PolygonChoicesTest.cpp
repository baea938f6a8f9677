// The univariate plots window's choices taken by a second window: every tab's controls, the
// variable by heading among two of one heading, the Edit menu's settings, the keys and the
// drag settings.
#include "PolygonWindowAccess.h"

#include "../common/ChoicesRoundTrip.h"

#include <QCheckBox>

namespace {

class PolygonChoicesTest : public PlotsTest::ChoicesHarness<PolygonWindow> {};

// Choices are set on one window, tab by tab, and the closing calls then check a second window
// opened by the same menu item. The sheet has to keep its variables headed x and its category g,
// as the menus are chosen by those texts.
TEST_F(PolygonChoicesTest, ASecondWindowTakesEveryChoiceAndShowsTheSame)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualisePolygonPlot");
    PolygonWindow::Access reach{*window};
    // Two entries read "x", so the heading alone does not settle which variable is meant; the
    // number does.
    PlotsTest::ChooseNth(reach.VariableMenu(), "x", 2);
    PlotsTest::Choose(reach.TransformMenu(), "Ln");
    PlotsTest::Choose(reach.GroupMenu(), "g");
    reach.OrderBox()->setChecked(false);
    PlotsTest::Choose(reach.ErrorMenu(), "Mean ± SE");
    PlotsTest::Choose(reach.ClusterMenu(), "3-means");
    PlotsTest::ShowTab(reach.PlotPanel(), "Histogram");
    PlotsTest::Choose(reach.DisplayMenu(), "Count");
    PlotsTest::Choose(reach.DensityMenu(), "Normal");
    reach.CumulativeBox()->setChecked(true);
    // A plain double is assigned here, not a widget: no handler runs, so only a later step can
    // draw with the 7.
    reach.BinSlider() = 7;
    PlotsTest::ShowTab(reach.PlotPanel(), "Density");
    PlotsTest::Choose(reach.KernelMenu(), "Biweight");
    reach.StackBox()->setChecked(true);
    reach.Bandwidth() = 21;
    PlotsTest::ShowTab(reach.PlotPanel(), "Quantile");
    PlotsTest::Choose(reach.QuantileMenu(), "Normal");
    PlotsTest::Choose(reach.FitMenu(), "Median");
    reach.LambdaSlider() = 30;
    PlotsTest::ShowTab(reach.PlotPanel(), "Box");
    reach.NotchBox()->setChecked(true);
    reach.WidthBox()->setChecked(true);
    window->_EditSwapAxes_Action();
    window->_EditGrid_Action();
    window->_EditFrame_Action();
    window->Event_KeyDown(QStringLiteral("O"));
    window->Event_KeyDown(QStringLiteral("5"));
    // Unjittered dots, which two drawings place alike.
    reach.JitterSlider() = 0;
    ExpectTakenAlike("VisualisePolygonPlot");
    // Jitter is raised only after the comparison above, since the dots of two drawings need not
    // coincide once they are jittered.
    reach.JitterSlider() = 40;
    ExpectChoicesTaken("VisualisePolygonPlot");
}

TEST_F(PolygonChoicesTest, TheBoxesAreShadedAlikeWhateverTabWasShownBefore)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualisePolygonPlot");
    PolygonWindow::Access reach{*window};
    PlotsTest::Choose(reach.GroupMenu(), "g");
    PlotsTest::ShowTab(reach.PlotPanel(), "Box");
    reach.NotchBox()->setChecked(true);
    // The reference is copied once; each pass below leaves the Box tab, returns and must give the
    // same bytes, so drawing state left behind by another tab would show.
    const QByteArray first = Copied(*window);
    for (const char* before : {"Histogram", "Density", "Quantile", "Dot"}) {
        PlotsTest::ShowTab(reach.PlotPanel(), before);
        PlotsTest::ShowTab(reach.PlotPanel(), "Box");
        // Compared inside EXPECT_TRUE, a failure names the tab shown before rather than printing
        // both byte arrays.
        EXPECT_TRUE(Copied(*window) == first) << before;
    }
}

} // namespace
