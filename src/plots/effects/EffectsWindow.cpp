/*
 * Runs the factor plots window: its controls, its mouse and key gestures, and the way from a
 * change to a new picture. A changed control goes through Refresh to DrawPlot, which gathers the
 * choices with Drawing, takes the part of the model they need and hands both to DrawEffects
 * through BesideWork. ShowDrawn then moves the finished plot into plot_ and shows its bitmap. The
 * jitter is kept in JitterSlider and the point size in plot_, so plot_ has to exist before Drawing
 * is called.
 */
#include "plots/effects/EffectsWindow.h"


#include "data/AppServices.h"
#include "data/DataSource.h"
#include "plot/Canvas.h"
#include "plot/PictureCopy.h"
#include "plot/PlotClass.h"
#include "plots/common/ContextualColourMenu.h"
#include "platform/Platform.h"
#include "plot/Colours.h"
#include "plots/effects/EffectsStep.h"
#include "plots/effects/JitterGesture.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace {

// The page numbers are tab indices, so they have to match the order in which the constructor adds
// the tabs.
constexpr int FactorsPage = 0;
constexpr int EffectsPage = 1;
constexpr int ClickTolerance = 4;
// The upper limit for both the "+" key and a point size taken from kept choices.
constexpr int LargestPointSize = 12;

// The names the window's choices keep its tabs and bars by.
constexpr std::array<WindowChoices::Named<int>, 2> kEffectsPages{{{FactorsPage, "factors"}, {EffectsPage, "effects"}}};
constexpr std::array<WindowChoices::Named<Effects::BarKind>, 4> kEffectsBars{{{Effects::BarKind::None, "none"},
                                                                              {Effects::BarKind::Individual, "individual"},
                                                                              {Effects::BarKind::Pooled, "pooled"},
                                                                              {Effects::BarKind::HalfHSD, "halfHSD"}}};

// The canvas refuses the focus so that typed keys go to the window, whose keyPressEvent sets the
// point size. The size given here holds until Place lays the canvas out.
Canvas* MakeCanvas(QWidget* parent, const QString& help)
{
    auto* canvas = new Canvas(parent);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setToolTip(help);
    canvas->resize(420, 275);
    return canvas;
}

} // namespace

