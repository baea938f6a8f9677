// The trivariate plots window through the application: its controls and initial choices,
// the redraws, the turning view and click selection, titles, path, keys and menu commands.
#include "common/DrawnShapes.h"
#include "Plot3DHarness.h"
#include "common/DataWindowAccess.h"
#include "common/DrawnText.h"

#include "plot/PictureCopy.h"
#include "plot/PlotTestDoubles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>

using namespace Plot3DTest;

namespace {

const double kTheta = std::numbers::pi + 0.7;
const double kPhi = -0.425 * std::numbers::pi;

QStringList Items(const QComboBox* menu)
{
    QStringList items;
    for (int i = 0; i < menu->count(); ++i) items << menu->itemText(i);
    return items;
}

} // namespace

TEST_F(Plot3DWindowTest, OpensWithItsControlsAndTheScatterTab)
{
    OpenFixture("trees.txt");
    EXPECT_EQ(window->windowTitle(), "Trivariate Plots");
    EXPECT_EQ(window->sizeHint(), QSize(460, 480));
    EXPECT_EQ(window->minimumSize(), QSize(460, 480));
    EXPECT_EQ(A().ZVariableMenu()->currentText(), "Girth");
    EXPECT_EQ(A().XVariableMenu()->currentText(), "Height");
    EXPECT_EQ(A().YVariableMenu()->currentText(), "Volume");
    EXPECT_EQ(window->CurrentTab(), "Scatter");
    EXPECT_EQ(A().PlotPanel()->tabText(1), "Bubble");
    EXPECT_EQ(Items(A().ScatterFitMenu()), (QStringList{"None", "LS Linear", "LS Quadratic"}));
    EXPECT_EQ(Items(A().BubbleMenu()), (QStringList{"Bubble", "Direction"}));
    const QStringList transforms{"None", "Ln", "Log10", "Exp", "Exp10", "Reciprocal", "Square Root", "Square",
                                 "Cube Root", "Cube"};
    for (const QComboBox* menu : {A().XTransformMenu(), A().YTransformMenu(), A().ZTransformMenu()}) {
        EXPECT_EQ(Items(menu), transforms);
        EXPECT_EQ(menu->currentText(), "None");
    }
    const std::pair<QLabel*, const char*> labels[] = {{A().StaticText1(), "X Variable:"},
                                                      {A().StaticText2(), "Y Variable:"},
                                                      {A().StaticText3(), "Z Variable:"},
                                                      {A().StaticText10(), "Fit:"},
                                                      {A().StaticText13(), "Shape:"}};
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->text(), text);
    EXPECT_EQ(A().Plot3DCanvas()->toolTip(), "Drag to rotate view");
    EXPECT_EQ(A().Plot3DCanvas()->focusPolicy(), Qt::NoFocus);
    EXPECT_DOUBLE_EQ(A().XSlider(), 0.5);
    EXPECT_DOUBLE_EQ(A().View().Theta, kTheta);
    EXPECT_DOUBLE_EQ(A().View().Phi, kPhi);
    EXPECT_DOUBLE_EQ(A().View().Rho, 80);
    EXPECT_EQ(Plot().PointSize, 3);
    EXPECT_FALSE(A().ScatterDensity().has_value());
    EXPECT_EQ(Plot().Vectors.Width, 420);
    EXPECT_EQ(Plot().Vectors.Height, 282);
    // Every tree drawn as a point at 80 % opacity, recorded with its row; the opacity is back
    // at 100 after the redraw.
    const auto points = Ovals();
    ASSERT_EQ(points.size(), 31u);
    for (const OvalShape& point : points) EXPECT_EQ(point.FillOpacity, 80);
    EXPECT_EQ(Plot().Opacity, 100);
    ASSERT_EQ(UBound(Plot().SObs), 31);
    for (int i = 1; i <= 31; ++i) EXPECT_EQ(Plot().SObs[Arrays::At(i)], i);
    EXPECT_EQ(MenuItemsEnabled(), (std::vector<std::string>{"FileClose+", "EditCopy+", "FileSave+"}));
}

