// Frame geometry, the data-to-pixel mapping, the repair of empty ranges and the
// clear-and-display cycle.
#include "PlotFixture.h"

#include "common/UpperHalves.h"
#include "platform/VectorState.h"
#include "plot/PlotGraphics.h"

#include <cmath>

TEST_F(PlotTest, NewPlotHasTheDefaultFrameAndAWhiteBackground)
{
    EXPECT_EQ(plot->Top, 10);
    EXPECT_EQ(plot->Bottom, 255);
    EXPECT_EQ(plot->Left, 10);
    EXPECT_EQ(plot->Right, 390);
    EXPECT_EQ(plot->Width(), 380);
    EXPECT_EQ(plot->Height(), 245);
    EXPECT_EQ(plot->CenterH(), 200);
    EXPECT_EQ(plot->CenterV(), 132); // 132.5 loses its half
    ASSERT_EQ(Shapes(), 1);
    const auto& background = ShapeAt<RectShape>(0);
    EXPECT_EQ(background.X, 200);
    EXPECT_EQ(background.Y, 150);
    EXPECT_EQ(background.Width, 400);
    EXPECT_EQ(background.Height, 300);
    EXPECT_EQ(background.FillColour, Colours::White);
    EXPECT_EQ(plot->Buffer.size(), QSize(400, 300));
    EXPECT_TRUE(plot->Text.isEmpty());
    EXPECT_EQ(plot->PointSize, 3);
    EXPECT_EQ(plot->Opacity, 100);
    EXPECT_TRUE(plot->Frame);
    EXPECT_FALSE(plot->Grid);
}

TEST_F(PlotTest, MapsDataToUnroundedPixels)
{
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 1;
    EXPECT_EQ(plot->Xscale(), 38);
    EXPECT_EQ(plot->XTransform(5), 200);
    EXPECT_EQ(plot->XTransform(2.5), 105);
    EXPECT_EQ(plot->YTransform(0), 255);
    EXPECT_EQ(plot->YTransform(1), 10);
    EXPECT_EQ(plot->YTransform(2), -235); // outside the frame, not clipped
    plot->Left = 48;
    EXPECT_EQ(plot->Xscale(), 34.2); // nothing cached
}

TEST_F(PlotTest, InvertedRangeMirrorsTheAxis)
{
    plot->Xmin = 3;
    plot->Xmax = 1;
    plot->XCheck();
    EXPECT_EQ(plot->Xmin, 3);
    EXPECT_EQ(plot->Xmax, 1);
    EXPECT_LT(plot->Xscale(), 0);
    EXPECT_GT(plot->XTransform(1), plot->XTransform(2));
}

TEST_F(PlotTest, CheckWidensOnlyAnEmptyRange)
{
    struct Case {
        double v, low, high;
    };
    for (const Case& c : {Case{2, 0.9 * 2, 1.1 * 2}, Case{-5, -5.5, -4.5}, Case{0, -0.1, 0.1}}) {
        plot->Xmin = plot->Xmax = c.v;
        plot->Ymin = plot->Ymax = c.v;
        plot->XCheck();
        plot->YCheck();
        EXPECT_EQ(plot->Xmin, c.low) << c.v;
        EXPECT_EQ(plot->Xmax, c.high) << c.v;
        EXPECT_EQ(plot->Ymin, c.low) << c.v;
        EXPECT_EQ(plot->Ymax, c.high) << c.v;
    }
}