EffectsWindow::EffectsWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Factor Plots"), QSize(460, 400), QSize(460, 400), Activation::Follows)
{
    PlotPanel = new QTabWidget(this);
    PlotPanel->addTab(new QWidget, QStringLiteral("Factors"));
    PlotPanel->addTab(new QWidget, QStringLiteral("Effects"));
    StaticText1 = MakeLabel(QStringLiteral("Response:"));
    VariableMenu = MakePopup();
    MainText = MakeLabel(QStringLiteral("Main Effect:"));
    GroupMenu = MakePopup();
    FactorsCanvas = MakeCanvas(this, QString());
    EffectsPlot = MakeCanvas(this, QStringLiteral("Drag up/down to change jitter\nNumber keys to change point size"));
    OrderBox = new QCheckBox(QStringLiteral("Order by mean"), this);
    OrderBox->setToolTip(QStringLiteral("Order main effect groups by mean variable value in group"));
    OrderBox->setChecked(true);
    BarText = MakeLabel(QStringLiteral("Bars:"));
    // The entries stand in the order in which kEffectsBars lists the kinds.
    BarMenu = MakePopup({QStringLiteral("None"), QStringLiteral("Individual"), QStringLiteral("Pooled"), QStringLiteral("HSD/2")});

    Place(PlotPanel, {12, 39, 436, 345}, Left | Top | Right | Bottom);
    Place(StaticText1, {4, 7, 77, 20}, Left | Top);
    Place(VariableMenu, {91, 7, 108, 20}, Left | Top);
    Place(MainText, {228, 7, 96, 20}, Top | Right);
    Place(GroupMenu, {340, 7, 108, 20}, Top | Right);
    // Both canvases take the same rectangle over the empty tab pages; ShowEffectsControls keeps
    // just one of them visible.
    Place(FactorsCanvas, {20, 74, 420, 275}, Left | Top | Right | Bottom);
    Place(EffectsPlot, {20, 74, 420, 275}, Left | Top | Right | Bottom);
    Place(OrderBox, {28, 357, 138, 20}, Left | Bottom);
    Place(BarText, {259, 357, 61, 20}, Right | Bottom);
    Place(BarMenu, {332, 357, 108, 20}, Right | Bottom);
    ShowEffectsControls(false);

    // Plot is a plain pointer to what plot_ owns. Later drawings are moved into this same object,
    // so the pointer stays good for the life of the window.
    plot_ = std::make_unique<PlotClass>(EffectsPlot);
    plot_->Frame = false;
    plot_->DataSet = &data;
    Plot = plot_.get();
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotPanel);
    setFocusPolicy(Qt::StrongFocus);

    // The wheel is caught on the canvas itself, in eventFilter, while the mouse gestures arrive as
    // the canvas's signals.
    EffectsPlot->installEventFilter(this);
    new ContextualColourMenu(this, {EffectsPlot});
    // Connected after the controls and the plot are made: adding the first tab already changes the
    // current page, and PlotPanel_Change would then reach controls that are still null.
    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, &EffectsWindow::PlotPanel_Change);
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &EffectsWindow::Refresh);
    QObject::connect(GroupMenu, &QComboBox::currentIndexChanged, this, &EffectsWindow::Refresh);
    QObject::connect(BarMenu, &QComboBox::currentIndexChanged, this, &EffectsWindow::Refresh);
    QObject::connect(OrderBox, &QCheckBox::toggled, this, &EffectsWindow::Refresh);
    connect(EffectsPlot, &Canvas::MouseDown, this, &EffectsWindow::EffectsPlot_MouseDown);
    connect(EffectsPlot, &Canvas::MouseDrag, this, &EffectsWindow::EffectsPlot_MouseDrag);
    connect(EffectsPlot, &Canvas::MouseUp, this, &EffectsWindow::EffectsPlot_MouseUp);
}

// plot_ is destroyed with the members, before the base class's destructor runs, so the pointer is
// cleared first.
EffectsWindow::~EffectsWindow() { Plot = nullptr; }

void EffectsWindow::FillPopups()
{
    DataSet->AddContinuousMenu(VariableMenu);
    DataSet->AddNonIndexMenu(GroupMenu);
}

// The factor popup keeps the factors of the window's opening.

void EffectsWindow::Refresh()
{
    // While AllowPlot is off, a change of the controls is kept and nothing is drawn.
    if (AllowPlot) DrawPlot();
}

// The controls of the Effects tab and the main factor's popup, or the Factors canvas.
void EffectsWindow::ShowEffectsControls(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{MainText, GroupMenu, EffectsPlot, OrderBox, BarText, BarMenu})
        control->setVisible(on);
    FactorsCanvas->setVisible(!on);
}

bool EffectsWindow::EffectsTab() const { return PlotPanel->currentIndex() == EffectsPage; }

// Reads widgets, so it belongs on the window thread, and reads plot_ without a check: DrawPlot
// tests it first. The size and pixel ratio come from the canvas of the tab in front, as the bitmap
// is rendered to fit it.
Effects::EffectsDrawing EffectsWindow::Drawing() const
{
    Effects::EffectsDrawing drawing;
    drawing.EffectsTab = EffectsTab();
    Effects::EffectsChoice& choice = drawing.Effects;
    choice.Response = PopupPosition(VariableMenu);
    choice.ResponseName = PopupText(VariableMenu);
    choice.Factor = PopupPosition(GroupMenu);
    choice.OrderByMean = OrderBox->isChecked();
    choice.Bars = ItemOf(BarMenu, Effects::BarKind::None);
    choice.Jitter = JitterSlider;
    choice.Alpha = DataSet->ConfidenceAlpha();
    choice.Seed = Platform::RndSeed();
    const Canvas* canvas = drawing.EffectsTab ? EffectsPlot : FactorsCanvas;
    drawing.Size = canvas->size();
    drawing.PixelRatio = canvas->devicePixelRatioF();
    drawing.PointSize = plot_->PointSize;
    drawing.Hue = Graphs::HueOffset;
    return drawing;
}

