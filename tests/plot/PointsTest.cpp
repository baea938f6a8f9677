// Points in group, shade and observation colours, the hit list, and the selection of the
// observations under a click through a stand-in data window.
#include "FakeDataWindow.h"
#include "PlotFixture.h"

#include "platform/TestDoubles.h"
#include "plot/Colours.h"
#include "plot/PictureRenderer.h"

#include <QPainter>

#include <limits>

TEST_F(PlotTest, PointColourComesFromKindShadeAndAlpha)
{
    struct Case {
        int kind;
        double shade, alpha;
        Colour expected;
    };
    const std::vector<Case> cases = {
        {0, -1, 1, Colours::Black},
        {2, -1, 1, Numerics::GroupColour(2)},
        {0, 0.5, 1, {127, 0, 0}},
        {0, -1, 0.5, {127, 127, 127}},
        {3, -1, 0.4, Graphs::Lighter(Numerics::GroupColour(3), 1 - 0.4)},
        {0, -1, 0.06, Graphs::Lighter(Colours::Black, 1 - 0.06)},
    };
    plot->PointSize = 4;
    for (const Case& c : cases) {
        plot->Point(50, 60, c.kind, c.shade, c.alpha);
        const auto& disc = LastShape<OvalShape>();
        EXPECT_EQ(disc.FillColour, c.expected) << c.kind << " " << c.shade << " " << c.alpha;
        EXPECT_EQ(disc.X, 51);
        EXPECT_EQ(disc.Width, 8);
        EXPECT_EQ(plot->CurrentColour, c.expected);
    }
    const int before = Shapes();
    plot->Point(50, 60, 0, -1, 0.05); // too faint: nothing at all
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(UBound(plot->SObs), static_cast<int>(cases.size()));
}

TEST_F(PlotTest, PointsNoteTheirRoundedPositionWithTheCurrentObservation)
{
    plot->CurrentObservation = 8;
    plot->Point(100.6, 20.4, 0, -1, 1);
    EXPECT_EQ(plot->SX, (std::vector<int>{0, 101}));
    EXPECT_EQ(plot->SY, (std::vector<int>{0, 20}));
    EXPECT_EQ(plot->SObs, (std::vector<int>{0, 8}));

    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 1;
    plot->CurrentObservation = 0;
    plot->DrawPoint(5, 0, 1);
    EXPECT_EQ(plot->SX.back(), 200);
    EXPECT_EQ(plot->SY.back(), 255);
    EXPECT_EQ(plot->SObs.back(), 0); // noted whatever the observation
}

TEST_F(PlotTest, PointsWithoutAPlaceAreSkipped)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    FakeDataWindow data(3);
    plot->DataSet = &data;
    plot->CurrentObservation = 1;
    plot->Point(nan, 5, 0, -1, 1);
    plot->Point(5, inf, 0, -1, 1);
    plot->ColourPoint(1e300, 5);
    plot->Ymin = plot->Ymax = 2; // an empty range that no axis repaired
    plot->Xmin = 0;
    plot->Xmax = 1;
    plot->DrawColourPoint(0.5, 2);
    plot->DrawPoint(0.5, 3, 1);
    EXPECT_EQ(Shapes(), 1);
    EXPECT_EQ(UBound(plot->SX), 0);
    plot->Display();
}

TEST_F(PlotTest, ColourPointsTakeTheObservationColourOfTheDataWindow)
{
    FakeDataWindow data(3);
    data.Colours = {Colour{}, Colour{1, 2, 3}, Colour{4, 5, 6}, Colour{7, 8, 9}};
    plot->DataSet = &data;
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 1;
    plot->CurrentObservation = 2;
    plot->DrawColourPoint(5, 1);
    EXPECT_EQ(LastShape<OvalShape>().FillColour, (Colour{4, 5, 6}));
    EXPECT_EQ(data.ColourQueries, (std::vector<int>{2}));
    EXPECT_EQ(plot->SObs.back(), 2);
    EXPECT_EQ(plot->SX.back(), 200);
    EXPECT_EQ(plot->SY.back(), 10);
}

TEST_F(PlotTest, ColourPointWithoutDataWindowIsBlackAndLogged)
{
    Platform::RecordingLog log;
    plot->SetColour(Colour{9, 9, 9});
    plot->ColourPoint(10, 10);
    plot->ColourPoint(20, 20);
    EXPECT_EQ(LastShape<OvalShape>().FillColour, Colours::Black);
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"Data not specified for point", "Data not specified for point"}));
}

