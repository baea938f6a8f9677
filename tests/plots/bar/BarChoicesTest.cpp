// The categorical plots window's choices taken by a second window: both tabs' controls, the
// variables by heading and Swap Axes.
#include "BarWindowAccess.h"

#include "../common/ChoicesRoundTrip.h"

#include <QCheckBox>

namespace {

class BarChoicesTest : public PlotsTest::ChoicesHarness<BarWindow> {};

TEST_F(BarChoicesTest, ASecondWindowTakesEveryChoiceAndShowsTheSame)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualiseBarChart");
    BarWindow::Access reach{*window};
    PlotsTest::Choose(reach.VariableMenu(), "h");
    reach.ProportionBox()->setChecked(true);
    reach.StackBox()->setChecked(true);
    window->_EditSwapAxes_Action();
    PlotsTest::ShowTab(reach.PlotPanel(), "Area");
    PlotsTest::Choose(reach.AreaMenu(), "Square");
    PlotsTest::Choose(reach.GroupMenu(), "g");
    ExpectTakenAlike("VisualiseBarChart");
}

} // namespace