void EffectsWindow::DrawPlot()
{
    if (!DataSet || !plot_) return;
    Effects::EffectsDrawing drawing = Drawing();
    // The step reads a part of the model and the choices as they are now, so nothing done
    // meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    DataModel part = Effects::EffectsPart(model, drawing);
    // The part is taken while drawing still holds the choices, before the move into the step
    // below. The revision is noted here so that the finished drawing can be compared with the data
    // of that moment.
    const std::uint64_t revision = DataSet->Revision();
    const bool beside = model.Observations() >= SnapshotWork::BesideRows;
    // Kept apart because drawing is moved into the step, and the user may have changed the tab by
    // the time the result arrives.
    const bool effects = drawing.EffectsTab;
    drawing_->Start<Effects::EffectsDrawn>(
        QStringLiteral("Drawing the factor plots of %1...").arg(VariableMenu->currentText()),
        [part = std::move(part), drawing = std::move(drawing)](BesideWork::Run& run) {
            return Effects::DrawEffects(part, drawing, run.StopFlag());
        },
        [this, revision, effects](Effects::EffectsDrawn& drawn) {
            // Drawn from data that have changed since: drawn again from those of now.
            if (DataSet->Revision() != revision) DrawPlot();
            else ShowDrawn(drawn, effects);
        },
        beside);
}

// A stopped drawing has no plot, and the picture, plot_ and slots_ then stay as they were.
// Otherwise all three are replaced together, so that a click is looked up in the plot that is
// shown.
void EffectsWindow::ShowDrawn(Effects::EffectsDrawn& drawn, bool effectsTab)
{
    SayCounts();
    if (!drawn.Plot) return;
    slots_ = std::move(drawn.Slots);
    // The dots moved their observations a step, as a drawing on this thread would have.
    DataSet->Model().Observation().Follow(drawn.Observations);
    // The drawing moves into the plot the window keeps (its hit list, Save and Copy read it).
    Canvas* canvas = effectsTab ? EffectsPlot : FactorsCanvas;
    // DrawEffects hands the plot back with no data set, since it drew from a temporary one; the
    // window's own is attached before the move. The move also brings the point size the drawing
    // was made with into plot_.
    drawn.Plot->DataSet = DataSet;
    drawn.Plot->TargetCanvas = EffectsPlot;
    *plot_ = std::move(*drawn.Plot);
    canvas->ShowPicture(plot_->Buffer);
}

void EffectsWindow::PlotPanel_Change()
{
    ShowEffectsControls(EffectsTab());
    Refresh();
}

// The press position and the jitter at the press are the base for the whole gesture: each drag
// step is computed from them and not from the step before.
void EffectsWindow::EffectsPlot_MouseDown(int x, int y)
{
    SX = x;
    SY = y;
    OldJitterSlider = JitterSlider;
    pressed_ = true;
}

void EffectsWindow::EffectsPlot_MouseDrag(int x, int y)
{
    // The press pixel itself is not a drag, which leaves a plain click free to select rows. From a
    // press at row 100 with jitter 25, a drag to row 120 gives 25 + 20 / 5 = 29.
    if (!pressed_ || (x == SX && y == SY)) return;
    JitterSlider = Effects::DraggedJitter(OldJitterSlider, SY, y);
    drawing_->LetRunningFinish();
    Refresh();
}

void EffectsWindow::EffectsPlot_MouseUp(int x, int y)
{
    if (!pressed_) return;
    pressed_ = false;
    // A release on the press pixel counts as a click, even after a drag that came back. The jitter
    // returns to its value at the press, since drag steps in between may have changed it.
    if (x == SX && y == SY) {
        JitterSlider = OldJitterSlider;
        if (RowSelectionTarget* rows = RowSelection()) plot_->SelectObservations(*rows, x, y, ClickTolerance);
    } else {
        JitterSlider = Effects::DraggedJitter(OldJitterSlider, SY, y);
    }
}

