/*
 * Runs the window as a loop around DrawPlot: a change of control, a drag or a resize leads there,
 * Choice gathers the state, the step draws, and ShowDrawn moves the picture into the window's plot
 * and keeps the cases and surface for the next Choice. Both canvases share the press point SX, SY,
 * and drags are measured from it against a value fixed before the drag, which the release then
 * replaces. If the plot cannot be made at construction, nothing is connected and plotMade_ keeps
 * the drawing, filling and key paths closed.
 */
#include "plots/threed/Plot3DWindow.h"

#include "data/DataSource.h"
#include "model/QtText.h"
#include "model/Transforms.h"
#include "platform/Platform.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/ReportCopy.h"
#include "plots/common/ChosenVariable.h"
#include "plots/common/ContextualColourMenu.h"
#include "plots/threed/Plot3DStep.h"
#include "plots/threed/ScatterCube.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The order must be that of the addTab calls in the constructor, since these values are compared
// with the panel's current index.
enum Tab { ScatterTab, BubbleTab };

// The view the window opens with: the cube's third coordinate points up the screen.
constexpr double kInitialTheta = std::numbers::pi + 0.7;
// About -76.5 degrees; the theta above is about 220 degrees.
constexpr double kInitialPhi = -0.425 * std::numbers::pi;

// Pixels of drag travel per radian of turn.
constexpr double kPixelsPerRadian = 30;

// Writes only the sines and cosines, leaving Theta and Phi alone, so that a drag can show a turn
// without committing it.
void SetAngles(ViewThreeD& view, double theta, double phi)
{
    view.SinTheta = std::sin(theta);
    view.CosTheta = std::cos(theta);
    view.SinPhi = std::sin(phi);
    view.CosPhi = std::cos(phi);
}

} // namespace

