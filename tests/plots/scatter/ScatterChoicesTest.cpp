// The bivariate plots window's choices taken by a second window: both variables by heading
// (one among two of one heading) and their transforms, the curve and its intervals, the
// density's display, both sliders and the point size.
#include "ScatterWindowAccess.h"

#include "../common/ChoicesRoundTrip.h"

namespace {

class ScatterChoicesTest : public PlotsTest::ChoicesHarness<ScatterWindow> {};

TEST_F(ScatterChoicesTest, ASecondWindowTakesEveryChoiceAndShowsTheSame)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualiseScatterplot");
    ScatterWindow::Access reach{*window};
    PlotsTest::Choose(reach.YVariableMenu(), "y");
    PlotsTest::ChooseNth(reach.XVariableMenu(), "x", 2);
    PlotsTest::Choose(reach.YTransformMenu(), "Log10");
    PlotsTest::Choose(reach.XTransformMenu(), "Square Root");
    PlotsTest::ShowTab(reach.PlotPanel(), "Density");
    PlotsTest::Choose(reach.DensityMenu(), "Contours");
    PlotsTest::ShowTab(reach.PlotPanel(), "Scatter");
    PlotsTest::Choose(reach.Curve(), "LS Quadratic");
    PlotsTest::Choose(reach.IntervalsMenu(), "Prediction");
    reach.XSlider() = 0.3;
    reach.YSlider() = 0.8;
    window->Event_KeyDown(QStringLiteral("4"), Qt::Key_4, false);
    ExpectTakenAlike("VisualiseScatterplot");
}

} // namespace
