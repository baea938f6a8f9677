// The law of large numbers through the application: the animation stepped by the test, its
// stop, resize and close, the categorical share and its reference line, and draws that
// never leave 1 .. N.
#include "common/DataWindowAccess.h"
#include "LargeWindowAccess.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/PlotTestHelpers.h"

#include "analyses/DataFixtures.h"
#include "app/AppHarness.h"
#include "platform/TestDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LargeWindowTest : public AppHarness {
protected:
    LargeWindow::Access A() const { return {*window}; }
    void Open(const QString& text)
    {
        data = ShowData(AnalysesTest::DataFromText(text));
        random.Next = 0; // the sample's draws start the sequence, whatever the data window drew
        window = OpenThrough<LargeWindow>("LearnLargeNumbers");
        ASSERT_NE(window.get(), nullptr);
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    // The black segments of the curve (the axes are drawn in black too, but vertically or
    // horizontally from the frame: the curve's segments run between data points).
    int Segments() const
    {
        int count = 0;
        const PlotClass& plot = *window->CurrentPlot();
        for (const Shape& shape : plot.Vectors.Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape))
                if (line->BorderColour == Colours::Black && line->X >= PlotTest::CanvasX(plot, 1) - 0.5 &&
                    line->X2 <= PlotTest::CanvasX(plot, LargeWindow::Draws) + 0.5 && line->X2 > line->X)
                    ++count;
        return count;
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i) window->Step();
    }
    // A resize a second after the last one: the redraw comes at once, never held back as
    // part of a burst, however fast the machine runs the test.
    void ResizeLater(int width, int height)
    {
        clock.Now += 1e6;
        window->resize(width, height);
    }

    Platform::ManualClock clock;
    Platform::SequenceRandom random{{0.0, 0.9999999, 0.5, 0.25}};
    WindowHandle<DataWindow> data;
    WindowHandle<LargeWindow> window;
};

TEST_F(LargeWindowTest, AnimatesFromOneSegmentToTheWholeCurveStopsAndRedrawsThroughItsStep)
{
    Open(QStringLiteral("X\n1\n2\n3\n4\n"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Law of Large Numbers"));
    EXPECT_EQ(A().PlayButton()->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(A().Animation().isActive());
    EXPECT_EQ(A().currentK(), 2);
    EXPECT_EQ(Segments(), 1);
    // The draws 0.0, 0.9999999, 0.5, 0.25 take rows 1, 4, 3 and 2: never 0 nor 5.
    EXPECT_DOUBLE_EQ(A().X()[1], 1);
    EXPECT_DOUBLE_EQ(A().X()[2], 2.5);
    EXPECT_DOUBLE_EQ(A().X()[3], 8.0 / 3);
    EXPECT_DOUBLE_EQ(A().X()[4], 2.5);
    Steps(148);
    EXPECT_EQ(Segments(), 149);
    EXPECT_EQ(A().PlayButton()->text(), QStringLiteral("Run"));
    EXPECT_FALSE(A().Animation().isActive());

    // Run: a fresh sample from one segment again; Stop at step 10 acts before the next step.
    A().PlayButton()->click();
    Steps(8);
    EXPECT_EQ(A().currentK(), 10);
    A().PlayButton()->click();
    EXPECT_EQ(A().PlayButton()->text(), QStringLiteral("Run"));
    Steps(1);
    EXPECT_FALSE(A().Animation().isActive());
    ResizeLater(460, 380);
    EXPECT_EQ(Segments(), 9);

    // "Show Mean" shows at the next drawing, in grey, at the mean of the values.
    A().MeanBox()->setChecked(true);
    ResizeLater(400, 340);
    bool grey = false;
    for (const Shape& shape : window->CurrentPlot()->Vectors.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape))
            grey = grey || (line->BorderColour == Graphs::Lighten(Colours::Black) &&
                            std::abs(line->Y - window->CurrentPlot()->YTransform(2.5)) < 1e-9);
    EXPECT_TRUE(grey);
}

TEST_F(LargeWindowTest, RunBeforeTheStopTakesEffectGoesOnAtTheNextStepAndCloseDrawsNoMore)
{
    Open(QStringLiteral("X\n1\n2\n3\n4\n"));
    Steps(3);
    A().PlayButton()->click(); // Stop
    A().PlayButton()->click(); // Run again before the next tick
    EXPECT_EQ(A().PlayButton()->text(), QStringLiteral("Stop"));
    Steps(1);
    EXPECT_EQ(A().currentK(), 6);
    LargeWindow* raw = window.get();
    raw->close();
    EXPECT_TRUE(LargeWindow::Access{*raw}.Finished());
    EXPECT_FALSE(LargeWindow::Access{*raw}.Animation().isActive());
}

TEST_F(LargeWindowTest, ACategoricalVariableIsTheShareOfTheFirstRowsCategoryOverAllRows)
{
    // The first row is "b"; "b" is 2 of 5 rows, although "a" is the most frequent level.
    Open(QStringLiteral("G\nb\na\na\nb\na\n"));
    EXPECT_DOUBLE_EQ(A().MeanValue(), 0.4);
    EXPECT_EQ(window->CurrentPlot()->Ymin, 0.0);
    EXPECT_EQ(window->CurrentPlot()->Ymax, 1.0);
    bool titled = false;
    for (const Shape& shape : window->CurrentPlot()->Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape)) titled = titled || text->Text == u"Proportion b";
    EXPECT_TRUE(titled);
    // Rows 1, 5, 3, 2: b, a, a, a.
    EXPECT_DOUBLE_EQ(A().X()[1], 1);
    EXPECT_DOUBLE_EQ(A().X()[2], 0.5);
    EXPECT_DOUBLE_EQ(A().X()[4], 0.25);
}

} // namespace

