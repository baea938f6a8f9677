// The plot canvas and its point-size keys.
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/PlotDataWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

struct CountingParent final : PlotParent {
    void DrawPlot() override { ++Redraws; }
    int Redraws = 0;
};

} // namespace

TEST(PlotCanvasTest, KeysSetThePointSizeAndAskForARedraw)
{
    PlotCanvas canvas;
    canvas.resize(300, 200);
    CountingParent parent;
    canvas.BindParent(&parent);
    ASSERT_TRUE(canvas.Plot());
    EXPECT_EQ(canvas.Plot()->PointSize, 3);
    struct Case {
        int start;
        QString key;
        int size;
        int redraws;
    };
    // A digit sets the size outright, whatever it was: 11 and "5" give 5. Plus and minus move it
    // by one within 0 to 12, so 12 stays 12 and 0 stays 0, yet both still ask for a redraw. Other
    // keys, and an empty one, change nothing and ask for none.
    const std::vector<Case> cases = {
        {3, "7", 7, 1}, {11, "5", 5, 1}, {12, "+", 12, 1}, {9, "+", 10, 1}, {0, "-", 0, 1},
        {4, "-", 3, 1}, {4, "a", 4, 0},  {4, " ", 4, 0},   {4, "", 4, 0},
    };
    for (const Case& c : cases) {
        canvas.Plot()->PointSize = c.start;
        parent.Redraws = 0;
        EXPECT_FALSE(canvas.Event_KeyDown(c.key));
        EXPECT_EQ(canvas.Plot()->PointSize, c.size) << c.key.toStdString();
        EXPECT_EQ(parent.Redraws, c.redraws) << c.key.toStdString();
    }
    // A real key event sent through Qt must reach the same handling as the direct calls above,
    // taking 3 to 4.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
    canvas.Plot()->PointSize = 3;
    QCoreApplication::sendEvent(&canvas, &plus);
    EXPECT_EQ(canvas.Plot()->PointSize, 4);
}

// With no parent bound there is nobody to ask for a redraw, and the key must still work.
TEST(PlotCanvasTest, KeyBeforeTheWindowSetItsParentOnlyChangesTheSize)
{
    PlotCanvas canvas;
    canvas.Event_KeyDown("2");
    EXPECT_EQ(canvas.Plot()->PointSize, 2);
}

TEST(PlotCanvasTest, DisplayPlotShowsTheFinishedPicture)
{
    PlotCanvas canvas;
    canvas.resize(120, 80);
    canvas.Plot()->Clear();
    canvas.DisplayPlot();
    EXPECT_EQ(canvas.Picture().size(), QSize(120, 80));
    EXPECT_EQ(canvas.Picture().pixelColor(60, 40), QColor(Qt::white));
}