Plot3DWindow::Plot3DWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Trivariate Plots"), QSize(460, 480), QSize(460, 480), Activation::Follows)
{
    // The tab pages are empty. The canvases are children of the window, created after the panel
    // and so stacked above it, which is why the panel does not hide them itself and
    // ShowTabControls has to.
    PlotPanel = new QTabWidget(this);
    PlotPanel->addTab(new QWidget, QStringLiteral("Scatter"));
    PlotPanel->addTab(new QWidget, QStringLiteral("Bubble"));
    Plot3DCanvas = new PlotCanvas(this);
    // Without a focus policy the canvas does not take the keyboard on a click, so keys go to the
    // window, whose Event_KeyDown passes them on.
    Plot3DCanvas->setFocusPolicy(Qt::NoFocus);
    Plot3DCanvas->setToolTip(QStringLiteral("Drag to rotate view"));
    StaticText10 = MakeLabel(QStringLiteral("Fit:"));
    ScatterFitMenu = MakePopup({QStringLiteral("None"), QStringLiteral("LS Linear"), QStringLiteral("LS Quadratic")});
    BubbleCanvas = new Canvas(this);
    BubbleCanvas->setFocusPolicy(Qt::NoFocus);
    BubbleCanvas->setToolTip(QStringLiteral("Drag left/right to change bubble size/direction length"));
    StaticText13 = MakeLabel(QStringLiteral("Shape:"));
    BubbleMenu = MakePopup({QStringLiteral("Bubble"), QStringLiteral("Direction")});
    YVariableMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Y Variable:"));
    StaticText1 = MakeLabel(QStringLiteral("X Variable:"));
    XVariableMenu = MakePopup();
    ZVariableMenu = MakePopup();
    StaticText3 = MakeLabel(QStringLiteral("Z Variable:"));
    YTransformMenu = MakePopup(Numerics::TransformMenuItems());
    StaticText4 = MakeLabel(QStringLiteral("Y Transform:"));
    XTransformMenu = MakePopup(Numerics::TransformMenuItems());
    StaticText5 = MakeLabel(QStringLiteral("X Transform:"));
    StaticText8 = MakeLabel(QStringLiteral("Z Transform:"));
    ZTransformMenu = MakePopup(Numerics::TransformMenuItems());

    const int all = Left | Top | Right | Bottom;
    Place(PlotPanel, {12, 97, 436, 362}, all);
    Place(Plot3DCanvas, {20, 133, 420, 282}, all);
    Place(StaticText10, {265, 427, 55, 20}, Right | Bottom);
    Place(ScatterFitMenu, {332, 427, 108, 20}, Right | Bottom);
    // The same rectangle and anchors as Plot3DCanvas. Choice takes the size of that canvas for
    // both tabs, so the two must stay alike or bubble pictures would not fit.
    Place(BubbleCanvas, {20, 133, 420, 282}, all);
    Place(StaticText13, {251, 427, 75, 20}, Right | Bottom);
    Place(BubbleMenu, {332, 427, 108, 20}, Right | Bottom);
    Place(YVariableMenu, {85, 65, 108, 20}, Left | Top);
    Place(StaticText2, {4, 65, 75, 20}, Left | Top);
    Place(StaticText1, {4, 35, 75, 20}, Left | Top);
    Place(XVariableMenu, {85, 35, 108, 20}, Left | Top);
    Place(ZVariableMenu, {85, 7, 108, 20}, Left | Top);
    Place(StaticText3, {4, 7, 75, 20}, Left | Top);
    Place(YTransformMenu, {340, 65, 108, 20}, Top);
    Place(StaticText4, {237, 65, 97, 20}, Top);
    Place(XTransformMenu, {340, 35, 108, 20}, Top);
    Place(StaticText5, {242, 35, 92, 20}, Top);
    Place(StaticText8, {229, 7, 105, 20}, Top);
    Place(ZTransformMenu, {340, 7, 108, 20}, Top);
    ShowTabControls();

    plotMade_ = AdoptPlot(Plot3DCanvas, "Insufficient memory for 3D plot.");
    // From here on drawing_ stays null and no signal is connected, so any method that uses
    // drawing_ or the plot must first be kept out by plotMade_.
    if (!plotMade_) return;
    Plot->Frame = false;
    View.Theta = kInitialTheta;
    View.Phi = kInitialPhi;
    SetAngles(View, View.Theta, View.Phi);

    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotPanel);
    new ContextualColourMenu(this, {Plot3DCanvas, BubbleCanvas});
    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, &Plot3DWindow::PlotPanel_Change);
    // Qt emits currentIndexChanged for changes made by code as well as by the user, so the
    // setCurrentIndex calls in FillPopups reach DrawPlot too, where AllowPlot decides.
    for (QComboBox* menu : {ScatterFitMenu, BubbleMenu, XVariableMenu, YVariableMenu, ZVariableMenu, XTransformMenu,
                            YTransformMenu, ZTransformMenu})
        QObject::connect(menu, &QComboBox::currentIndexChanged, this, &Plot3DWindow::DrawPlot);
    connect(Plot3DCanvas, &Canvas::MouseDown, this, &Plot3DWindow::Plot3DCanvas_MouseDown);
    connect(Plot3DCanvas, &Canvas::MouseDrag, this, &Plot3DWindow::Plot3DCanvas_MouseDrag);
    connect(Plot3DCanvas, &Canvas::MouseUp, this, &Plot3DWindow::Plot3DCanvas_MouseUp);
    connect(BubbleCanvas, &Canvas::MouseDown, this, &Plot3DWindow::BubbleCanvas_MouseDown);
    connect(BubbleCanvas, &Canvas::MouseDrag, this, &Plot3DWindow::BubbleCanvas_MouseDrag);
    connect(BubbleCanvas, &Canvas::MouseUp, this, &Plot3DWindow::BubbleCanvas_MouseUp);
}

Plot3DWindow::~Plot3DWindow() = default;

// ---- Popups and tabs ----

void Plot3DWindow::FillPopups()
{
    if (!plotMade_) return;
    DataSet->AddContinuousMenu(XVariableMenu);
    DataSet->AddContinuousMenu(YVariableMenu);
    DataSet->AddContinuousMenu(ZVariableMenu);
    // Z keeps its choice, X takes the next variable and Y the one after, wrapping round.
    XVariableMenu->setCurrentIndex(Graphs::NextItem(*ZVariableMenu));
    // Must follow the line above, because it counts on from the item X has just been given: with Z
    // on item 0 of four, X takes 1 and Y takes 2.
    YVariableMenu->setCurrentIndex(Graphs::NextItem(*XVariableMenu));
}

QString Plot3DWindow::CurrentTab() const { return PlotPanel->tabText(PlotPanel->currentIndex()); }

void Plot3DWindow::ShowTabControls()
{
    const bool scatter = PlotPanel->currentIndex() == ScatterTab;
    for (QWidget* control : std::initializer_list<QWidget*>{Plot3DCanvas, StaticText10, ScatterFitMenu})
        control->setVisible(scatter);
    for (QWidget* control : std::initializer_list<QWidget*>{BubbleCanvas, StaticText13, BubbleMenu})
        control->setVisible(!scatter);
}

