// The univariate plots window through the application: opening, popups, what redraws it,
// the pointer, the keys and the copies.
#include "PolygonWindowHarness.h"

#include "common/DataWindowAccess.h"
#include "data/DataSheetView.h"
#include "plot/Colours.h"
#include "plot/PlotTestDoubles.h"

#include <QClipboard>
#include <QImage>
#include <QMdiSubWindow>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableView>

using UnivariateTest::PolygonWindowTest;

namespace {

const QString kGrouped = QStringLiteral("Observation\tY\tG\tId\n"
                                        "1\t1\ta\tp1\n2\t2\ta\tp2\n3\t3\tb\tp3\n4\t4\tb\tp4\n5\t5\tc\tp5\n"
                                        "6\t6\tc\tp6\n7\t7\ta\tp7\n8\t8\tb\tp8\n");

// Twelve rows, so that Id, a different text on every row, counts as an identifier.
QString WithIdentifier()
{
    QString text = QStringLiteral("Observation\tY\tG\tId\n");
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("%1\t%1\t%2\tp%1\n").arg(i).arg(QChar(u'a' + i % 3));
    return text;
}

QStringList Items(const QComboBox* menu)
{
    QStringList items;
    for (int i = 0; i < menu->count(); ++i) items << menu->itemText(i);
    return items;
}

} // namespace

