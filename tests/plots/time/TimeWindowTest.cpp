// The time plot window through the application: opening and the response/time guess, the
// extraction of the series, the time plot, the keys and what redraws the window.
#include "TimeWindowHarness.h"
#include "common/DataWindowAccess.h"

#include "model/Extraction.h"
#include "model/SheetModel.h"
#include "plot/Colours.h"
#include "plots/time/Series.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSlider>

using TimePlotTest::LinesIn;
using TimePlotTest::Points;
using TimePlotTest::ShapesOf;
using TimePlotTest::TimeWindowTest;

namespace {

// Keeps the popup's own order, so a comparison with a list checks the sequence of the entries as
// well as their texts.
QStringList Items(const QComboBox* menu)
{
    QStringList items;
    for (int i = 0; i < menu->count(); ++i) items << menu->itemText(i);
    return items;
}

// An uncoloured series has its joining line in this lightened black, while its points stay full
// black. Filtering by it therefore picks out the series line and leaves the points aside.
const Colour kGrey = Graphs::Lighten(Colours::Black);

} // namespace

// Goes through the menu item by hand instead of Open, so that the shortcut and the enabled state
// can be checked before the window exists.
TEST_F(TimeWindowTest, TheShortcutOpensItOnTheTimePlotTab)
{
    auto made = std::make_unique<DataWindow>();
    made->ImportData(TimePlotTest::DaySeries({3, 1, 2}));
    data = ShowData(std::move(made));
    QAction& item = Item("VisualiseTimePlot");
    EXPECT_EQ(item.shortcut(), QKeySequence(QStringLiteral("Ctrl+8")));
    // Checked before the trigger, because triggering a disabled action does nothing and the
    // failure would only surface later as a missing child.
    ASSERT_TRUE(Enabled("VisualiseTimePlot"));
    item.trigger();
    // The child list counts from one: an upper bound of 1 means a single child, found at index 1.
    // The fixture's window must be set from it before A() is used, since A() dereferences it.
    ASSERT_EQ(UBound(data->Children()), 1);
    window = qobject_cast<TimeWindow*>(data->Children()[1].data());
    ASSERT_TRUE(window);

    EXPECT_EQ(window->windowTitle(), "Time Plot");
    EXPECT_EQ(window->size(), QSize(460, 480));
    EXPECT_EQ(window->minimumSize(), QSize(460, 480));
    QStringList tabs;
    for (int i = 0; i < A().ShowPanel()->count(); ++i) tabs << A().ShowPanel()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Time Plot", "Lag", "Correlogram", "Variance Plot", "Spectrum"}));
    EXPECT_EQ(window->CurrentTab(), "Time Plot");
    EXPECT_EQ(A().YTransformMenu()->currentText(), "None");
    EXPECT_EQ(Items(A().DurationMenu()), (QStringList{"Constant", "Day", "Y"}));
    EXPECT_EQ(A().DurationMenu()->currentText(), "Constant");
    EXPECT_EQ(A().TempoMenu()->currentText(), "Moderate");
    EXPECT_TRUE(A().ScaleBox()->isChecked());
    EXPECT_EQ(A().PlayButton()->text(), "Play");
    EXPECT_TRUE(A().PlayButton()->isCheckable());
    EXPECT_FALSE(A().PlayButton()->isChecked());
    EXPECT_EQ(A().PlayButton()->toolTip(), "Play the time series as piano notes");
    EXPECT_TRUE(A().CumulativeBox()->isHidden());
    EXPECT_TRUE(A().CorrelationText()->isHidden());
    EXPECT_EQ(A().LagSlider()->minimum(), 1);
    EXPECT_EQ(A().LagSlider()->maximum(), 30);
    EXPECT_EQ(A().LagSlider()->value(), 1);
    EXPECT_EQ(A().LagSlider()->pageStep(), 20);
}

TEST_F(TimeWindowTest, TheGuessTakesANamedFirstVariableAsTheTime)
{
    struct Case {
        QString Text;
        QString Response;
        QString Time;
    };
    // Columns are the sheet, the expected response and the expected time. The last row differs
    // from the sixth: with Day as the response, the time goes back to Observation although Z
    // follows.
    const std::vector<Case> cases = {
        {"Day\tY\n1\t5\n2\t6\n", "Y", "Day"},
        {"Year\tY\tZ\n1\t5\t7\n2\t6\t8\n", "Y", "Year"},
        {"Game\tY\n1\t5\n2\t6\n", "Y", "Game"},
        // Neither named: the response is the first, the time the one after it.
        {"A\tB\n1\t5\n2\t6\n", "A", "B"},
        {"A\tB\tC\n1\t5\t7\n2\t6\t8\n", "A", "B"},
        // "Observation" first: the second is the response, the time the one after it or,
        // with two variables, wrapping back to "Observation".
        {"Observation\tY\tZ\n1\t5\t7\n2\t6\t8\n", "Y", "Z"},
        {"Observation\tY\n1\t5\n2\t6\n", "Y", "Observation"},
        {"Observation\tDay\tZ\n1\t5\t7\n2\t6\t8\n", "Day", "Observation"},
    };
    for (const Case& c : cases) {
        Open(c.Text);
        EXPECT_EQ(A().ResponseMenu()->currentText(), c.Response) << c.Text.toStdString();
        EXPECT_EQ(A().TimeMenu()->currentText(), c.Time) << c.Text.toStdString();
        // Both windows are closed before the next case opens its own pair, so the frame does not
        // fill with windows from earlier sheets.
        window->CloseWindow();
        data->close();
    }
}