void Plot3DWindow::PlotPanel_Change()
{
    // currentChanged arrives with the new index already set, so both the controls shown here and
    // the tab read by Choice are the new ones.
    ShowTabControls();
    DrawPlot();
}

// ---- The redraw ----

ThreeD::Plot3DChoice Plot3DWindow::Choice()
{
    const DataModel& model = DataSet->Model();
    ThreeD::Plot3DChoice choice;
    choice.Tab = PlotPanel->currentIndex() == BubbleTab ? ThreeD::Plot3DTab::Bubble : ThreeD::Plot3DTab::Scatter;
    // The three variables come first and then their transforms, each in X, Y, Z order. Matches
    // compares these fields, so a change to any of them makes the next drawing extract its cases
    // again.
    choice.Variables = {ChosenContinuous(model, XVariableMenu), ChosenContinuous(model, YVariableMenu),
                        ChosenContinuous(model, ZVariableMenu), XTransformMenu->currentText(),
                        YTransformMenu->currentText(), ZTransformMenu->currentText()};
    choice.Revision = DataSet->Revision();
    choice.XTitle = AxisTitle(XVariableMenu, XTransformMenu);
    choice.YTitle = AxisTitle(YVariableMenu, YTransformMenu);
    choice.ZTitle = AxisTitle(ZVariableMenu, ZTransformMenu);
    choice.ObservationPath = Text::Equals(XVariableMenu->currentText(), u"Observation");
    choice.Fit = ItemOf(ScatterFitMenu, ThreeD::SurfaceFit::None);
    choice.Shape = ItemOf(BubbleMenu, ThreeD::BubbleShape::Bubble);
    choice.BubbleSize = XSlider;
    choice.Size = Plot3DCanvas->size();
    choice.PixelRatio = Plot3DCanvas->devicePixelRatioF();
    // Works on the member itself before it is copied, so the window's view also keeps the new
    // centre; this is why Choice is not const.
    ThreeD::CentreView(View, choice.Size.width(), choice.Size.height());
    choice.View = View;
    // The point size lives in the window's plot. The step sets it on the new plot, so it survives
    // when ShowDrawn replaces the old contents.
    choice.PointSize = Plot->PointSize;
    choice.Hue = Graphs::HueOffset;
    // Sharing the pointers costs no copy, and the objects are const, so the step can read them
    // while the window still holds them.
    choice.Cases = cases_;
    choice.Surface = surface_;
    return choice;
}

void Plot3DWindow::DrawPlot()
{
    if (!AllowPlot || !DataSet || !plotMade_) return;
    ThreeD::Plot3DChoice choice = Choice();
    // The step reads a part of the model (the variables, the colouring) and the choices as
    // they are now, so nothing done meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    // Must be cut before choice is moved into the lambda below. The two travel together: when the
    // cases in choice match, the part has none of the three variables, and only those cases make
    // it enough to draw from.
    DataModel part = ThreeD::Plot3DPart(model, choice);
    // Counts the rows of the whole model, not of the part.
    const bool beside = model.Observations() >= SnapshotWork::BesideRows;
    drawing_->Start<ThreeD::Plot3DDrawn>(
        QStringLiteral("Drawing the trivariate plot..."),
        [part = std::move(part), choice = std::move(choice)](BesideWork::Run& run) {
            return ThreeD::DrawPlot3D(part, choice, run.StopFlag());
        },
        [this, revision = DataSet->Revision()](ThreeD::Plot3DDrawn& drawn) {
            // Drawn from data that have changed since: drawn again from those of now.
            if (DataSet->Revision() != revision) DrawPlot();
            else ShowDrawn(drawn);
        },
        beside);
}

void Plot3DWindow::ShowDrawn(ThreeD::Plot3DDrawn& drawn)
{
    SayCounts();
    // Compared before cases_ is overwritten: a surface kept from other cases must go, or SurfaceOf
    // could take it for a fit of the new ones on the next drawing.
    if (drawn.Cases != cases_) surface_.reset();
    cases_ = std::move(drawn.Cases);
    // A null surface leaves the kept one in place. Going from LS Linear to None or to the Bubble
    // tab and back therefore finds the linear fit again, as long as the cases stay the same.
    if (drawn.Surface) {
        surface_ = std::move(drawn.Surface);
        ScatterDensity = surface_->Grid;
    }
    // The cases are stored by now even without a picture, so a drawing for a canvas of no size
    // still saves the next one the extraction.
    if (!drawn.Plot) return;
    // The drawing moves into the window's plot, which stays the same object.
    Canvas* shownOn = PlotPanel->currentIndex() == BubbleTab ? BubbleCanvas : static_cast<Canvas*>(Plot3DCanvas);
    // The step left DataSet null and knows no canvas, so both are set before the move, which would
    // otherwise carry those values into the window's plot.
    drawn.Plot->DataSet = DataSet;
    drawn.Plot->TargetCanvas = Plot3DCanvas;
    *Plot = std::move(*drawn.Plot);
    shownOn->ShowPicture(Plot->Buffer);
}