TEST_F(PolygonWindowTest, TheShortcutOpensItOnTheDotTabWithTheFirstChoices)
{
    auto made = std::make_unique<DataWindow>();
    made->ImportData(WithIdentifier());
    data = ShowData(std::move(made));
    QAction& item = Item("VisualisePolygonPlot");
    EXPECT_EQ(item.shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    ASSERT_TRUE(Enabled("VisualisePolygonPlot"));
    item.trigger();
    ASSERT_EQ(UBound(data->Children()), 1);
    window = qobject_cast<PolygonWindow*>(data->Children()[1].data());
    ASSERT_TRUE(window);

    EXPECT_EQ(window->windowTitle(), "Univariate Plots");
    // The designed size, as much wider as its controls' texts need.
    EXPECT_EQ(window->size(), window->sizeHint());
    EXPECT_GE(window->width(), 460);
    EXPECT_EQ(window->height(), 480);
    EXPECT_EQ(window->minimumSize(), QSize(460, 480));
    EXPECT_EQ(Reach().CurrentTab(), "Dot");
    // "Observation" first and other variables beside it: the second is chosen.
    EXPECT_EQ(Reach().VariableMenu()->currentText(), "Y");
    // The split offers the categorical variables that identify no row.
    EXPECT_EQ(Items(Reach().GroupMenu()), (QStringList{"None", "G"}));
    EXPECT_EQ(Reach().GroupMenu()->currentText(), "None");
    EXPECT_EQ(Reach().TransformMenu()->currentText(), "None");
    EXPECT_EQ(Reach().DisplayMenu()->currentText(), "Proportion");
    EXPECT_EQ(Reach().KernelMenu()->currentText(), "Gaussian");
    EXPECT_EQ(Reach().JitterSlider(), 25);
    EXPECT_EQ(Reach().BinSlider(), -1);
    EXPECT_EQ(Reach().Bandwidth(), 10);
    EXPECT_EQ(Reach().LambdaSlider(), 43);
    EXPECT_TRUE(Reach().PlotHorizontal());
    EXPECT_EQ(Reach().Label(), "Y");
    EXPECT_EQ(UBound(Reach().X()), 12);
}

TEST_F(PolygonWindowTest, TheSplitIsHiddenOnHistogramAndDensityAndThereSplitsNothing)
{
    Open(kGrouped);
    Choose(Reach().GroupMenu(), "G");
    EXPECT_EQ(Reach().GID(), data->Model().CategoricalID("G"));
    EXPECT_EQ(Reach().Groups(), 3);
    for (const char* tab : {"Histogram", "Density"}) {
        ShowTab(tab);
        EXPECT_TRUE(Reach().GroupMenu()->isHidden()) << tab;
        EXPECT_TRUE(Reach().SplitText()->isHidden()) << tab;
        EXPECT_EQ(UBound(Reach().GCounts()), 1) << tab;
        EXPECT_EQ(Reach().GCounts()[1], 8) << tab;
    }
    for (const char* tab : {"Dot", "Box", "Quantile"}) {
        ShowTab(tab);
        EXPECT_FALSE(Reach().GroupMenu()->isHidden()) << tab;
    }
    ShowTab("Box");
    EXPECT_FALSE(Reach().NotchBox()->isHidden());
    Choose(Reach().GroupMenu(), "None");
    EXPECT_TRUE(Reach().NotchBox()->isHidden());
    EXPECT_EQ(UBound(Reach().GCounts()), 1);
    EXPECT_EQ(Reach().GCounts()[1], 8);
    EXPECT_EQ(Reach().Groups(), 3); // as the split left it
}

// A split chosen on the Dot tab stays chosen, hidden, on the Histogram and Density tabs, where
// it must not act: those tabs draw what Split None draws, every value, those of the rows whose
// split variable is empty too.
TEST_F(PolygonWindowTest, TheHistogramAndDensityDrawEveryValueWhateverTheHiddenSplit)
{
    // Twenty values; G is empty on eight rows.
    QString text = QStringLiteral("Y\tG\n");
    for (int i = 1; i <= 20; ++i) text += QStringLiteral("%1\t%2\n").arg(i * 1.5).arg(i % 5 < 2 ? "" : i % 2 ? "a" : "b");
    Open(text);
    Choose(Reach().DisplayMenu(), "Count");
    // The plot's rectangles, lines and texts as they were recorded.
    const auto drawn = [this] {
        QStringList shapes;
        for (const Shape& shape : Plot().Vectors.Shapes) {
            if (const auto* r = std::get_if<RectShape>(&shape)) shapes << QStringLiteral("R %1 %2 %3 %4").arg(r->X).arg(r->Y).arg(r->Width).arg(r->Height);
            else if (const auto* l = std::get_if<LineShape>(&shape)) shapes << QStringLiteral("L %1 %2 %3 %4").arg(l->X).arg(l->Y).arg(l->X2).arg(l->Y2);
            else if (const auto* t = std::get_if<TextShape>(&shape)) shapes << t->Text;
        }
        return shapes;
    };
    for (const char* tab : {"Histogram", "Density"}) {
        ShowTab("Dot");
        Choose(Reach().GroupMenu(), "None");
        ShowTab(tab);
        const QStringList unsplit = drawn();
        ShowTab("Dot");
        Choose(Reach().GroupMenu(), "G");
        ShowTab(tab);
        EXPECT_EQ(drawn(), unsplit) << tab;
        if (std::string_view(tab) != "Histogram") continue;
        double counted = 0;
        for (const RectShape& bar : UnivariateTest::Bars(Plot())) counted += UnivariateTest::AxisHeight(Plot(), bar);
        EXPECT_NEAR(counted, 20, 1e-12);
    }
}

TEST_F(PolygonWindowTest, ActivationRedrawsOnlyAfterTheDataChanged)
{
    Open(kGrouped);
    ShowTab("Histogram");
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 4");
    // A setting changed behind the window's back shows only at a redraw.
    auto redrawn = [&] {
        const bool changed = Reach().BinsText()->text() != "Bins = 4";
        Reach().BinSlider() = 4;
        window->DrawPlot();
        Reach().BinSlider() = 6;
        return changed;
    };
    // The window shows the data as they are: an activation has nothing to derive again.
    EXPECT_TRUE(window->ShowsCurrentData());
    Reach().BinSlider() = 6;
    window->Event_Activate();
    EXPECT_FALSE(redrawn());
    DataWindow::Access{*data}.Retype(); // a change the window has not been told of
    window->Event_Activate();
    EXPECT_TRUE(redrawn());
    window->Event_Activate();
    EXPECT_FALSE(redrawn());
    // Confidence, slices and colouring reach the window at once, in front or not.
    DataWindow::Access{*data}.ConfidenceLevel() = 99;
    EXPECT_TRUE(redrawn());
    ColourBy("G");
    EXPECT_TRUE(redrawn());
    DataWindow::Access{*data}.SliceTo(data->Model().VariableID(QStringLiteral("G")), {QStringLiteral("a")});
    EXPECT_TRUE(redrawn());
}

TEST_F(PolygonWindowTest, DraggingTunesEachTabFromThePressPoint)
{
    Open(kGrouped);
    const QPoint at(100, 100);
    Drag(Reach().DotCanvas(), at, {at + QPoint(0, 10), at + QPoint(0, 23)});
    EXPECT_EQ(Reach().JitterSlider(), 29);
    Drag(Reach().DotCanvas(), at, {at + QPoint(0, -200)});
    EXPECT_EQ(Reach().JitterSlider(), 0);
    Drag(Reach().DotCanvas(), at, {at + QPoint(0, 400)});
    EXPECT_EQ(Reach().JitterSlider(), 50);

    ShowTab("Histogram");
    Reach().BinSlider() = 7;
    Drag(Reach().HistogramCanvas(), at, {at + QPoint(20, 0), at + QPoint(33, 0)});
    EXPECT_DOUBLE_EQ(Reach().BinSlider(), 10.3);
    EXPECT_EQ(Reach().BinsText()->text(), "Bins = 10");
    const double most = std::round((Plot().Right - Plot().Left) / 3.0);
    Drag(Reach().HistogramCanvas(), at, {at + QPoint(4000, 0)});
    EXPECT_EQ(Reach().BinSlider(), most);
    Drag(Reach().HistogramCanvas(), at, {at + QPoint(-4000, 0)});
    EXPECT_EQ(Reach().BinSlider(), 1);

    ShowTab("Density");
    Drag(Reach().DensityCanvas(), at, {at + QPoint(-10, 0)});
    EXPECT_EQ(Reach().Bandwidth(), 8);
    EXPECT_EQ(Reach().BandwidthText()->text(), "Bandwidth = 0.875");
    Drag(Reach().DensityCanvas(), at, {at + QPoint(-400, 0)});
    EXPECT_EQ(Reach().Bandwidth(), 4);
    Drag(Reach().DensityCanvas(), at, {at + QPoint(2000, 0)});
    EXPECT_EQ(Reach().Bandwidth(), 150);

    ShowTab("Quantile");
    Drag(Reach().NormalCanvas(), at, {at + QPoint(-1000, 0)});
    EXPECT_EQ(Reach().LambdaSlider(), 1);
    Drag(Reach().NormalCanvas(), at, {at + QPoint(1000, 0)});
    EXPECT_EQ(Reach().LambdaSlider(), 80);
    Drag(Reach().NormalCanvas(), at, {at + QPoint(-50, 0)});
    EXPECT_EQ(Reach().LambdaSlider(), 70);
}

TEST_F(PolygonWindowTest, AStillClickSelectsTheRowsNearItAndAppliesTheHistogramBounds)
{
    Open(kGrouped);
    // Points recorded at (50, 60) for observation 3 and (53, 61) for observation 6.
    PlotClass& dots = *Reach().DotCanvas()->Plot();
    dots.SX = {0, 50, 53, 200};
    dots.SY = {0, 60, 61, 200};
    dots.SObs = {0, 3, 6, 8};
    QTest::mouseClick(Reach().DotCanvas(), Qt::LeftButton, Qt::NoModifier, QPoint(51, 61));
    const QModelIndexList rows = data->DataBox()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].row() + rows[1].row(), 2 + 5);
    EXPECT_EQ(Reach().JitterSlider(), 25);
    // Five pixels away in city-block distance from both: nothing, and the selection clears.
    QTest::mouseClick(Reach().DotCanvas(), Qt::LeftButton, Qt::NoModifier, QPoint(48, 63));
    EXPECT_TRUE(data->DataBox()->selectionModel()->selectedRows().isEmpty());

    // On the histogram a still click applies the bounds: a setting below 1 becomes 1.
    ShowTab("Histogram");
    Reach().BinSlider() = -1;
    QTest::mouseClick(Reach().HistogramCanvas(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    EXPECT_EQ(Reach().BinSlider(), 1);
}

TEST_F(PolygonWindowTest, AContextualClickPopsUpEditColourAndStartsNoDrag)
{
    Open(kGrouped);
    QMenu* colours = app.EditColour();
    ASSERT_NE(colours, nullptr);
    for (QWidget* canvas : {static_cast<QWidget*>(Reach().DotCanvas()), static_cast<QWidget*>(Reach().BoxCanvas())}) {
        QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(30, 30), canvas->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(canvas, &context);
        EXPECT_TRUE(colours->isVisible());
        QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, QPoint(30, 90));
        colours->hide();
    }
    EXPECT_EQ(Reach().JitterSlider(), 25);
    EXPECT_EQ(Reach().SX(), 0);
}