TEST_F(PlotTest, ClearEmptiesTheRecordsAndKeepsTheSettings)
{
    plot->Xmin = 1;
    plot->Xmax = 2;
    plot->Bottom = 200;
    plot->Left = 40;
    plot->Opacity = 30;
    plot->CurrentThickness = 2.5;
    plot->SetColour(Colour{1, 2, 3});
    plot->Frame = false;
    plot->PointSize = 7;
    plot->CurrentObservation = 4;
    plot->ShapeTextFont = "SmallSystem";
    plot->g.SetTextSize(10);
    plot->Point(50, 50, 0, -1, 1);
    plot->Text = "x";
    plot->Clear();

    EXPECT_EQ(Shapes(), 1);
    EXPECT_EQ(UBound(plot->SX), 0);
    EXPECT_EQ(UBound(plot->SY), 0);
    EXPECT_EQ(UBound(plot->SObs), 0);
    EXPECT_TRUE(plot->Text.isEmpty());
    EXPECT_EQ(plot->Xmin, 1);
    EXPECT_EQ(plot->Xmax, 2);
    EXPECT_EQ(plot->Bottom, 200); // the canvas kept its size
    EXPECT_EQ(plot->Left, 40);
    EXPECT_EQ(plot->Opacity, 30);
    EXPECT_EQ(plot->CurrentThickness, 2.5);
    EXPECT_EQ(plot->CurrentColour, Colours::Black); // the point made black current
    EXPECT_FALSE(plot->Frame);
    EXPECT_EQ(plot->PointSize, 7);
    EXPECT_EQ(plot->CurrentObservation, 4);
    EXPECT_EQ(plot->ShapeTextFont, "SmallSystem");
    // The text size goes back to the default, so that a page measured in a smaller size
    // leaves no trace in the next picture's axes.
    EXPECT_EQ(plot->g.TextSize(), PlotGraphics::DefaultTextSize);
}

TEST_F(PlotTest, ClearAfterAResizeMakesNewPicturesAndMargins)
{
    plot->Top = 20;
    plot->Left = 30;
    plot->g.SetTextSize(10);
    canvas.resize(500, 350);
    plot->Clear();
    EXPECT_EQ(plot->Bottom, 305);
    EXPECT_EQ(plot->Right, 490);
    EXPECT_EQ(plot->Top, 20);
    EXPECT_EQ(plot->Left, 30);
    EXPECT_EQ(plot->Buffer.size(), QSize(500, 350));
    EXPECT_EQ(plot->Vectors.Width, 500);
    EXPECT_EQ(plot->g.TextSize(), PlotGraphics::DefaultTextSize);
    EXPECT_EQ(ShapeAt<RectShape>(0).Width, 500);
}

TEST_F(PlotTest, DisplayRendersThePictureOntoTheCanvas)
{
    plot->SetColour(Colour{255, 0, 0});
    plot->FillRect(100, 100, 50, 50);
    EXPECT_TRUE(canvas.Picture().isNull()); // nothing shows before Display
    plot->Display();
    ASSERT_EQ(canvas.Picture().size(), QSize(400, 300));
    EXPECT_EQ(canvas.Picture().pixelColor(125, 125), QColor(255, 0, 0));
    EXPECT_EQ(canvas.Picture().pixelColor(5, 5), QColor(255, 255, 255));

    Canvas other;
    other.resize(200, 100);
    plot->DisplayOnCanvas(&other);
    EXPECT_EQ(other.Picture().size(), QSize(400, 300)); // the drawing keeps the target's size
}

TEST_F(PlotTest, PlotOfAnUnsetRangeDrawsNothingUndefined)
{
    // Never-set ranges give infinite scales: such points are neither drawn nor noted.
    plot->CurrentObservation = 1;
    plot->DrawPoint(1, 1, 0);
    plot->DrawClipLine(0, 0, 1, 1);
    EXPECT_EQ(UBound(plot->SObs), 0);
    EXPECT_EQ(Shapes(), 1);
    plot->Display(); // renders without reaching an undefined position
}

// Clearing fills the bitmap, and Qt's AVX2 fill leaves the vector registers' upper halves in
// use: the computations of the drawing that follows start with them clear, as after any event.
TEST_F(PlotTest, ClearingLeavesTheVectorRegistersClear)
{
    if (!VectorState::UpperHalvesInUse().has_value()) GTEST_SKIP() << "this processor cannot tell the state";
    UpperHalves::Set();
    plot->Clear();
    EXPECT_EQ(VectorState::UpperHalvesInUse(), false);
}
