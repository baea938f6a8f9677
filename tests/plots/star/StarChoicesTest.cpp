// The multivariate plots window's choices taken by a second window: the variables ticked in
// their order (one among two of one heading) and the one selected, every page's popup and
// check box, the radial plot's spread and turn and the point size.
#include "StarWindowAccess.h"

#include "../common/ChoicesRoundTrip.h"
#include "plots/star/VariableCheckList.h"

#include <QCheckBox>

namespace {

class StarChoicesTest : public PlotsTest::ChoicesHarness<StarWindow> {
protected:
    // Ticks the n-th row (from 1) of that heading, as a click on its box does.
    void Tick(const QString& heading, int n = 1)
    {
        VariableCheckList* list = StarWindow::Access{*window}.SelectBox();
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == heading && --n == 0) return list->SetTicked(row, true);
        ADD_FAILURE() << heading.toStdString();
    }
};

TEST_F(StarChoicesTest, ASecondWindowTakesEveryChoiceAndShowsTheSame)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), "VisualiseStarPlot");
    StarWindow::Access reach{*window};
    Tick("z");
    Tick("x", 2);
    Tick("y");
    Tick("t");
    reach.SelectBox()->setCurrentRow(2);
    PlotsTest::ShowTab(reach.PlotPanel(), "Matrix");
    PlotsTest::Choose(reach.CorrelationMenu(), "Spearman");
    reach.FastBox()->setChecked(true);
    reach.PlotlessBox()->setChecked(true);
    PlotsTest::ShowTab(reach.PlotPanel(), "Curve");
    PlotsTest::Choose(reach.CurveMenu(), "Andrews");
    PlotsTest::ShowTab(reach.PlotPanel(), "Scatter");
    reach.Zoom() = 1.7;
    reach.Rotate() = 0.4;
    PlotsTest::ShowTab(reach.PlotPanel(), "Star");
    PlotsTest::Choose(reach.ShapeMenu(), "Profile");
    window->Event_KeyDown(QStringLiteral("8"));
    ExpectTakenAlike("VisualiseStarPlot");
}

} // namespace