// Z takes the first variable, or the second after "Observation"; X and Y the next two,
// wrapping round to the first.
TEST_F(Plot3DWindowTest, InitialChoicesWithAndWithoutObservationFirst)
{
    struct Case {
        QString text;
        const char *z, *x, *y;
    };
    const Case cases[] = {
        {Fixture("faithful-observation.txt"), "eruptions", "waiting", "Observation"},
        {"Observation\tA\tB\tC\n1\t1\t5\t2\n2\t3\t4\t7\n3\t2\t6\t1\n", "A", "B", "C"},
        {"A\tB\tC\n1\t5\t2\n3\t4\t7\n2\t6\t1\n", "A", "B", "C"},
    };
    for (const Case& c : cases) {
        Open(c.text);
        EXPECT_EQ(A().ZVariableMenu()->currentText(), c.z);
        EXPECT_EQ(A().XVariableMenu()->currentText(), c.x);
        EXPECT_EQ(A().YVariableMenu()->currentText(), c.y);
        window.reset();
        data.reset();
    }
}

// Each popup, the tab and each fit draws the picture afresh.
TEST_F(Plot3DWindowTest, EveryPopupTabAndFitRedraws)
{
    OpenFixture("trees.txt");
    const auto redraws = [&](const char* what, const std::function<void()>& act) {
        Plot().Vectors.Shapes.clear();
        act();
        EXPECT_GT(Plot().Vectors.Shapes.size(), 1u) << what;
    };
    redraws("Z", [&] { Choose(A().ZVariableMenu(), "Volume"); });
    redraws("X", [&] { Choose(A().XVariableMenu(), "Girth"); });
    redraws("Y", [&] { Choose(A().YVariableMenu(), "Height"); });
    redraws("Z transform", [&] { Choose(A().ZTransformMenu(), "Ln"); });
    redraws("X transform", [&] { Choose(A().XTransformMenu(), "Square"); });
    redraws("Y transform", [&] { Choose(A().YTransformMenu(), "Cube"); });
    for (const char* fit : {"LS Linear", "LS Quadratic", "None"})
        redraws(fit, [&] { Choose(A().ScatterFitMenu(), fit); });
    redraws("Bubble tab", [&] { ShowTab("Bubble"); });
    EXPECT_FALSE(A().Plot3DCanvas()->isVisibleTo(window.get()));
    EXPECT_TRUE(A().BubbleCanvas()->isVisibleTo(window.get()));
    EXPECT_TRUE(A().BubbleMenu()->isVisibleTo(window.get()));
    EXPECT_FALSE(A().ScatterFitMenu()->isVisibleTo(window.get()));
    redraws("shape", [&] { Choose(A().BubbleMenu(), "Direction"); });
    redraws("Scatter tab", [&] { ShowTab("Scatter"); });
    redraws("broadcast", [&] {
        DataWindow::Access{*data}.Retype(); // a change the window has not been told of
        data->UpdateChildren();
    });
    redraws("resize", [&] { ResizeLater(*window, QSize(500, 520)); });
    EXPECT_EQ(Plot().Vectors.Width, 460);
}

// On the designed canvas the view is centred at (210, 141) with magnification 5640; the axis
// lines run from the corner (-1, -1, -1) to the three far ends, with the titles at their
// title points.
TEST_F(Plot3DWindowTest, ProjectionOfTheCubeOnTheDesignedCanvas)
{
    OpenFixture("trees.txt");
    EXPECT_DOUBLE_EQ(A().View().CX, 210);
    EXPECT_DOUBLE_EQ(A().View().CY, 141);
    EXPECT_DOUBLE_EQ(A().View().Magnification, 5640);
    const auto axes = LinesIn(Colours::Black);
    ASSERT_GE(axes.size(), 3u);
    const double ends[3][2] = {{309.2, 211.4}, {111.1, 207.3}, {218.4, 50.5}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(axes[k].X, 218.3, 0.05) << k;
        EXPECT_NEAR(axes[k].Y, 185.5, 0.05) << k;
        EXPECT_NEAR(axes[k].X2, ends[k][0], 0.05) << k;
        EXPECT_NEAR(axes[k].Y2, ends[k][1], 0.05) << k;
    }
    const auto centre = Projected(0, 0, 0);
    EXPECT_NEAR(centre[1], 210, 1e-12);
    EXPECT_NEAR(centre[2], 141, 1e-12);
    const auto texts = PlotTest::ShapesOf<TextShape>(Plot());
    ASSERT_EQ(texts.size(), 3u);
    // X title centred on (309, 211), baseline 14 below; Y title ending at 105.7; Z title
    // centred on x 218.
    EXPECT_EQ(texts[0].Text, "Height");
    EXPECT_EQ(texts[0].X, 309);
    EXPECT_EQ(texts[0].Y, 225);
    EXPECT_EQ(texts[1].Text, "Volume");
    // Widths and heights measured in each title's own font, not by the plot's helpers.
    EXPECT_NEAR(texts[1].X + DrawnText::Advance(texts[1]) / 2, 105.7, 0.05);
    EXPECT_EQ(texts[2].Text, "Girth");
    EXPECT_EQ(texts[2].X, 218);
    EXPECT_EQ(texts[2].Y, static_cast<int>(43.76 - QFontMetrics(DrawnText::FontOf(texts[2])).height()) + 14);
}