QString Plot3DWindow::AxisTitle(const QComboBox* variable, const QComboBox* transform) const
{
    return Numerics::TransformLabel(PopupText(variable), transform->currentText());
}

// ---- Turning and selecting on the Scatter tab ----

bool Plot3DWindow::Plot3DCanvas_MouseDown(int x, int y)
{
    SX = x;
    SY = y;
    return true;
}

void Plot3DWindow::TurnView(int x, int y)
{
    // Travel is counted from the press and added to the committed angles, so drag events do not
    // add up: 15 pixels right of the press is always half a radian more than Theta, however many
    // events came between.
    SetAngles(View, View.Theta + (x - SX) / kPixelsPerRadian, View.Phi + (y - SY) / kPixelsPerRadian);
}

void Plot3DWindow::Plot3DCanvas_MouseDrag(int x, int y)
{
    if (x == SX && y == SY) return;
    TurnView(x, y);
    drawing_->LetRunningFinish();
    DrawPlot();
}

void Plot3DWindow::Plot3DCanvas_MouseUp(int x, int y)
{
    // A release on the pixel of the press is a click and selects observations; any other release
    // ends a turn.
    if (x == SX && y == SY) {
        if (RowSelectionTarget* rows = RowSelection(); Plot && rows) Plot->SelectObservations(*rows, x, y, 4);
        return;
    }
    // Commits the turn with the same sum as TurnView. Without it the next drag would start from
    // the angles before this one and the cube would jump back. Nothing is redrawn here.
    View.Theta = View.Theta + (x - SX) / kPixelsPerRadian;
    View.Phi = View.Phi + (y - SY) / kPixelsPerRadian;
}

// ---- Sizing on the Bubble tab ----

bool Plot3DWindow::BubbleCanvas_MouseDown(int x, int y)
{
    SX = x;
    SY = y;
    // The base for the whole drag, as Theta and Phi are for a turn.
    OldXSlider = XSlider;
    return true;
}

void Plot3DWindow::BubbleCanvas_MouseDrag(int x, int /*y*/)
{
    // A hundred pixels cover the full range: from 0.5, 30 pixels right gives 0.8 and 80 pixels
    // stops at 1. Since the sum starts from the value at the press, overshoot is not stored.
    XSlider = std::clamp(OldXSlider + (x - SX) / 100.0, 0.0, 1.0);
    drawing_->LetRunningFinish();
    DrawPlot();
}

void Plot3DWindow::BubbleCanvas_MouseUp(int x, int y)
{
    if (x == SX && y == SY) {
        // A click must not change the size, so the value from the press is put back before the
        // selection.
        XSlider = OldXSlider;
        if (RowSelectionTarget* rows = RowSelection(); Plot && rows) Plot->SelectObservations(*rows, x, y, 4);
        return;
    }
    XSlider = std::clamp(OldXSlider + (x - SX) / 100.0, 0.0, 1.0);
}

// ---- Keys, resizing and menus ----

bool Plot3DWindow::Event_KeyDown(const QString& key)
{
    // False sends the key on to ChildWindow through keyPressEvent; on the Scatter tab keys end
    // here.
    if (!plotMade_ || PlotPanel->currentIndex() != ScatterTab) return false;
    // The canvas applies the digits, "+" and "-" and redraws; a key without text, or any
    // other, changes nothing.
    Plot3DCanvas->Event_KeyDown(key);
    return true;
}

void Plot3DWindow::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(event->text())) {
        event->accept();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void Plot3DWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}

bool Plot3DWindow::OwnMenuAction(Command command)
{
    // Returning false leaves the command unhandled by this window, also for FileSave while there
    // is no plot.
    if (command != Command::FileSave || !Plot) return false;
    Graphs::SavePicture(*Plot);
    return true;
}

void Plot3DWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, true); }