namespace {

TEST_F(LargeWindowTest, AContinuousVariableWithoutValuesInTheSliceShowsTheAxesOnly)
{
    Open(QStringLiteral("X\n1\n2\n3\n"));
    Steps(148);
    // Every row outside the slice: the next sample has nothing to draw from.
    DataWindow::Access{*data}.SliceTo(0, {}); // the data have no categorical variable to keep any row by
    A().PlayButton()->click();
    EXPECT_EQ(Segments(), 0);
    bool titled = false;
    for (const Shape& shape : window->CurrentPlot()->Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape)) titled = titled || text->Text == u"Average X";
    EXPECT_TRUE(titled);
    Steps(148);
    EXPECT_EQ(Segments(), 0);
}

} // namespace

namespace {

// Under the same uniform numbers the counted table's sample is the expanded table's (each row
// repeated its count times in place): the draws, the reference line and the range are those
// of the observations, a row counted 0 never drawn. Its first row is counted.
TEST_F(LargeWindowTest, CountsDrawTheExpandedTablesObservations)
{
    const QString counted = QStringLiteral("X\tG\tn\n2\tb\t3\n9\ta\t0\n1\ta\t40\n4\tb\t1\n0.5\tc\t6\n");
    const QString expanded = QStringLiteral("X\tG\n") + QStringLiteral("2\tb\n").repeated(3) +
                             QStringLiteral("1\ta\n").repeated(40) + QStringLiteral("4\tb\n") +
                             QStringLiteral("0.5\tc\n").repeated(6);
    for (const int variable : {0, 1}) {
        SCOPED_TRACE(variable);
        struct Sample {
            std::vector<double> X;
            double Mean, Low, High;
        };
        std::vector<Sample> samples;
        for (const QString& text : {expanded, counted}) {
            Open(text);
            if (text == counted) {
                ASSERT_EQ(data->ChooseCounts(3), QString());
                EXPECT_EQ(window->CountsSaid(),
                          QStringLiteral("Each draw is one of the observations the counts stand for: a row is "
                                         "drawn in proportion to its count."));
            }
            A().VariableMenu()->setCurrentIndex(variable);
            Steps(148);
            random.Next = 0;
            A().PlayButton()->click();
            ASSERT_EQ(A().X().size(), LargeWindow::Draws + 1u);
            samples.push_back({A().X(), A().MeanValue(), window->CurrentPlot()->Ymin, window->CurrentPlot()->Ymax});
        }
        EXPECT_EQ(samples[1].X, samples[0].X);
        EXPECT_NEAR(samples[1].Mean, samples[0].Mean, 1e-15);
        EXPECT_EQ(samples[1].Low, samples[0].Low);
        EXPECT_EQ(samples[1].High, samples[0].High);
    }
}

} // namespace