TEST_F(PolygonWindowTest, KeysSetThePointSizeReverseTheOrderAndTurnTheHue)
{
    Open(kGrouped);
    QTest::keyClick(window.get(), '7');
    EXPECT_EQ(Plot().PointSize, 7);
    EXPECT_EQ(Reach().DotCanvas()->Plot()->PointSize, 7);
    for (int i = 0; i < 8; ++i) QTest::keyClick(window.get(), '+');
    EXPECT_EQ(Plot().PointSize, 12);
    EXPECT_EQ(Reach().DotCanvas()->Plot()->PointSize, 12);
    for (int i = 0; i < 14; ++i) QTest::keyClick(window.get(), '-');
    EXPECT_EQ(Plot().PointSize, 0);
    EXPECT_FALSE(window->Event_KeyDown("5"));
    EXPECT_TRUE(window->Event_KeyDown("O"));
    EXPECT_TRUE(Reach().ReverseOrder());
    QTest::keyClick(window.get(), 'O');
    EXPECT_FALSE(Reach().ReverseOrder());
    EXPECT_FALSE(window->Event_KeyDown("x"));

    // The grave accent turns the hue of every group colour and redraws every child of the
    // data window, this one and a second one alike.
    WindowHandle<PolygonWindow> second;
    second = OpenThrough<PolygonWindow>("VisualisePolygonPlot");
    ASSERT_TRUE(second);
    ColourBy("G");
    for (PolygonWindow* w : {window.get(), second.get()}) {
        PolygonWindow::Access a{*w};
        a.PlotPanel()->setCurrentIndex(1);
        a.BinSlider() = 3;
    }
    const double before = Graphs::HueOffset;
    Graphs::HueOffset = 0.97;
    QTest::keyClick(window.get(), '`');
    EXPECT_NEAR(Graphs::HueOffset, 0.02, 1e-15);
    for (PolygonWindow* w : {window.get(), second.get()})
        EXPECT_EQ(PolygonWindow::Access{*w}.BinsText()->text(), "Bins = 3");
    // The stacked bars of level 1 take the new hue.
    bool levelOne = false;
    for (const RectShape& bar : UnivariateTest::Bars(*PolygonWindow::Access{*second}.WindowPlot()))
        levelOne = levelOne || bar.FillColour == Numerics::GroupColour(1);
    EXPECT_TRUE(levelOne);
    Graphs::HueOffset = 1.0 - 0.05;
    window->Event_KeyDown("`");
    EXPECT_EQ(Graphs::HueOffset, 1.0);
    Graphs::HueOffset = before;
    second.reset();
}