TEST_F(Plot3DWindowTest, TitlesNameTheTransform)
{
    OpenFixture("trees.txt");
    Choose(A().XTransformMenu(), "Ln");
    Choose(A().ZTransformMenu(), "Square Root");
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Ln(Height)");
    EXPECT_EQ(texts[1], "Volume");
    EXPECT_EQ(texts[2], "Square Root(Girth)");
}

// A drag turns the view by a radian per 30 pixels from the angles at the press, committed
// only at the release; a release on the press pixel is a click and commits nothing.
TEST_F(Plot3DWindowTest, DragTurnsTheViewAndCommitsAtRelease)
{
    OpenFixture("trees.txt");
    ASSERT_TRUE(window->Plot3DCanvas_MouseDown(100, 100));
    window->Plot3DCanvas_MouseDrag(115, 100);
    window->Plot3DCanvas_MouseDrag(130, 115);
    EXPECT_DOUBLE_EQ(A().View().SinTheta, std::sin(kTheta + 1));
    EXPECT_DOUBLE_EQ(A().View().CosTheta, std::cos(kTheta + 1));
    EXPECT_DOUBLE_EQ(A().View().SinPhi, std::sin(kPhi + 0.5));
    EXPECT_DOUBLE_EQ(A().View().Theta, kTheta);
    // The points follow the turned view.
    const auto p = Projected(-1, -1, -1);
    EXPECT_NEAR(LinesIn(Colours::Black)[0].X, p[1], 1e-12);
    window->Plot3DCanvas_MouseUp(130, 115);
    EXPECT_DOUBLE_EQ(A().View().Theta, kTheta + 1);
    EXPECT_DOUBLE_EQ(A().View().Phi, kPhi + 0.5);
    // A second drag continues from the committed view.
    window->Plot3DCanvas_MouseDown(10, 10);
    window->Plot3DCanvas_MouseDrag(40, 10);
    EXPECT_DOUBLE_EQ(A().View().SinTheta, std::sin(kTheta + 1 + 1));
    window->Plot3DCanvas_MouseDrag(10, 10); // at the press pixel: nothing
    EXPECT_DOUBLE_EQ(A().View().SinTheta, std::sin(kTheta + 1 + 1));
    window->Plot3DCanvas_MouseUp(10, 10);
    EXPECT_DOUBLE_EQ(A().View().Theta, kTheta + 1);
    EXPECT_DOUBLE_EQ(A().View().Phi, kPhi + 0.5);
}

// A click selects the rows of the points within Manhattan distance 4: a point 2 right and 2
// down of the pointer is found, one 3 right and 2 down is not; an empty spot selects none.
TEST_F(Plot3DWindowTest, ClickSelectsWithinManhattanFour)
{
    Open("x\ty\tz\n1\t1\t1\n2\t2\t2\n3\t1\t3\n1\t3\t2\n");
    Show("z", "x", "y");
    ASSERT_EQ(UBound(Plot().SObs), 4);
    const int x = Plot().SX[2], y = Plot().SY[2];
    struct Case {
        int dx, dy;
        bool found;
    };
    for (const Case& c : {Case{2, 2, true}, Case{-2, -2, true}, Case{4, 0, true}, Case{3, 2, false}, Case{0, -5, false}}) {
        window->Plot3DCanvas_MouseDown(x + c.dx, y + c.dy);
        window->Plot3DCanvas_MouseUp(x + c.dx, y + c.dy);
        const auto rows = SelectedRows();
        EXPECT_EQ(std::find(rows.begin(), rows.end(), 2) != rows.end(), c.found) << c.dx << "," << c.dy;
    }
    EXPECT_DOUBLE_EQ(A().View().Theta, kTheta);
    // On the Bubble tab likewise, and the size is kept.
    ShowTab("Bubble");
    const int bx = Plot().SX[3], by = Plot().SY[3];
    window->BubbleCanvas_MouseDown(bx + 2, by + 2);
    window->BubbleCanvas_MouseUp(bx + 2, by + 2);
    EXPECT_EQ(SelectedRows(), std::vector<int>{3});
    EXPECT_DOUBLE_EQ(A().XSlider(), 0.5);
}