TEST_F(TimeWindowTest, ARingtoneSheetPlaysPitchOverNote)
{
    // The text is a ringtone in RTTTL form: a name, the defaults, then the notes. Its four notes
    // c, d, e and f give the four points expected below.
    data = PasteTable(QStringLiteral("tune:d=4,o=5,b=120:c,d,e,f"));
    ASSERT_TRUE(data);
    window = OpenThrough<TimeWindow>("VisualiseTimePlot");
    ASSERT_TRUE(window);
    EXPECT_EQ(A().ResponseMenu()->currentText(), "Pitch");
    EXPECT_EQ(A().TimeMenu()->currentText(), "Note");
    EXPECT_EQ(A().DurationMenu()->currentText(), "Constant");
    EXPECT_EQ(Points(Plot()).size(), 4u);
}

TEST_F(TimeWindowTest, RowsOutOfTimeOrderAreJoinedInAscendingTime)
{
    // Sorted by day the rows are (1, 10), (2, 25), (3, 30), so the first segment runs from day 1
    // to 2 and the second ends at 30. Joined in sheet order, the first would start at day 3.
    Open(QStringLiteral("Day\tY\n3\t30\n1\t10\n2\t25\n"));
    const auto lines = LinesIn(Plot(), kGrey);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(DataX(lines[0].X), 1, 1e-9);
    EXPECT_NEAR(DataY(lines[0].Y), 10, 1e-9);
    EXPECT_NEAR(DataX(lines[0].X2), 2, 1e-9);
    EXPECT_NEAR(DataY(lines[1].Y2), 30, 1e-9);
    const auto points = Points(Plot());
    ASSERT_EQ(points.size(), 3u);
    for (const OvalShape& p : points) EXPECT_EQ(p.FillColour, Colours::Black);
    EXPECT_EQ(Plot().Opacity, 80);
    EXPECT_EQ(Plot().Xmin, 1);
    EXPECT_EQ(Plot().Xmax, 3);
}

TEST_F(TimeWindowTest, ACategoricalColouringDrawsOneLightenedLinePerLevel)
{
    // Levels alternate by day: a has days 1, 3 and 5, so two segments that pass over b's days; b
    // has days 2 and 4, so one.
    Open(QStringLiteral("Day\tY\tG\n1\t1\ta\n2\t4\tb\n3\t2\ta\n4\t5\tb\n5\t3\ta\n6\t\tc\n"));
    ColourBy("G");
    for (int g = 1; g <= 3; ++g) {
        // Level c has no response: it counts as a level but draws nothing.
        const std::size_t segments = g == 1 ? 2 : g == 2 ? 1 : 0;
        EXPECT_EQ(LinesIn(Plot(), Graphs::Lighten(Numerics::GroupColour(g))).size(), segments) << g;
    }
    EXPECT_TRUE(LinesIn(Plot(), kGrey).empty());
    std::vector<Colour> fills;
    for (const OvalShape& p : Points(Plot())) fills.push_back(p.FillColour);
    const Colour a = Numerics::GroupColour(1), b = Numerics::GroupColour(2);
    // Points come out level by level, not by day: three of a, then two of b. In day order the
    // colours would alternate.
    EXPECT_EQ(fills, (std::vector<Colour>{a, a, a, b, b}));
}