TEST_F(PlotTest, CloseObservationsUseTheSumOfDistancesInHitListOrder)
{
    const struct {
        double x, y;
        int observation;
    } noted[] = {{10, 10, 3}, {13, 11, 5}, {20, 20, 3}};
    for (const auto& p : noted) {
        plot->CurrentObservation = p.observation;
        plot->Point(p.x, p.y, 0, -1, 1);
    }
    std::vector<int> rows{0, 42, 43};
    plot->CloseObservations(11, 11, rows, 4);
    EXPECT_EQ(rows, (std::vector<int>{0, 3, 5}));
    plot->CloseObservations(14, 10, rows, 4); // distance 4 from (10, 10), 2 from (13, 11)
    EXPECT_EQ(rows, (std::vector<int>{0, 3, 5}));
    plot->CloseObservations(7, 13, rows, 4); // straight-line distance 4.2, but 6 by the sum
    EXPECT_EQ(rows, (std::vector<int>{0}));
    plot->Clear();
    plot->CloseObservations(10, 10, rows, 4);
    EXPECT_EQ(rows, (std::vector<int>{0}));
}

TEST_F(PlotTest, ClickSelectsTheRowsOfThePointsFoundAndScrollsToTheLast)
{
    FakeDataWindow data(6);
    plot->CurrentObservation = 3;
    plot->Point(10, 10, 0, -1, 1);
    plot->CurrentObservation = 5;
    plot->Point(13, 11, 0, -1, 1);

    plot->SelectObservations(data, 11, 11, 4);
    EXPECT_EQ(data.Deselections, 1);
    EXPECT_EQ(data.Selected, (std::vector<int>{3, 5}));
    EXPECT_EQ(data.TopRow, 5);

    plot->SelectObservations(data, 200, 200, 4); // away from every point
    EXPECT_EQ(data.Deselections, 2);
    EXPECT_TRUE(data.Selected.empty());
    EXPECT_EQ(data.TopRow, 5); // not scrolled
}

TEST_F(PlotTest, ClickNeverSelectsARowOutsideTheSheet)
{
    FakeDataWindow data(10);
    for (int observation : {0, 4, 9, 10}) {
        plot->CurrentObservation = observation;
        plot->Point(50, 50, 0, -1, 1);
    }
    data.Observations = 5; // rows were deleted since the drawing
    plot->SelectObservations(data, 50, 50, 4);
    EXPECT_EQ(data.Selected, (std::vector<int>{4}));
}

TEST_F(PlotTest, ClickInPlotIncludesTheEdges)
{
    EXPECT_TRUE(plot->ClickInPlot(plot->Left, plot->Top));
    EXPECT_TRUE(plot->ClickInPlot(plot->Right, plot->Bottom));
    EXPECT_FALSE(plot->ClickInPlot(plot->Right + 1, plot->Top));
    EXPECT_FALSE(plot->ClickInPlot(plot->Left, plot->Top - 1));
}

// Points drawn one after another share a run of discs while their size and opacity hold (a
// point alone stays an oval), and the run draws exactly the discs FillCircle would have
// recorded one by one, on a bitmap and on a vector device alike, between the other shapes in
// their order.
TEST_F(PlotTest, PointsInARunDrawAsTheDiscsOfFillCircle)
{
    PlotClass ovals(&canvas);
    struct Step {
        double x, y;
        int kind, size, opacity;
        bool lineBefore;
    };
    const Step steps[] = {
        {40, 50, 1, 3, 100, false}, {45.3, 52.7, 2, 3, 100, false}, {47.9, 49.2, 3, 3, 100, false},
        {60, 70, 1, 3, 40, false},  {62.2, 71.6, 4, 5, 40, false},  {90.5, 80.25, 2, 5, 40, true},
        {91, 81, 5, 5, 40, false},
    };
    for (const Step& s : steps) {
        for (PlotClass* p : {plot.get(), &ovals}) {
            p->PointSize = s.size;
            p->Opacity = s.opacity;
            p->SetColour(Colours::Black);
            if (s.lineBefore) p->DrawLine(30, 90, 100, 40);
        }
        plot->Point(s.x, s.y, s.kind, -1, 1);
        ovals.SetColour(plot->CurrentColour);
        ovals.FillCircle(s.x, s.y, s.size);
    }
    // The background, a run of three, an oval (the opacity changed), an oval (the size
    // changed), the line and a run of two.
    EXPECT_EQ(plot->Vectors.Count(), 6);
    EXPECT_EQ(RenderImage(plot->Vectors), RenderImage(ovals.Vectors));
    auto vector = [](const VectorPicture& picture) {
        QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPicture(picture, painter, RenderTarget::Vector);
        return image;
    };
    EXPECT_EQ(vector(plot->Vectors), vector(ovals.Vectors));
}