// With "Observation" as X the cases are joined in row order by grey lines beneath the points;
// with another X nothing is joined.
TEST_F(Plot3DWindowTest, GreyObservationPath)
{
    OpenFixture("faithful-observation.txt");
    Show("eruptions", "Observation", "waiting");
    const auto path = LinesIn(Grey());
    ASSERT_EQ(path.size(), 271u);
    // The path lies beneath the points: every grey line comes before the first point.
    const std::vector<Shape> drawn = DrawnShapes::Of(Plot().Vectors);
    std::size_t lastLine = 0, firstPoint = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (const auto* line = std::get_if<LineShape>(&drawn[i]); line && line->BorderColour == Grey()) lastLine = i;
        if (std::holds_alternative<OvalShape>(drawn[i])) firstPoint = std::min(firstPoint, i);
    }
    EXPECT_LT(lastLine, firstPoint);
    // Segment k joins case k to case k + 1, at their points' pixels.
    EXPECT_EQ(static_cast<int>(path[0].X), Plot().SX[1]);
    EXPECT_EQ(static_cast<int>(path[0].X2), Plot().SX[2]);
    Choose(A().XTransformMenu(), "Ln"); // the name decides, not the transform
    EXPECT_EQ(LinesIn(Grey()).size(), 271u);
    Choose(A().XVariableMenu(), "waiting");
    EXPECT_TRUE(LinesIn(Grey()).empty());
}

// The point-size keys act on the Scatter tab, which consumes every key; the Bubble tab
// passes every key on. A key without text changes nothing.
TEST_F(Plot3DWindowTest, KeysOnTheScatterTabOnly)
{
    OpenFixture("trees.txt");
    EXPECT_TRUE(window->Event_KeyDown("0"));
    EXPECT_EQ(Plot().PointSize, 0);
    EXPECT_EQ(Ovals().front().Width, 0);
    EXPECT_TRUE(window->Event_KeyDown("-"));
    EXPECT_EQ(Plot().PointSize, 0);
    EXPECT_TRUE(window->Event_KeyDown("9"));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(window->Event_KeyDown("+"));
    EXPECT_EQ(Plot().PointSize, 12);
    EXPECT_TRUE(window->Event_KeyDown("a"));
    EXPECT_TRUE(window->Event_KeyDown(QString()));
    EXPECT_EQ(Plot().PointSize, 12);
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window.get(), &shift);
    EXPECT_TRUE(shift.isAccepted());
    EXPECT_EQ(Plot().PointSize, 12);
    QTest::keyClick(window.get(), Qt::Key_4);
    EXPECT_EQ(Plot().PointSize, 4);

    ShowTab("Bubble");
    EXPECT_FALSE(window->Event_KeyDown("2"));
    EXPECT_FALSE(window->Event_KeyDown("+"));
    EXPECT_EQ(Plot().PointSize, 4);
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QCoreApplication::sendEvent(window.get(), &two);
    EXPECT_FALSE(two.isAccepted());
    EXPECT_EQ(Plot().PointSize, 4);
}

