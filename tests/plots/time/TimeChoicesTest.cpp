// The time plot window's choices taken by a second window: the response, time and duration by
// heading (one among two of one heading), the transform, the tab, the tempo, the Standard
// Notes box, the lag and the point size.
#include "TimeWindowAccess.h"

#include "../common/ChoicesRoundTrip.h"

#include <QCheckBox>
#include <QSlider>

namespace {

class TimeChoicesTest : public PlotsTest::ChoicesHarness<TimeWindow> {};

TEST_F(TimeChoicesTest, ASecondWindowTakesEveryChoiceAndShowsTheSame)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualiseTimePlot");
    TimeWindow::Access reach{*window};
    PlotsTest::ChooseNth(reach.ResponseMenu(), "x", 2);
    PlotsTest::Choose(reach.TimeMenu(), "z");
    PlotsTest::Choose(reach.YTransformMenu(), "Reciprocal");
    PlotsTest::Choose(reach.TempoMenu(), "Fast");
    PlotsTest::Choose(reach.DurationMenu(), "y");
    reach.ScaleBox()->setChecked(false);
    PlotsTest::ShowTab(reach.ShowPanel(), "Lag");
    reach.LagSlider()->setValue(3);
    window->Event_KeyDown(QStringLiteral("2"));
    ExpectTakenAlike("VisualiseTimePlot");
}

} // namespace
