// The circular plot window's choices taken by a second window: the variable by heading among
// two of one heading, the modulus as typed, the summary and kernel, the point size and both
// sliders (the jitter's by value: jittered points move at every drawing).
#include "CircularWindowAccess.h"

#include "../common/ChoicesRoundTrip.h"

#include <QLineEdit>

namespace {

class CircularChoicesTest : public PlotsTest::ChoicesHarness<CircularWindow> {};

TEST_F(CircularChoicesTest, ASecondWindowTakesEveryChoiceAndShowsTheSame)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualiseCircularPlot");
    CircularWindow::Access reach{*window};
    PlotsTest::ChooseNth(reach.VariableMenu(), "x", 2);
    reach.ModulusField()->setText(QStringLiteral("24"));
    PlotsTest::Choose(reach.ShowMenu(), "Density");
    PlotsTest::Choose(reach.KernelMenu(), "Epanechnikov");
    reach.XSlider() = 0.55;
    window->Event_KeyDown(QStringLiteral("6"));
    ExpectTakenAlike("VisualiseCircularPlot");
    reach.YSlider() = 0.3;
    ExpectChoicesTaken("VisualiseCircularPlot");
}

} // namespace