// Edit > Copy puts the picture of the tab drawn last on the clipboard, with Shift its
// Mathematica text; File > Save writes it.
TEST_F(Plot3DWindowTest, CopyAsPictureAndMathematicaTextAndSave)
{
    OpenFixture("trees.txt");
    Choose(A().ScatterFitMenu(), "LS Linear");
    ASSERT_TRUE(window->MenuAction(Command::EditCopy));
    const QImage picture = QGuiApplication::clipboard()->image();
    EXPECT_EQ(picture.size(), QSize(420, 282));
    keys.Held.Shift = true;
    ASSERT_TRUE(window->MenuAction(Command::EditCopy));
    keys.Held.Shift = false;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Graphs::MathematicaPicture(Plot()));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Show[Graphics[{")));
    ShowTab("Bubble");
    keys.Held.Shift = true;
    ASSERT_TRUE(window->MenuAction(Command::EditCopy));
    keys.Held.Shift = false;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Graphs::MathematicaPicture(Plot()));
    const QString path = folder.filePath(QStringLiteral("trees.png"));
    FixedPictureFile file(path);
    ASSERT_TRUE(window->MenuAction(Command::FileSave));
    EXPECT_EQ(file.Asked, 1);
    EXPECT_TRUE(QFile::exists(path));
}

// The window follows the data window: a broadcast redraws with the new colours, File >
// Close closes it, and Visualize > Trivariate Plots needs three continuous variables.
TEST_F(Plot3DWindowTest, ColouringBroadcastAndMenuItem)
{
    Open("x\ty\tz\tg\n1\t2\t3\ta\n2\t1\t5\tb\n3\t4\t4\ta\n");
    EXPECT_EQ(Ovals().front().FillColour, Colours::Black);
    data->ColourBy(data->Model().VariableID(QStringLiteral("g")));
    data->UpdateChildren();
    EXPECT_EQ(Ovals().front().FillColour, Numerics::GroupColour(1));
    EXPECT_EQ(Ovals()[1].FillColour, Numerics::GroupColour(2));
    EXPECT_TRUE(Enabled("VisualiseScatterPlot3D"));
    ASSERT_TRUE(window->MenuAction(Command::FileClose));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    data.reset();
    auto two = std::make_unique<DataWindow>();
    two->ImportData(QStringLiteral("x\ty\n1\t2\n2\t3\n"));
    data = ShowData(std::move(two));
    EXPECT_FALSE(Enabled("VisualiseScatterPlot3D"));
}

// A contextual click on either canvas pops up Edit > Colour and is no press: the drag that
// follows is measured from the last plain press.
TEST_F(Plot3DWindowTest, ContextualClickPopsUpTheColoursAndStartsNoDrag)
{
    Open("x\ty\tz\tg\n1\t2\t3\ta\n2\t1\t5\tb\n3\t4\t4\ta\n");
    window->Plot3DCanvas_MouseDown(20, 30);
    window->Plot3DCanvas_MouseUp(20, 30);
    for (QWidget* canvas : {static_cast<QWidget*>(A().Plot3DCanvas()), static_cast<QWidget*>(A().BubbleCanvas())}) {
        QMenu* colour = app.EditColour();
        ASSERT_NE(colour, nullptr);
        colour->hide();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), canvas->mapToGlobal(QPointF(50, 50)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &press);
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(50, 50), canvas->mapToGlobal(QPoint(50, 50)));
        QCoreApplication::sendEvent(canvas, &context);
        EXPECT_TRUE(colour->isVisible());
        colour->hide();
        EXPECT_EQ(A().SX(), 20);
        EXPECT_EQ(A().SY(), 30);
    }
    EXPECT_DOUBLE_EQ(A().View().Theta, kTheta);
}

// A plot that cannot be made: the sentence, and no window is opened or registered.
TEST_F(Plot3DWindowTest, APlotThatCannotBeMadeOpensNoWindow)
{
    auto table = std::make_unique<DataWindow>();
    table->ImportData(Fixture("trees.txt"));
    data = ShowData(std::move(table));
    const auto check = ChildWindow::PlotCheck;
    ChildWindow::PlotCheck = [](const PlotClass*) { return false; };
    const int documents = Documents();
    app.Dispatch(QStringLiteral("VisualiseScatterPlot3D"));
    ChildWindow::PlotCheck = check;
    ASSERT_EQ(messages.Sentences.size(), 1u);
    EXPECT_EQ(messages.Sentences.front(), "Insufficient memory for 3D plot.");
    EXPECT_EQ(UBound(data->Children()), 0);
    EXPECT_EQ(Documents(), documents);
}