void EffectsWindow::EffectsPlot_MouseWheel(int steps)
{
    // The current jitter goes in by value and the new one comes out through the reference. At 48,
    // five steps up stop at 50; a further step up returns false and nothing is redrawn.
    if (Effects::WheeledJitter(JitterSlider, steps, JitterSlider)) Refresh();
}

void EffectsWindow::Event_KeyDown(const QString& key)
{
    if (key.size() != 1) return;
    const QChar c = key.front();
    // A digit sets its own value, so "7" gives 7. Sizes 10 to 12 are reached from the keyboard
    // through "+".
    if (c >= u'0' && c <= u'9') plot_->PointSize = c.unicode() - u'0';
    else if (c == u'+') plot_->PointSize = std::min(plot_->PointSize + 1, LargestPointSize);
    else if (c == u'-') plot_->PointSize = std::max(plot_->PointSize - 1, 0);
    else return;
    Refresh();
}

bool EffectsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EffectsPlot && event->type() == QEvent::Wheel) {
        // Qt counts 120 units to a wheel step, so a delta of 240 is two steps up and -120 one step
        // down. Returning true keeps the event from the canvas.
        EffectsPlot_MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void EffectsWindow::keyPressEvent(QKeyEvent* event)
{
    // The base class receives the key as well, whether or not it set the point size.
    Event_KeyDown(event->text());
    ChildWindow::keyPressEvent(event);
}

void EffectsWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    // The bitmap is rendered for one canvas size, so a resized window needs a new drawing.
    RedrawResized([this] { Refresh(); });
}

bool EffectsWindow::OwnMenuAction(Command command)
{
    // Saves the plot last shown, from whichever tab it came. Other commands return false, as not
    // handled here.
    if (command == Command::FileSave && plot_) {
        Graphs::SavePicture(*plot_);
        return true;
    }
    return false;
}

void EffectsWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, true); }

QJsonObject EffectsWindow::Choices() const
{
    // The tab and the bars are written by name, not by index, so kept choices do not depend on the
    // order of the entries. Without a data set the object is empty.
    if (!DataSet) return {};
    return {{QStringLiteral("response"), WindowChoices::Variable(VariableMenu)},
            {QStringLiteral("factor"), WindowChoices::Variable(GroupMenu)},
            {QStringLiteral("page"), WindowChoices::NameOf(kEffectsPages, EffectsTab() ? EffectsPage : FactorsPage)},
            {QStringLiteral("orderByMean"), OrderBox->isChecked()},
            {QStringLiteral("bars"), WindowChoices::NameOf(kEffectsBars, ItemOf(BarMenu, Effects::BarKind::None))},
            {QStringLiteral("jitter"), JitterSlider},
            {QStringLiteral("pointSize"), plot_ ? plot_->PointSize : 0}};
}

QStringList EffectsWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("response", VariableMenu, QStringLiteral("response"));
    take.Variable("factor", GroupMenu, QStringLiteral("main effect"));
    // The page shows its tab's controls; nothing is drawn while taking.
    take.Page("page", PlotPanel, kEffectsPages, QStringLiteral("tab"));
    take.Tick("orderByMean", OrderBox);
    take.Item("bars", BarMenu, kEffectsBars, QStringLiteral("bars"));
    // A value that is not a number leaves the current setting alone, and a number is brought into
    // range: a jitter of 80 becomes 50, a point size of 20 becomes 12.
    if (const QJsonValue jitter = take["jitter"]; jitter.isDouble())
        JitterSlider = std::clamp(jitter.toInt(), 0, Effects::MaxJitter);
    if (const QJsonValue size = take["pointSize"]; size.isDouble() && plot_)
        plot_->PointSize = std::clamp(size.toInt(), 0, LargestPointSize);
    return take.Unmet();
}