TEST_F(PolygonWindowTest, CopyAndSaveTakeThePlotOfTheTabInFront)
{
    Open(kGrouped);
    ShowTab("Histogram");
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(window->MenuAction(Command::EditCopy));
    EXPECT_EQ(clipboard->image().size(), Reach().HistogramCanvas()->size());
    keys.Held.Shift = true;
    window->MenuAction(Command::EditCopy);
    EXPECT_TRUE(clipboard->text().startsWith("Show[Graphics[{")) << clipboard->text().left(40).toStdString();
    keys.Held.Shift = false;
    keys.Held.Control = true;
    clipboard->clear();
    window->MenuAction(Command::EditCopy);
    EXPECT_EQ(clipboard->image().size(), window->size());
    keys.Held.Control = false;

    const QString path = folder.filePath("histogram.png");
    FixedPictureFile file(path);
    ASSERT_TRUE(window->MenuAction(Command::FileSave));
    EXPECT_EQ(file.Asked, 1);
    QImage saved(path);
    EXPECT_EQ(saved.size(), Reach().HistogramCanvas()->size());
    // On the Dot tab Copy takes the dot canvas's own plot.
    ShowTab("Dot");
    window->MenuAction(Command::EditCopy);
    EXPECT_EQ(clipboard->image().size(), Reach().DotCanvas()->size());

    // Swap Axes is the window's, but not on the Histogram tab.
    EXPECT_TRUE(Enabled("EditSwapAxes"));
    ShowTab("Histogram");
    EXPECT_FALSE(Enabled("EditSwapAxes"));
    EXPECT_TRUE(Enabled("EditCopy"));
    EXPECT_TRUE(Enabled("FileSave"));
    ShowTab("Density");
    window->MenuAction(Command::EditSwapAxes);
    EXPECT_FALSE(Reach().PlotHorizontal());
}

TEST_F(PolygonWindowTest, ResizingStretchesTheCanvasesAndRedraws)
{
    Open(kGrouped);
    ShowTab("Histogram");
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    const int before = Plot().Right - Plot().Left;
    const int grown = window->width() - 460; // what the controls' texts needed beyond the design
    ResizeLater(*frame, frame->size() + QSize(90, 40));
    EXPECT_EQ(Reach().HistogramCanvas()->size(), QSize(510 + grown, 290));
    EXPECT_EQ(Plot().Right - Plot().Left, before + 90);
    EXPECT_EQ(Reach().PlotPanel()->size(), QSize(526 + grown, 434));
}