TEST_F(TimeWindowTest, ATransformNamesTheCaptionAndDropsRowsOutsideItsDomain)
{
    Open(QStringLiteral("Day\tRain\tG\n1\t10\ta\n2\t-1\ta\n3\t100\tb\n4\t0\tb\n"));
    Choose(A().YTransformMenu(), "Log10");
    TimeSeries::Series series = TimeSeries::Extract(data->Model(), 1, 2, "Rain", "Log10");
    EXPECT_EQ(series.Caption, "Log10(Rain)");
    // Index 0 is a filler and values start at 1. Log10 is undefined for -1 and 0, so only 10 and
    // 100 remain, as 1 and 2.
    EXPECT_EQ(series.Response, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(Points(Plot()).size(), 2u);
    ColourBy("G");
    series = TimeSeries::Extract(data->Model(), 1, 2, "Rain", "Log10");
    EXPECT_EQ(series.Response, (std::vector<double>{0, 1, 2}));
    ASSERT_EQ(series.Levels.size(), 3u);
    EXPECT_NE(series.Levels[1], series.Levels[2]);
    // The counts include rows the transform drops: a has 10 and -1, b has 100 and 0, so each
    // counts 2 though only one point of each is left.
    EXPECT_EQ(series.LevelCounts, (std::vector<double>{0, 2, 2}));
    EXPECT_EQ(Points(Plot()).size(), 2u);
}

TEST_F(TimeWindowTest, NoPairLeavesEveryCanvasBlank)
{
    Open(std::vector<double>{-1, -2, -3});
    // Ln has no value for a negative number, so all three rows drop out and not even axis labels
    // are drawn.
    Choose(A().YTransformMenu(), "Ln");
    EXPECT_EQ(Plot().Vectors.Shapes.size(), 1u); // the white background alone
    EXPECT_TRUE(ShapesOf<TextShape>(Plot()).empty());
}

TEST_F(TimeWindowTest, OnePairIsOnePointWithoutALine)
{
    // A segment needs two points, and here the time range is a single day, yet the point must
    // still be drawn.
    Open(std::vector<double>{7});
    EXPECT_EQ(Points(Plot()).size(), 1u);
    EXPECT_TRUE(LinesIn(Plot(), kGrey).empty());
}

TEST_F(TimeWindowTest, PointSizeKeysRedrawWhicheverTabIsShown)
{
    Open(std::vector<double>{1, 2, 3});
    ShowTab("Lag");
    window->Event_KeyDown("7");
    EXPECT_EQ(Plot().PointSize, 7);
    const auto points = Points(Plot());
    ASSERT_FALSE(points.empty());
    // The point size is a radius, so size 7 gives a disc 14 wide.
    EXPECT_EQ(points.front().Width, 14);
    window->Event_KeyDown("9");
    // Five steps up from 9 would reach 14, but the size stops at 12. Below, a step down from 0
    // stays at 0, and an unrelated key changes nothing.
    for (int i = 0; i < 5; ++i) window->Event_KeyDown("+");
    EXPECT_EQ(Plot().PointSize, 12);
    window->Event_KeyDown("0");
    window->Event_KeyDown("-");
    EXPECT_EQ(Plot().PointSize, 0);
    window->Event_KeyDown("x");
    EXPECT_EQ(Plot().PointSize, 0);
}

TEST_F(TimeWindowTest, AnEditedCellShowsAtTheNextActivation)
{
    Open(std::vector<double>{1, 2, 3});
    // Row and column count from zero here, so this changes Y on day 1 from 1 to 9, the new
    // maximum.
    DataWindow::Access{*data}.Edit(0, 1, QStringLiteral("9"));
    window->Event_Activate();
    EXPECT_EQ(Plot().Ymax, 9);
}

// Every tab and lag draws the series extracted once; an edited cell, a colouring or another
// transform extracts it again, and the drawing follows.
TEST_F(TimeWindowTest, TabsAndLagsReuseTheSeriesUntilTheDataOrChoicesChange)
{
    Open(std::vector<double>{1, 2, 3, 4});
    auto walked = [] { return Extraction::WalkedRows.load(); };
    // The counter is shared by all extractions in the process, so only its change from this
    // reading means anything, not its value.
    const long long before = walked();
    // Lag comes twice to cover a return to a tab already drawn, and comes last so that the slider
    // moves while its own tab is shown.
    for (const char* tab : {"Lag", "Correlogram", "Variance Plot", "Spectrum", "Lag"}) ShowTab(tab);
    A().LagSlider()->setValue(2);
    EXPECT_EQ(walked(), before);
    ShowTab("Time Plot");
    DataWindow::Access{*data}.Edit(0, 1, QStringLiteral("9"));
    window->Event_Activate();
    EXPECT_GT(walked(), before);
    EXPECT_EQ(Plot().Ymax, 9);
    // The largest response is the edited 9, so its square, 81, shows that the new transform works
    // on the edited data.
    Choose(A().YTransformMenu(), "Square");
    EXPECT_EQ(Plot().Ymax, 81);
}

TEST_F(TimeWindowTest, CopyPutsThePictureOfTheTabLastDrawnOnTheClipboard)
{
    Open(std::vector<double>{1, 2, 3});
    // Menu states are brought up to date first, so that the checks below see them with the time
    // plot open.
    app.RefreshMenus();
    EXPECT_TRUE(Enabled("EditCopy"));
    EXPECT_TRUE(Enabled("FileSave"));
    window->MenuAction(Command::EditCopy);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

// A long series keeps each tab's line through its points as one shape: the picture holds a
// few shapes, not one per value (19,999 lines on the time plot, 9,999 on the correlogram,
// 16,383 on the periodogram).
TEST_F(TimeWindowTest, ALongSeriesDrawsEachLineAsOneShape)
{
    std::vector<double> values;
    // A slow wave plus a sawtooth that climbs from 0 to 0.6 every seven values, so the line keeps
    // changing direction along its whole length.
    for (int i = 1; i <= 20000; ++i) values.push_back(std::sin(i * 0.01) + (i % 7) * 0.1);
    Open(values);
    for (const char* tab : {"Time Plot", "Correlogram", "Spectrum"}) {
        ShowTab(QString::fromLatin1(tab));
        // The limit leaves room for axes and labels, yet one shape per segment would break it on
        // each tab, even with the correlogram's 9,999.
        EXPECT_LT(Plot().Vectors.Count(), 200) << tab;
    }
}
